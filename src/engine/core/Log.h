// The log stream: every line goes to standard error and to whoever subscribed.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Object.h"

namespace engine {

enum class LogType { Message, Warning, Assert, Error, Exception };

struct LogLine {
  LogType type = LogType::Message;
  std::string text;
  std::string trace;  // where it happened, when that is known
};

class Log {
 public:
  static void Info(std::string text) { Write({LogType::Message, std::move(text), {}}); }
  static void Warning(std::string text) { Write({LogType::Warning, std::move(text), {}}); }
  static void Error(std::string text) { Write({LogType::Error, std::move(text), {}}); }
  static void Write(const LogLine& line);

  // A line that a handler writes itself is printed but not handed to the handlers again.
  static void Subscribe(Owner owner, std::function<void(const LogLine&)> handler);
  static void Unsubscribe(const Object* owner);
  // Lines of a lesser type are not printed; subscribers still get them.
  static void SetPrintedFrom(LogType least);
  static int ExceptionCount();
};

// Runs a hook or callback. An exception that leaves it is logged, with `where` as its trace, and goes no
// further.
template <class F>
void Guarded(std::string_view where, F&& callback) {
  try {
    callback();
  } catch (const std::exception& exception) {
    Log::Write({LogType::Exception, exception.what(), std::string(where)});
  }
}

}  // namespace engine
