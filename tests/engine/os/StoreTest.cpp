/*
 * Checks that the store keeps its values through restarts, kills, damaged files and failed writes.
 * Changes gather in memory and are committed at the end of a frame, by Commit() or on a restart.
 * The tests look at the database file and the write-ahead log beside it, whose name ends in -wal.
 */
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "support/EngineTest.h"

namespace engine {
namespace {

using namespace std::string_literals;

class StoreTest : public EngineTest {
 protected:
  // Opens the same folder after a restart, so a value read afterwards must have been saved.
  void Reopen() {
    Restart();
    Store::Open(folder.Path());
  }
  std::filesystem::path File(const std::string& suffix = "") const {
    return folder.Path() / ("store.db" + suffix);
  }
};

TEST_F(StoreTest, KeepsValuesAndDeletionsAcrossRestarts) {
  Reopen();
  Store::SetString("it's", "a\0'); DROP TABLE entries"s);
  Store::SetString("empty", "");
  Store::SetInt("gone", 1);
  Store::SetFloat("music", 0.3f);
  Frames();
  // No frame follows the deletion, so the restart itself has to save it.
  Store::DeleteKey("gone");
  Reopen();
  EXPECT_EQ(Store::GetString("it's"), "a\0'); DROP TABLE entries"s);
  EXPECT_EQ(Store::GetString("empty", "missing"), "");
  EXPECT_EQ(Store::GetInt("gone", 7), 7);
  EXPECT_EQ(Store::GetFloat("music"), 0.3f);
  EXPECT_EQ(Store::GetInt("it's", 7), 7);
}

TEST_F(StoreTest, AFrameThatChangesNothingWritesNothing) {
  Reopen();
  Store::SetInt("gold", 5);
  Frames();
  // A commit would change the log, so equal bytes show that neither an unchanged value nor the
  // deletion of an absent key caused one.
  const auto journal = Files::Read(File("-wal"));
  Store::SetInt("gold", 5);
  Store::DeleteKey("never there");
  Frames(3);
  EXPECT_EQ(Files::Read(File("-wal")), journal);
}

TEST_F(StoreTest, AKillLeavesAllOfAFramesWritesOrNone) {
  constexpr int kKeys = 20;
  const std::string padding(3000, 'x');  // spreads a frame over many pages
  for (int round = 0; round < 15; ++round) {
    // The parent's store is closed before the fork, so the child opens the files itself instead of
    // inheriting an open database.
    Restart();
    int progress[2];
    ASSERT_EQ(pipe(progress), 0);
    const pid_t child = fork();
    if (child == 0) {
      Store::Open(folder.Path());
      for (int frame = Store::GetInt("frame") + 1;; ++frame) {
        for (int key = 0; key < kKeys; ++key)
          Store::SetString(std::to_string(key), std::to_string(frame) + padding);
        Store::SetInt("frame", frame);
        Frames();
        // The number is sent after the frame, so a number in the pipe stands for a finished
        // commit.
        if (write(progress[1], &frame, sizeof frame) < 0) _exit(1);
      }
    }
    // With this end left open, the reading loop below would never see the pipe end after the
    // child's death.
    close(progress[1]);
    int committed = 0;
    EXPECT_GT(read(progress[0], &committed, sizeof committed), 0);
    // The kill comes 0 to 5180 microseconds after the first reported commit, to strike at
    // different points of a frame.
    usleep(round * 370);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    while (read(progress[0], &committed, sizeof committed) > 0) {
    }
    close(progress[0]);

    Store::Open(folder.Path());
    // May be greater: the kill can fall between a commit and its report.
    EXPECT_GE(Store::GetInt("frame"), committed);
    for (int key = 0; key < kKeys; ++key) {
      ASSERT_TRUE(Store::GetString(std::to_string(key)) == Store::GetString("frame") + padding)
          << "round " << round;
    }
  }
}

TEST_F(StoreTest, AnUnreadableFileIsSetAsideAndNeverOverwritten) {
  Reopen();
  for (int key = 0; key < 500; ++key) Store::SetString(std::to_string(key), std::string(100, 'x'));
  Restart();
  const std::string sound = Files::Read(File()).value();
  // The third copy has an intact beginning and is damaged from byte 8192 on, so a look at the
  // header would not reveal it.
  const std::string damaged[] = {"this is no database", sound.substr(0, sound.size() / 2),
                                 std::string(sound).replace(8192, 4096, 4096, '?')};
  for (const std::string& bytes : damaged) {
    Files::Write(File(), bytes);
    Reopen();
    EXPECT_EQ(Store::GetInt("1", 7), 7);
    Store::SetInt("1", 1);
    EXPECT_TRUE(Store::Commit());
    Restart();
  }
  // Each damaged file gets the next free number, so an earlier one is not replaced.
  for (int i = 0; i < 3; ++i)
    EXPECT_TRUE(Files::Read(File(fmt::format(".unreadable-{}", i + 1))) == damaged[i]);
  EXPECT_TRUE(Logged("was set aside as " + File(".unreadable-1").string()));
}

TEST_F(StoreTest, AFailedCommitIsShownAndTriedAgain) {
  Reopen();
  rlimit roomy{};
  getrlimit(RLIMIT_FSIZE, &roomy);
  const rlimit full{100'000, roomy.rlim_max};
  // Exceeding the limit raises SIGXFSZ, which would end the process. Ignored, it lets the write
  // fail with an error instead. Only the soft limit is lowered, since an unprivileged process
  // could not raise the hard one again.
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  Store::SetString("board", std::string(200'000, 'x'));
  Frames(2);
  setrlimit(RLIMIT_FSIZE, &roomy);
  std::signal(SIGXFSZ, handler);
  EXPECT_NE(Store::SaveError(), "");
  EXPECT_TRUE(Logged("Progress cannot be saved"));

  // Nothing is set again here: the failed value must still be pending.
  Frames();
  EXPECT_EQ(Store::SaveError(), "");
  Reopen();
  EXPECT_EQ(Store::GetString("board").size(), 200'000u);
}

// Files that cannot be written any more, as when the disk turns read-only: the commit fails, and the process
// lives on to try again once they can.
TEST_F(StoreTest, FilesThatTurnUnwritableFailTheCommitAndNothingElse) {
  Reopen();
  Store::SetString("gold", "5");
  ASSERT_TRUE(Store::Commit());
  EXPECT_FALSE(Files::Exists(File("-shm"))) << "the log's index is mapped from a file";
  const auto immutable = [&](char sign) {
    const std::string command =
        fmt::format("chattr {}i '{}' '{}' 2>/dev/null", sign, File().string(), File("-wal").string());
    return std::system(command.c_str()) == 0;
  };
  if (!immutable('+')) GTEST_SKIP() << "the files cannot be made immutable here";
  for (int key = 0; key < 200; ++key) Store::SetString(std::to_string(key), std::string(1000, 'x'));
  const bool committed = Store::Commit();
  // The flag comes off before the checks, because immutable files could not be deleted with the
  // folder either.
  immutable('-');
  EXPECT_FALSE(committed);
  EXPECT_NE(Store::SaveError(), "");
  EXPECT_TRUE(Store::Commit());
  Reopen();
  EXPECT_EQ(Store::GetString("199").size(), 1000u);
  EXPECT_EQ(Store::GetString("gold"), "5");
}

}  // namespace
}  // namespace engine
