#include "game/lib/log/KivDebugLogs.h"

#include "game/common/Hux.h"
#include "game/common/KivGameConfig.h"
#include "game/data/KivLocalDB.h"
#include "game/sdks/KivSdkIns.h"

namespace KivFramework {

namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsErrorOrException(LogType type) {
  return type == LogType::Error || type == LogType::Exception;
}

struct ErrorLogState {
  int errorCount = 0;
  std::string errorMsg;
  std::map<std::string, int> hasSendKey;
  bool subscribed = false;
};

ProcessLocal<ErrorLogState> errorLog;
ProcessLocal<outlog::Overlay> utilityLines;
ProcessLocal<outlog::Overlay> logLines;
ProcessLocal<Ref<ErrorDisplay>> receiver;

// Owns the one subscription of the error reports, for the process.
class ErrorLogOwner : public Object {};
ProcessLocal<ErrorLogOwner> errorLogOwner;

}  // namespace

namespace outlog {

void Overlay::Log(const std::string& text) {
  if (mLines.size() >= kMaxLines) mLines.erase(mLines.begin());
  mLines.push_back(text);
}

void Overlay::Draw() const {
  for (const std::string& line : mLines) DebugOverlay::Text(line, {.color = kRed});
}

}  // namespace outlog

namespace lib::utility {

static const bool kRegisteredUtilityOutLog =
    ComponentRegistry::Add("KivOutLog", typeid(KivOutLog),
                           []() -> std::unique_ptr<Component> { return std::make_unique<KivOutLog>(); });

outlog::Overlay& KivOutLog::Lines() {
  return *utilityLines;
}

void KivOutLog::OnStart() {
  outpath = Platform::DataFolder() / "outLog.txt";
  Log::Info("路径：" + outpath.string());
  Files::Delete(outpath);
  Log::Subscribe(this, [this](const LogLine& line) { HandleLog(line); });
}

void KivOutLog::HandleLog(const LogLine& line) {
  if (!IsErrorOrException(line.type)) return;
  Log::Info(line.text);
  Lines().mWriteTxt.push_back(line.text);
  Lines().Log(line.text);
  Lines().Log(line.trace);
}

void KivOutLog::OnFrame() {
  std::vector<std::string>& pending = Lines().mWriteTxt;
  for (const std::string& message : std::vector(pending)) {
    const std::string head = Files::Exists(outpath) ? "" : std::string(kByteOrderMark);
    // A message that cannot be written is dropped, so that a full disk adds nothing of its own.
    Files::Append(outpath, head + message + "\n");
    pending.erase(std::ranges::find(pending, message));
  }
  Lines().Draw();
}

}  // namespace lib::utility

namespace lib::log {

static const bool kRegisteredLogOutLog =
    ComponentRegistry::Add("log.KivOutLog", typeid(KivOutLog),
                           []() -> std::unique_ptr<Component> { return std::make_unique<KivOutLog>(); });

outlog::Overlay& KivOutLog::Lines() {
  return *logLines;
}

void KivOutLog::HandleLog(const LogLine& line) {
  // Nothing ever writes these out; the list is kept as short as the overlay so that it cannot grow for ever.
  Lines().mWriteTxt.push_back(line.text);
  if (Lines().mWriteTxt.size() > outlog::Overlay::kMaxLines)
    Lines().mWriteTxt.erase(Lines().mWriteTxt.begin());
  if (!IsErrorOrException(line.type)) return;
  Lines().Log(line.text);
  Lines().Log(line.trace);
}

void KivOutLog::OnFrame() {
  Lines().Draw();
}

}  // namespace lib::log

REGISTER_COMPONENT(ErrorDisplay);

void ErrorDisplay::OnEnable() {
  if (ErrorDisplay* previous = *receiver; previous != nullptr && previous != this) Log::Unsubscribe(previous);
  *receiver = this;
  Log::Subscribe(this, [this](const LogLine& line) { HandleLog(line); });
}

