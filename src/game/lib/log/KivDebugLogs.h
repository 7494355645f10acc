// Debug aids on the log stream. They do something only where a scene carries them; the shipped scenes do
// not.
//   lib::utility::KivOutLog  writes every error and exception to "outLog.txt" in the data folder (this run's
//   only)
//                       and shows the latest lines, each message followed by its trace, in red.
//   lib::log::KivOutLog  the same overlay, fed only by whoever calls its HandleLog.
//   ErrorDisplay        collects every line (the newest kErrorDisplayLimit bytes) behind a "Test" button,
//                       whose click opens the text view and the next click closes it.
//   KivErrorLog         one exception report per distinct error key, logged; the account ids in it are
//   masked.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "game/Game.h"

namespace KivFramework {

namespace outlog {

// The overlay lines, shared by every instance of one kind.
struct Overlay {
  static constexpr std::size_t kMaxLines = 21;
  std::vector<std::string> mLines;
  std::vector<std::string> mWriteTxt;

  void Log(const std::string& text);
  void Draw() const;
};

}  // namespace outlog

namespace lib::utility {

class KivOutLog : public Component {
 public:
  std::filesystem::path outpath;

  void HandleLog(const LogLine& line);
  static outlog::Overlay& Lines();

 protected:
  void OnStart() override;
  void OnFrame() override;
};

}  // namespace lib::utility

namespace lib::log {

class KivOutLog : public Component {
 public:
  std::filesystem::path outpath;  // never set

  void HandleLog(const LogLine& line);
  static outlog::Overlay& Lines();

 protected:
  void OnFrame() override;
};

}  // namespace lib::log

class ErrorDisplay : public Component {
 public:
  static constexpr std::size_t kErrorDisplayLimit = 64 * 1024;  // bytes kept, oldest lines dropped first

  std::string m_logs;
  Vec2 m_scroll;
  bool Log = false;  // not used
  bool m_open = false;

  void HandleLog(const LogLine& line);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
};

class KivErrorLog {
 public:
  static constexpr int kMaxErrors = 50;

  static void Init(const std::string& type, const std::string& channel, int gameId,
                   const std::string& version);
  static void initError();
  static void __errorHandler(const LogLine& line);
  static void uploadErrAndroid(const std::string& e, const std::string& errkey);
  // Answers the report it logged, or nothing for a key already reported.
  static std::optional<Json> reportError(const std::string& errorInfo, std::string errkey);
  static std::string getErrKey(const std::string& errorInfo);
  // All but the last four characters become "*".
  static std::string Mask(const std::string& id);

  static int ErrorCount();
  static const std::map<std::string, int>& SentKeys();
  static void Reset();  // for tests
};

}  // namespace KivFramework
