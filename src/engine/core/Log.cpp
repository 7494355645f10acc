/*
 * Prints log lines and hands them to subscribers, all kept in state that lives as long as the
 * Runtime. Write calls handlers through Guarded, which logs a handler's exception through Write
 * again; the `delivering` flag keeps that from looping.
 */
#include "engine/core/Log.h"

#include <fmt/format.h>

#include <cstdio>
#include <vector>

#include "engine/core/ProcessLocal.h"

namespace engine {
namespace {

struct Subscriber {
  Owner owner;
  std::function<void(const LogLine&)> handler;
};

struct LogState {
  std::vector<Subscriber> subscribers;
  LogType printedFrom = LogType::Message;
  int exceptions = 0;
  bool delivering = false;
};

ProcessLocal<LogState> state;

void Print(const LogLine& line) {
  // Indexed by the value of LogType, so the order must match the enum.
  constexpr const char* kPrefixes[] = {"", "warning: ", "assert: ", "error: ", "exception: "};
  const std::string text = fmt::format("{}{}{}\n", kPrefixes[static_cast<int>(line.type)], line.text,
                                       line.trace.empty() ? "" : " (in " + line.trace + ")");
  std::fwrite(text.data(), 1, text.size(), stderr);
}

}  // namespace

void Log::Write(const LogLine& line) {
  // Without a Runtime, touching `state` would throw, so the line is printed unfiltered and
  // uncounted.
  if (!ProcessState::Exists()) return Print(line);
  if (line.type == LogType::Exception) ++state->exceptions;
  if (line.type >= state->printedFrom) Print(line);
  if (std::exchange(state->delivering, true)) return;
  std::erase_if(state->subscribers, [](const Subscriber& subscriber) { return !subscriber.owner; });
  // Walks a copy because a handler may subscribe or unsubscribe. The owner is tested again since
  // an earlier handler may have destroyed it.
  for (const Subscriber& subscriber : std::vector(state->subscribers)) {
    if (subscriber.owner) Guarded("a log handler", [&] { subscriber.handler(line); });
  }
  state->delivering = false;
}

void Log::Subscribe(Owner owner, std::function<void(const LogLine&)> handler) {
  state->subscribers.push_back({owner, std::move(handler)});
}

void Log::Unsubscribe(const Object* owner) {
  std::erase_if(state->subscribers,
                [owner](const Subscriber& subscriber) { return subscriber.owner == owner; });
}

void Log::SetPrintedFrom(LogType least) {
  state->printedFrom = least;
}

int Log::ExceptionCount() {
  return state->exceptions;
}

}  // namespace engine