void ErrorDisplay::OnDisable() {
  Log::Unsubscribe(this);
  if (receiver->Get() == this) *receiver = nullptr;
}

void ErrorDisplay::HandleLog(const LogLine& line) {
  m_logs += line.text + "\n";
  if (m_logs.size() <= kErrorDisplayLimit) return;
  // Whole lines go, oldest first.
  std::size_t cut = m_logs.size() - kErrorDisplayLimit;
  const std::size_t lineEnd = m_logs.find('\n', cut == 0 ? 0 : cut - 1);
  cut = lineEnd == std::string::npos ? cut : lineEnd + 1;
  m_logs.erase(0, cut);
}

void ErrorDisplay::OnFrame() {
  if (DebugOverlay::Button("Test")) m_open = !m_open;
  if (m_open) m_scroll = DebugOverlay::ScrollText(m_scroll, m_logs);
}

void KivErrorLog::Init(const std::string& type, const std::string& channel, int gameId,
                       const std::string& version) {
  Hux::Log(fmt::format("ErrorLog.init: type: {},channel: {},gameId: {},version: {}", type, channel, gameId,
                       version));
  initError();
}

void KivErrorLog::initError() {
  if (std::exchange(errorLog->subscribed, true)) return;
  Log::Subscribe(&*errorLogOwner, [](const LogLine& line) { __errorHandler(line); });
}

void KivErrorLog::__errorHandler(const LogLine& line) {
  if (line.type != LogType::Exception) return;
  errorLog->errorMsg = line.text;
  if (errorLog->errorCount >= kMaxErrors) return;
  Hux::Log(fmt::format("ErrorLog.__errorHandler: {} ,errorCount:{},stackTree:{},type:{}", line.text,
                       errorLog->errorCount, line.trace, "Exception"));
  ++errorLog->errorCount;
  uploadErrAndroid(line.text, line.trace);
}

void KivErrorLog::uploadErrAndroid(const std::string& e, const std::string& errkey) {
  reportError(e, errkey);
}

std::optional<Json> KivErrorLog::reportError(const std::string& errorInfo, std::string errkey) {
  if (errkey.empty()) errkey = getErrKey(errorInfo);
  if (errorLog->hasSendKey.contains(errkey)) {
    Hux::Log("ErrorLog.reportError.skip: " + errorInfo);
    return std::nullopt;
  }
  Json report = Json::Object();
  report.Set("errkey", errkey);
  report.Set("err", errorInfo);
  report.Set("ver", KivGameConfig::GetString("ver") + "." + KivGameConfig::GetString("buildver"));
  // The report is read by people: the account ids in it are masked.
  report.Set("pid", Mask(KivLocalDB::GetPID()));
  report.Set("openid", Mask(KivSdkIns::GetOpenId()));
  report.Set("proj", "Jov");
  report.Set("data1", "");
  report.Set("data2", "");
  errorLog->hasSendKey[errkey] = 1;
  Hux::Log("ErrorLog.reportError: " + report.Dump());
  return report;
}

std::string KivErrorLog::getErrKey(const std::string& errorInfo) {
  return errorInfo.substr(0, errorInfo.find("at"));
}

std::string KivErrorLog::Mask(const std::string& id) {
  constexpr std::size_t kShown = 4;
  if (id.size() <= kShown) return std::string(id.size(), '*');
  return std::string(id.size() - kShown, '*') + id.substr(id.size() - kShown);
}

int KivErrorLog::ErrorCount() {
  return errorLog->errorCount;
}

const std::map<std::string, int>& KivErrorLog::SentKeys() {
  return errorLog->hasSendKey;
}

void KivErrorLog::Reset() {
  const bool subscribed = errorLog->subscribed;
  *errorLog = {};
  errorLog->subscribed = subscribed;
}

}  // namespace KivFramework
