// Progress that cannot reach the disk, because it is full or the data folder cannot be written: the player is
// told, again while it lasts, and the last good save stays whole.
#include <signal.h>
#include <sys/resource.h>

#include <csignal>

#include "drive/Targets.h"
#include "engine/os/Sqlite.h"
#include "game/data/KivUserLogic.h"
#include "support/PlayTest.h"

namespace {

using namespace engine;

constexpr std::string_view kWarning = "Your progress is not being saved";

class FullDisk : public PlayTest {
 protected:
  void SetUp() override {
    Play(kSavedPlayerPastTheGuides);
    Play(kSignInAtHome);
  }
  void TearDown() override { Mend(); }

  void Fill() {
    getrlimit(RLIMIT_FSIZE, &roomy_);
    const rlimit full{1, roomy_.rlim_max};  // no file may grow past its first byte
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    full_ = true;
  }

  void Mend() {
    if (!std::exchange(full_, false)) return;
    setrlimit(RLIMIT_FSIZE, &roomy_);
    std::signal(SIGXFSZ, oldHandler_);
  }

  bool WarningShows() {
    // Not by a command, which would fail on the store.
    return std::ranges::any_of(drive::VisibleNodes(), [](const drive::VisibleNode& visible) {
      return Contains(drive::TextOf(*visible.node), kWarning);
    });
  }

  // Runs frames while the store cannot write, so that each command ends in an error.
  void WaitUnsaved(float seconds) {
    const drive::Answer answer = Try(fmt::format("wait {}", seconds));
    EXPECT_FALSE(answer.ok);
    EXPECT_TRUE(answer.text.starts_with("the store cannot be written")) << answer.text;
  }

 private:
  rlimit roomy_{};
  void (*oldHandler_)(int) = SIG_DFL;
  bool full_ = false;
};

TEST_F(FullDisk, ThePlayerIsToldAndTheLastSaveStaysWhole) {
  const std::string gold = Ask("record gold");
  Fill();
  KivFramework::KivUserLogic::Instance()->AddGold(50, "test");
  WaitUnsaved(1.5);
  EXPECT_NE(Store::SaveError(), "");
  EXPECT_TRUE(WarningShows());
  WaitUnsaved(10);
  EXPECT_FALSE(WarningShows());
  WaitUnsaved(21);
  EXPECT_TRUE(WarningShows()) << "the warning comes again while progress is not saved";

  // What a kill now would leave: a copy of the files as they stand, opened as the next life would.
  Mend();
  const TempFolder copy;
  for (const char* file : {"store.db", "store.db-wal"}) {
    if (Files::Exists(options.data / file))
      std::filesystem::copy_file(options.data / file, copy.Path() / file);
  }
  {
    Sqlite saved(copy.Path() / "store.db", "");
    EXPECT_EQ(saved.Run("PRAGMA integrity_check").at(0).at(0), "ok");
    EXPECT_EQ(saved.Run("SELECT value FROM entries WHERE key = 'goldP'").at(0).at(0), gold);
  }

  Play("wait 2");
  EXPECT_EQ(Store::SaveError(), "");
  Play("wait 40");
  EXPECT_FALSE(WarningShows()) << "the warning ends with the fault";
  Restart();
  Play("until btn_login \n tap btn_login \n until btn_toBoard");
  EXPECT_EQ(Ask("record gold"), std::to_string(std::stoi(gold) + 50));
}

// A folder that cannot be written when the game starts is refused by name, and what it holds stays whole.
TEST(ReadOnlyData, TheFolderIsNamedAndItsSaveStaysWhole) {
  const TempFolder folder;
  const std::filesystem::path data = folder.Path() / "data";
  const auto drive = [&](std::string_view script) {
    Files::Write(folder.Path() / "script", script);
    const std::string command =
        fmt::format("cd '{0}' && '{1}/driftwood-drive' --data '{2}' script >out 2>err",
                    folder.Path().string(), DRIFTWOOD_PROGRAMS, data.string());
    return std::system(command.c_str());
  };
  ASSERT_EQ(drive("store goldP 777\nstats\n"), 0);
  // Permissions alone do not stop the superuser, so the folder and its lock are also made immutable.
  std::filesystem::permissions(data, std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::remove);
  std::system(fmt::format("chattr +i '{0}' '{0}/lock' 2>/dev/null", data.string()).c_str());
  const bool writable = Files::Write(data / "probe", "x");
  const int refused = writable ? 0 : drive("stats\n");
  std::system(fmt::format("chattr -i '{0}' '{0}/lock' 2>/dev/null", data.string()).c_str());
  std::filesystem::permissions(data, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
  if (writable) GTEST_SKIP() << "this machine lets the data folder be written whatever its permissions";
  EXPECT_NE(refused, 0);
  EXPECT_TRUE(Contains(Files::Read(folder.Path() / "err").value_or(""),
                       "cannot use the data folder " + data.string()));
  ASSERT_EQ(drive("stored goldP\n"), 0);
  EXPECT_EQ(Files::Read(folder.Path() / "out").value_or(""), "ok 777\n");
}

}  // namespace
