// The words of a command line, read from left to right.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace drive {

// A word is missing, left over or of the wrong form. The answer then shows the command's usage.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Arguments {
 public:
  explicit Arguments(std::string_view line);

  bool AtEnd() const { return rest_.empty(); }
  std::string Word();
  // All that is left, with its blanks; may be empty.
  std::string Rest();
  double Number(double least, double most);
  int Count();
  float Seconds();
  // True for the word `yes`, false for `no`.
  bool Either(std::string_view yes, std::string_view no);
  // Call before acting, so that a mistyped command does nothing.
  void End() const;

 private:
  std::string_view rest_;
};

}  // namespace drive
