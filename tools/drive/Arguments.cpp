/*
 * Takes a command line apart from left to right. A trimmed view of what is left loses one word
 * with each read, and the typed readers all build on that step. Whatever is missing, malformed or
 * left over is thrown as UsageError. The view does not own its text, so the caller's line must
 * outlive the object.
 */
#include "drive/Arguments.h"

#include <charconv>
#include <utility>

#include "engine/core/Text.h"

namespace drive {
namespace {

constexpr int kLargestCount = 10'000'000;
constexpr int kMostSeconds = 30 * 24 * 60 * 60;

}  // namespace

Arguments::Arguments(std::string_view line) : rest_(engine::Trim(line)) {}

std::string Arguments::Word() {
  if (AtEnd()) throw UsageError("an argument is missing");
  std::string word(rest_.substr(0, rest_.find_first_of(" \t")));
  rest_ = engine::Trim(rest_.substr(word.size()));
  return word;
}

std::string Arguments::Rest() {
  return std::string(std::exchange(rest_, {}));
}

double Arguments::Number(double least, double most) {
  const std::string word = Word();
  double number = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  // Parsing stops at the first character that is no part of a number, so "12x" fails on the
  // terminator test. "nan" parses, but fails both range comparisons.
  if (error == std::errc{} && *end == '\0' && number >= least && number <= most) return number;
  throw UsageError(fmt::format("{} is not a number from {} to {}", word, least, most));
}

int Arguments::Count() {
  const double number = Number(1, kLargestCount);
  const int count = static_cast<int>(number);
  // 2.5 is cut to 2 and so differs.
  if (count != number) throw UsageError(fmt::format("{} is not a whole number", number));
  return count;
}

float Arguments::Seconds() {
  return static_cast<float>(Number(0, kMostSeconds));
}

bool Arguments::Either(std::string_view yes, std::string_view no) {
  const std::string word = Word();
  if (word != yes && word != no) throw UsageError(word + " is not understood");
  return word == yes;
}

void Arguments::End() const {
  if (!AtEnd()) throw UsageError(std::string(rest_) + " is too much");
}

}  // namespace drive
