// One run per target: the lock is met by a second taker in this process, in
// another process and as another user, is dropped when its holder dies, and the
// holder's record names it only while it is true and only from a folder that is
// the user's own.
#include "platform/TargetLock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/Paths.h"
#include "tests/support/TestTree.h"

namespace {

using platform::TargetLock;
using testing_support::TestTree;
using Result = TargetLock::Result;

// Each test keeps its holder records in a runtime folder of its own: the tests
// of one program run side by side.
class TargetLockTest : public ::testing::Test {
 protected:
  TargetLockTest() {
    if (const char* old = std::getenv("XDG_RUNTIME_DIR")) old_ = old;
    setenv("XDG_RUNTIME_DIR", tree.Folder("runtime").c_str(), 1);
  }
  ~TargetLockTest() override {
    if (old_.empty()) {
      unsetenv("XDG_RUNTIME_DIR");
    } else {
      setenv("XDG_RUNTIME_DIR", old_.c_str(), 1);
    }
  }

  TestTree tree;

 private:
  std::string old_;
};

std::size_t RecordCount() {
  const std::string folder = platform::RuntimeFolder();
  if (!std::filesystem::is_directory(folder)) return 0;
  std::size_t count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    count += entry.path().filename().string().rfind("target-", 0) == 0 ? 1 : 0;
  return count;
}

// A child process that takes the lock on folder and waits until it is killed.
pid_t HolderProcess(const std::string& folder) {
  int ready[2];
  if (pipe(ready) != 0) return -1;
  const pid_t child = fork();
  if (child == 0) {
    close(ready[0]);
    TargetLock lock;
    platform::FsError error;
    const char taken = lock.Take(folder, error) == Result::Taken ? 'y' : 'n';
    if (write(ready[1], &taken, 1) != 1) _exit(1);
    pause();
    _exit(0);
  }
  close(ready[1]);
  char taken = 'n';
  const bool told = read(ready[0], &taken, 1) == 1 && taken == 'y';
  close(ready[0]);
  if (!told && child > 0) {
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return -1;
  }
  return child;
}

TEST_F(TargetLockTest, ASecondTakerIsRefusedAndToldTheHolder) {
  const std::string target = tree.Folder("target");
  TargetLock first;
  TargetLock second;
  platform::FsError error;
  ASSERT_EQ(first.Take(target, error), Result::Taken) << error.description;
  EXPECT_EQ(RecordCount(), 1u);
  // The same folder reached through a link is the same target.
  const std::string link = tree.Symlink("link", "target");
  EXPECT_EQ(second.Take(link + "/", error), Result::HeldByAnother);
  EXPECT_EQ(second.Holder(), getpid());
  first.Release();
  EXPECT_EQ(RecordCount(), 0u);
  EXPECT_EQ(second.Take(target, error), Result::Taken);
}

TEST_F(TargetLockTest, TheKernelDropsTheLockOfAHolderThatDies) {
  const std::string target = tree.Folder("target");
  const pid_t holder = HolderProcess(target);
  ASSERT_GT(holder, 0);
  TargetLock lock;
  platform::FsError error;
  EXPECT_EQ(lock.Take(target, error), Result::HeldByAnother);
  EXPECT_EQ(lock.Holder(), holder);
  kill(holder, SIGKILL);
  waitpid(holder, nullptr, 0);
  // Its record is left behind, but the lock is free again.
  EXPECT_EQ(lock.Take(target, error), Result::Taken);
  lock.Release();
  EXPECT_EQ(RecordCount(), 0u);
}

TEST_F(TargetLockTest, AnotherUsersRunMeetsTheLockWithoutItsRecord) {
  if (geteuid() != 0) GTEST_SKIP() << "another user's run can only be made as root";
  const std::string target = tree.Folder("target");
  TargetLock lock;
  platform::FsError error;
  ASSERT_EQ(lock.Take(target, error), Result::Taken);
  const std::string seen = testing_support::RunAsUnprivileged([&] {
    TargetLock other;
    platform::FsError otherError;
    const Result result = other.Take(target, otherError);
    return std::to_string(static_cast<int>(result)) + " " + std::to_string(other.Holder());
  });
  EXPECT_EQ(seen, std::to_string(static_cast<int>(Result::HeldByAnother)) + " 0");
}

TEST_F(TargetLockTest, ARecordFolderThatIsNotTheUsersOwnGetsNoRecord) {
  const std::string target = tree.Folder("target");
  const std::string elsewhere = tree.Folder("elsewhere");
  tree.Symlink("runtime/quillmere", "../elsewhere");
  TargetLock lock;
  platform::FsError error;
  EXPECT_EQ(lock.Take(target, error), Result::Taken);
  EXPECT_TRUE(std::filesystem::is_empty(elsewhere));
  TargetLock second;
  EXPECT_EQ(second.Take(target, error), Result::HeldByAnother);
  EXPECT_EQ(second.Holder(), 0);
}

TEST_F(TargetLockTest, AMissingFolderCannotBeLocked) {
  TargetLock lock;
  platform::FsError error;
  EXPECT_EQ(lock.Take(tree.Path("missing"), error), Result::NotAvailable);
  EXPECT_EQ(error.number, platform::kErrorPathNotFound);
}

}  // namespace
