// The debug aids on the log stream: the error file and its overlay, the collected lines behind a button, and
// the exception reports.
#include "game/data/KivLocalDB.h"
#include "game/lib/log/KivDebugLogs.h"
#include "support/EngineTest.h"

namespace KivFramework {
namespace {

class DebugLogsTest : public EngineTest {
 protected:
  DebugLogsTest() { Platform::Facts().dataFolder = folder.Path() / "data"; }

  std::filesystem::path OutLog() const { return folder.Path() / "data/outLog.txt"; }
};

TEST_F(DebugLogsTest, OnlyErrorsReachTheFileAndTheOverlay) {
  Files::Write(OutLog(), "an earlier run");
  Node* node = Make(R"({"KivOutLog": {}, "ErrorDisplay": {}})");
  Frames();
  EXPECT_FALSE(Files::Exists(OutLog()));  // each start begins it again
  Log::Warning("a warning");
  Log::Info("a message");
  Log::Error("broken");
  Log::Error("broken");  // two equal texts in one frame are two lines
  Log::Write({LogType::Exception, "thrown", "in Foo"});
  Frames();
  EXPECT_EQ(Files::Read(OutLog()),
            "\xEF\xBB\xBF"
            "broken\nbroken\nthrown\n");
  const std::vector<std::string> lines = lib::utility::KivOutLog::Lines().mLines;
  EXPECT_EQ(lines, (std::vector<std::string>{"broken", "", "broken", "", "thrown", "in Foo"}));
  const ErrorDisplay* display = node->GetComponent<ErrorDisplay>();
  EXPECT_TRUE(Contains(display->m_logs, "a warning\na message\nbroken\n"));

  for (int i = 0; i < 11; ++i) Log::Error(fmt::format("e{}", i));
  const std::vector<std::string>& overlay = lib::utility::KivOutLog::Lines().mLines;
  ASSERT_EQ(overlay.size(), 21u);
  EXPECT_EQ(overlay.front(), "");  // the message "e0" is gone, its empty trace stays
  EXPECT_EQ(overlay.back(), "");
  EXPECT_EQ(overlay[overlay.size() - 2], "e10");
  EXPECT_EQ(TakeExceptions(), 1);
}

TEST_F(DebugLogsTest, TheCollectedTextIsBoundedAndItsViewStaysOpen) {
  Node* node = Make(R"({"ErrorDisplay": {}})");
  Frames();
  auto* display = node->GetComponent<ErrorDisplay>();
  const std::string line(1000, 'x');
  for (int i = 0; i < 200; ++i) Log::Info(fmt::format("{} {}", i, line));
  EXPECT_LE(display->m_logs.size(), ErrorDisplay::kErrorDisplayLimit);
  EXPECT_TRUE(display->m_logs.starts_with(fmt::format("{} ", 200 - display->m_logs.size() / 1005)));
  EXPECT_TRUE(display->m_logs.ends_with("199 " + line + "\n"));

  EXPECT_FALSE(display->m_open);
  display->m_open = true;  // as a click on "Test" does
  Frames(3);
  EXPECT_TRUE(display->m_open);
  // A second display takes over the one receiver.
  Node* second = Make(R"({"ErrorDisplay": {}})");
  Frames();
  Log::Info("to the second");
  EXPECT_FALSE(Contains(display->m_logs, "to the second"));
  EXPECT_TRUE(Contains(second->GetComponent<ErrorDisplay>()->m_logs, "to the second"));
}

TEST_F(DebugLogsTest, OneReportAKeyWithTheAccountMasked) {
  KivErrorLog::Reset();
  KivLocalDB::SetPID("10001234");
  KivErrorLog::Init("t", "gp", 7, "1.0");
  KivErrorLog::initError();  // subscribes once
  EXPECT_TRUE(Logged("ErrorLog.init: type: t,channel: gp,gameId: 7,version: 1.0"));

  // Two exceptions with one trace make one report, keyed by the trace.
  Log::Write({LogType::Error, "not an exception", "trace"});
  Log::Write({LogType::Exception, "first", "at Foo.Bar"});
  Log::Write({LogType::Exception, "second", "at Foo.Bar"});
  EXPECT_EQ(KivErrorLog::ErrorCount(), 2);
  EXPECT_EQ(KivErrorLog::SentKeys().size(), 1u);
  EXPECT_TRUE(KivErrorLog::SentKeys().contains("at Foo.Bar"));

  const std::optional<Json> report = KivErrorLog::reportError("Null reference at Game.Step", "");
  ASSERT_TRUE(report);
  EXPECT_EQ((*report)["errkey"].Or(""), "Null reference ");
  EXPECT_EQ((*report)["proj"].Or(""), "Jov");
  EXPECT_EQ((*report)["pid"].Or(""), "****1234");
  EXPECT_TRUE(Logged(R"("pid":"****1234")"));
  EXPECT_FALSE(Logged("10001234"));
  EXPECT_EQ(KivErrorLog::Mask("abc"), "***");
  EXPECT_FALSE(KivErrorLog::reportError("again", "Null reference "));
  EXPECT_TRUE(Logged("ErrorLog.reportError.skip: again"));

  // From the 51st exception on, nothing is reported.
  for (int i = 0; i < 60; ++i)
    Log::Write({LogType::Exception, fmt::format("x{}", i), fmt::format("at {}", i)});
  EXPECT_EQ(KivErrorLog::ErrorCount(), KivErrorLog::kMaxErrors);
  EXPECT_EQ(KivErrorLog::SentKeys().size(), 2u + 48u);
  TakeExceptions();
}

}  // namespace
}  // namespace KivFramework
