/*
 * Turns the shared command-line options into fields of Options, with readers that either return a
 * field's value or throw CLI::ValidationError. ReadCommandLine only registers them; they run
 * inside program.parse, so their errors reach the same catch as the library's own. An option that
 * is not given leaves its field as the caller set it.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include "engine/core/Text.h"

namespace app {
namespace {

constexpr int kBadOptionExitCode = 2;
constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;
// The zones of the world lie from 12 hours behind UTC to 14 hours ahead of it.
constexpr int kFarthestWest = -12 * 3600;
// Both ends count as valid: 50400 is accepted and 50401 is refused.
constexpr int kFarthestEast = 14 * 3600;

engine::Vec2 ReadSize(const std::string& text) {
  const std::vector<std::string> sides = engine::Split(text, "x");
  const auto side = [&](std::size_t index) {
    // A wrong number of sides or text that is no number becomes 0 pixels, which the range check
    // below refuses. So "1920", "1x2x3" and "axb" all end in the one message.
    const int pixels = sides.size() == 2 ? engine::ParseInt(sides[index]).value_or(0) : 0;
    if (pixels >= kSmallestSide && pixels <= kLargestSide) return static_cast<float>(pixels);
    throw CLI::ValidationError(
        "--size", fmt::format("{} is not WxH with sides of {} to {}, such as 1920x1080", text, kSmallestSide,
                              kLargestSide));
  };
  return {side(0), side(1)};
}

// Unlike the server's address, this one is kept as typed, closing slashes included.
std::string ReadHotUpdate(std::string address) {
  if (address.starts_with("http://") || address.starts_with("https://")) return address;
  throw CLI::ValidationError("--hot-update", address + " is not an http:// or https:// address");
}

std::string ReadServer(std::string address) {
  while (address.ends_with('/')) address.pop_back();
  if (address.starts_with("http://") || address.starts_with("https://")) return address;
  throw CLI::ValidationError("--server", address + " is not an http:// or https:// address");
}

int ReadUtcOffset(const std::string& text) {
  const std::optional<int> seconds = engine::ParseInt(text);
  if (seconds && *seconds >= kFarthestWest && *seconds <= kFarthestEast) return *seconds;
  throw CLI::ValidationError(
      "--utc-offset",
      fmt::format("{} is not a whole number of seconds from {} to {}, such as 28800 for UTC+8", text,
                  kFarthestWest, kFarthestEast));
}

engine::PlatformId ReadPlatform(const std::string& name) {
  if (name == "android") return engine::PlatformId::Android;
  if (name == "desktop") return engine::PlatformId::Desktop;
  throw CLI::ValidationError("--platform", name + " is neither android nor desktop");
}

}  // namespace

std::optional<int> ReadCommandLine(CLI::App& program, int argc, const char* const* argv, Options& options) {
  const auto add = [&](const char* name, const char* form, const char* help, auto& field, auto read) {
    // The callback runs later, in program.parse, when this lambda's parameters are gone. It
    // therefore holds a copy of read, and a reference to the field itself, which lives in the
    // caller's options.
    const auto set = [&field, read](const std::string& text) { field = read(text); };
    return program.add_option_function<std::string>(name, set, help)->option_text(form);
  };
  // std::identity hands the text on unchanged, and the assignment to the field turns it into a
  // path.
  add("--data", "DIR", "Where saves live", options.data, std::identity());
  add("--assets", "DIR", "A folder searched before the packaged assets", options.assets, std::identity())
      ->check(CLI::ExistingDirectory);
  add("--server", "URL", "A game and logging server to use in place of the local one", options.server,
      ReadServer);
  add("--hot-update", "URL", "The address of the hot-update description; switches the hot update on",
      options.hotUpdate, ReadHotUpdate);
  add("--size", "WxH", "The screen that the game sees", options.size, ReadSize);
  add("--platform", "android|desktop", "What the platform reports", options.platform, ReadPlatform);
  add("--utc-offset", "SECONDS", "The device's time zone, in seconds ahead of UTC", options.utcOffset,
      ReadUtcOffset);
  try {
    program.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // A request for help also arrives as an exception, with exit code 0. The library's various
    // codes for real errors all become 2.
    return program.exit(error) == 0 ? 0 : kBadOptionExitCode;
  }
  return std::nullopt;
}

}  // namespace app
