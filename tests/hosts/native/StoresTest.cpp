/*
 * Checks the file store and the settings store on a real temporary directory, including what is
 * left after a write that fails midway. Limits, signals and changes of user affect a whole
 * process, so the tests that need them do that work in a forked child. The child reports through
 * its exit status, and the parent then reads the files to see what reached the disk.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <csignal>
#include <filesystem>

#include "core/Json.h"
#include "hosts/native/Stores.h"

namespace qv::native {
namespace {

namespace fs = std::filesystem;

/// Runs `work` in a process of its own, and gives that process's wait status.
int inChildProcess(const std::function<bool()>& work) {
  const pid_t child = fork();
  // Leaving by _exit skips the exit handlers and buffered output copied from the parent, and keeps
  // the child from going on with the rest of the tests.
  if (child == 0) _exit(work() ? 0 : 1);
  int status = 0;
  waitpid(child, &status, 0);
  return status;
}

// The limit holds for the whole process, so this is called only in a child. In the test process it
// would also cut short the files of later tests.
void limitFileSize(rlim_t bytes) {
  const rlimit limit{bytes, bytes};
  setrlimit(RLIMIT_FSIZE, &limit);
}

class StoresTest : public testing::Test {
protected:
  QTemporaryDir home;
  // Two levels below the temporary directory and not there yet, so the store has to create both.
  // The three fields build on each other in this order.
  fs::path directory = home.filePath("share/quorvane").toStdString();
  DirectoryStore files{directory.c_str()};
};

TEST_F(StoresTest, FilesAreWrittenReadAndRemovedAndBelongToTheOwnerAlone) {
  EXPECT_FALSE(files.read("lps.dat"));
  ASSERT_TRUE(files.write("lps.dat", {0, 1, 2}));
  EXPECT_EQ(files.read("lps.dat"), (Bytes{0, 1, 2}));

  // Both are opened to everyone here, and the next write has to narrow them again.
  fs::permissions(directory, fs::perms::all);
  fs::permissions(directory / "lps.dat", fs::perms::all);
  ASSERT_TRUE(files.write("lps.dat", {}));
  // An empty file reads as empty content, which differs from the missing value of a file that does
  // not exist.
  EXPECT_EQ(files.read("lps.dat"), Bytes{});
  EXPECT_EQ(fs::status(directory).permissions(), fs::perms::owner_all);
  EXPECT_EQ(fs::status(directory / "lps.dat").permissions(), fs::perms::owner_read | fs::perms::owner_write);

  files.remove("lps.dat");
  // Also shows that the writes have left no helper files behind.
  EXPECT_TRUE(fs::is_empty(directory));
}

TEST_F(StoresTest, ANameIsNeverAPath) {
  for (const char* name : {"", "..", "../outside", "a/../../outside", "/tmp/outside"}) {
    EXPECT_FALSE(files.write(name, {1})) << name;
  }
  // This file exists on an ordinary Unix system, so an empty result comes from the name and not
  // from a missing file.
  EXPECT_FALSE(files.read("../../../../../../etc/passwd"));
}

// The limit on a file's size stops the writer at an exact byte: with a signal, or with an error as on a full disk.
TEST_F(StoresTest, AWriteThatIsKilledOrRunsOutOfRoomLeavesTheOldContent) {
  const Bytes old(1000, 'o');
  const Bytes fresh(100'000, 'n');
  ASSERT_TRUE(files.write("sd.dat", old));

  // The writer is stopped before the first byte, at less than the old length, halfway, and one
  // byte short of the full 100,000.
  for (rlim_t stopAt : {0, 500, 50'000, 99'999}) {
    const int killed = inChildProcess([&] {
      // Going over the limit raises SIGXFSZ. Turning it into SIGKILL ends the writer on the spot,
      // with no chance to clean up.
      std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
      limitFileSize(stopAt);
      return files.write("sd.dat", fresh);
    });
    EXPECT_TRUE(WIFSIGNALED(killed));
    EXPECT_EQ(files.read("sd.dat"), old);

    const int refused = inChildProcess([&] {
      // With the signal ignored the system call returns an error instead, and the store has to
      // report it.
      std::signal(SIGXFSZ, SIG_IGN);
      limitFileSize(stopAt);
      // Negated so that exit status 0 means the write was refused.
      return !files.write("sd.dat", fresh);
    });
    EXPECT_EQ(refused, 0);
    EXPECT_EQ(files.read("sd.dat"), old);
  }
  // Whatever the killed writers left behind must not stand in the way of a later write.
  ASSERT_TRUE(files.write("sd.dat", fresh));
  EXPECT_EQ(files.read("sd.dat"), fresh);
}

TEST_F(StoresTest, SettingsSurviveARestartWithTheirKind) {
  // Each temporary store reads the files afresh, as after a restart. The pair of true and "true"
  // shows that a boolean and a text stay distinct.
  PropsStore(files).write(Value::record({{"mark", true}, {"text", "true"}, {"name", "Zoë"}, {"gone", "x"}}));
  // A null removes its key, and keys that are not mentioned keep their values.
  PropsStore(files).write(Value::record({{"gone", nullptr}}));
  EXPECT_EQ(toJson(PropsStore(files).read()), R"({"mark":true,"text":"true","name":"Zoë"})");

  PropsStore(files).clear();
  EXPECT_EQ(toJson(PropsStore(files).read()), "{}");
}

TEST_F(StoresTest, BrokenSettingsCountAsNone) {
  // In turn a cut-off text, valid JSON that is not an object, and an empty file.
  for (const char* content : {"{\"a\":", "[1]", ""}) {
    files.write(PropsStore::FILE_NAME, toBytes(content));
    EXPECT_EQ(toJson(PropsStore(files).read()), "{}");
  }
}

TEST_F(StoresTest, InAReadOnlyDirectorySettingsLastForTheRun) {
  constexpr uid_t nobody = 65534;  // No directory is read-only to root.
  // The temporary directory is private to its owner, so a child that has changed its user could
  // not create the store's directory in it.
  fs::permissions(home.path().toStdString(), fs::perms::all);
  EXPECT_EQ(0, inChildProcess([&] {
              if (geteuid() == 0 && setuid(nobody) != 0) return false;
              PropsStore settings(files);
              settings.write(Value::record({{"a", "stored"}}));
              fs::permissions(directory, fs::perms::owner_write, fs::perm_options::remove);
              settings.write(Value::record({{"b", "kept"}}));
              // The same object still knows b although the file could not be updated. The parent's
              // check below finds only a on the disk.
              return toJson(settings.read()) == R"({"a":"stored","b":"kept"})";
            }));
  EXPECT_EQ(toJson(PropsStore(files).read()), R"({"a":"stored"})");
  // Without write permission the temporary directory could not be emptied and removed by an
  // ordinary user.
  fs::permissions(directory, fs::perms::owner_all);
}

}  // namespace
}  // namespace qv::native
