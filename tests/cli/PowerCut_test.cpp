// SPDX-License-Identifier: GPL-3.0-or-later
// A power cut in the middle of a back-up onto XFS, which may write a rename to
// its log before the data of the file renamed: the runner is held at a known
// open of a source file, another program's fsync commits the file system's log
// as far as it goes, and the disk image is copied as it stands, the page cache
// lost. On the copy, mounted as after a restart, every file holds its previous
// copy or its complete new one, and every temporary file left is one that the
// journal recorded. Needs root, a loop device and xfsprogs; skips otherwise.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>

#include "platform/PosixFileSystem.h"
#include "platform/TemporaryNames.h"
#include "platform/VersionsFolder.h"
#include "setup/SetupFile.h"
#include "tests/cli/RunnerProcess.h"
#include "tests/support/OpenGate.h"
#include "tests/support/ShellCommand.h"
#include "tests/support/TestTree.h"

namespace cli_tests {
namespace {

using testing_support::Output;
using testing_support::Runs;
using testing_support::TestTree;
using testing_support::UtcTime;
namespace fs = std::filesystem;

constexpr int kFiles = 300;
// The runner is held when it opens this source file: far enough in that many
// replacements are renamed before the cut, near enough that a run on a
// starved disk, one flush after another, reaches it soon.
constexpr int kHeldAt = 60;

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string RandomBytes(std::mt19937& random, std::size_t size) {
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random());
  return bytes;
}

std::string Name(int i) {
  char name[32];
  std::snprintf(name, sizeof name, "file%03d.bin", i);
  return name;
}

// An image mounted through a loop device; unmounted and let go at the end.
class Mounted {
 public:
  Mounted(const std::string& image, const std::string& mountPoint, const std::string& options)
      : mountPoint_(mountPoint) {
    loop_ = Output("losetup -f --show '" + image + "'");
    if (loop_.empty()) return;
    mounted_ = Runs("mount -t xfs " + options + " " + loop_ + " '" + mountPoint_ + "'");
  }
  ~Mounted() {
    if (mounted_) Runs("umount '" + mountPoint_ + "'");
    if (!loop_.empty()) Runs("losetup -d " + loop_);
  }
  Mounted(const Mounted&) = delete;
  Mounted& operator=(const Mounted&) = delete;
  bool Ok() const { return mounted_; }

 private:
  std::string mountPoint_;
  std::string loop_;
  bool mounted_ = false;
};

// The records of a journal of temporary files: NUL-separated, a header and
// the target root first.
std::set<std::string> JournalRecords(const fs::path& folder) {
  std::set<std::string> records;
  if (!fs::exists(folder)) return records;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string text = Read(entry.path());
    std::size_t at = 0;
    for (int index = 0; at < text.size(); ++index) {
      const std::size_t end = text.find('\0', at);
      if (end == std::string::npos) break;
      std::string record = text.substr(at, end - at);
      // "/<inode>/<name>/<path>": a file that may come to hold the previous copy of <name>.
      if (record.starts_with('/')) {
        const std::size_t path = record.find('/', record.find('/', 1) + 1);
        record = path == std::string::npos ? "" : record.substr(path + 1);
      }
      if (index >= 2) records.insert(record);
      at = end + 1;
    }
  }
  return records;
}

class PowerCutTest : public ::testing::Test {
 protected:
  std::string WhyNot() {
    if (geteuid() != 0) return "mounting an image needs root";
    if (!Runs("command -v mkfs.xfs losetup"))
      return "xfsprogs or losetup is not installed (scripts/prepare.sh installs them)";
    image = tree.SparseFile("xfs.img", std::int64_t{512} << 20);
    if (!Runs("mkfs.xfs -q -f '" + image + "'")) return "mkfs.xfs failed";
    return "";
  }

  std::string WriteSetup(const std::string& target) {
    setup::Setup setup;
    setup.sourceFolder = tree.Path("source/");
    setup.targetFolder = target + "/";
    setup.suppressDetailedReports = setup::CheckBox::Ticked;
    platform::PosixFileSystem files;
    platform::FsError error;
    EXPECT_TRUE(setup::WriteSetupFile(files, tree.Path("setup.qmb"), setup, error))
        << error.description;
    return tree.Path("setup.qmb");
  }

  // Every source file gets new content of another size.
  void WriteSources(std::mt19937& random, std::map<std::string, std::string>& into, int year) {
    std::uniform_int_distribution<std::size_t> size(16 << 10, 128 << 10);
    for (int i = 0; i < kFiles; ++i) {
      into[Name(i)] = RandomBytes(random, size(random));
      tree.File("source/" + Name(i), into[Name(i)], UtcTime(year, 3, 1, 12, 0, 0));
    }
  }

  TestTree tree;
  std::string image;
};

TEST_F(PowerCutTest, EveryFileIsItsPreviousCopyOrItsNewOneAfterACutOnXfs) {
  const std::string why = WhyNot();
  if (!why.empty()) GTEST_SKIP() << why;
  const std::string mnt = tree.Folder("mnt");
  std::map<std::string, std::string> previous;
  std::map<std::string, std::string> fresh;
  std::mt19937 random(20241219);
  WriteSources(random, previous, 2023);
  {
    Mounted disk(image, mnt, "");
    if (!disk.Ok()) GTEST_SKIP() << "the XFS image could not be mounted through a loop device";
    const std::string home = mnt + "/home";
    MakeRunnerHome(home);
    const std::string setupFile = WriteSetup(mnt + "/target");
    fs::create_directory(mnt + "/target");
    const RunnerResult first = RunRunner(home, {"--setup", setupFile, "backup-all"});
    ASSERT_EQ(first.status, 0) << first.err;

    WriteSources(random, fresh, 2024);
    testing_support::OpenGate gate(tree.Path("source"), true);
    ASSERT_TRUE(gate.Made()) << "cannot hold a file's open: " << std::strerror(errno);
    RunnerProcess runner(home, {"--setup", setupFile, "backup-modified"});
    bool copied = false;
    ASSERT_TRUE(gate.HoldOnceAt(
        runner.Pid(),
        [&] {
          runner.Signal(SIGSTOP);
          // Another program's fsync commits the log with whatever it holds.
          const int other =
              open((mnt + "/other.txt").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
          EXPECT_TRUE(other >= 0 && write(other, "x", 1) == 1 && fsync(other) == 0);
          if (other >= 0) close(other);
          copied = Runs("cp --sparse=always '" + image + "' '" + image + ".cut'");
          runner.Signal(SIGKILL);
        },
        Name(kHeldAt)));
    runner.Wait();
    ASSERT_TRUE(copied) << "the image could not be copied";
  }
  // The copy is mounted as after a restart: its log is replayed.
  const std::string after = tree.Folder("after");
  Mounted cut(image + ".cut", after, "-o nouuid");
  ASSERT_TRUE(cut.Ok()) << "the copy of the image could not be mounted";
  const std::set<std::string> recorded =
      JournalRecords(after + "/home/state/quillmere/temporary-files");
  int asBefore = 0;
  int renewed = 0;
  int leftovers = 0;
  for (const auto& entry : fs::directory_iterator(after + "/target")) {
    const std::string name = entry.path().filename().string();
    if (name == platform::kVersionsFolderName) continue;
    if (platform::IsPartialCopyName(name)) {
      ++leftovers;
      EXPECT_TRUE(recorded.contains(name)) << name << " is a temporary file the journal lacks";
    } else {
      ASSERT_TRUE(previous.contains(name)) << name;
    }
  }
  for (int i = 0; i < kFiles; ++i) {
    const std::string copy = Read(after + "/target/" + Name(i));
    if (copy == previous[Name(i)]) {
      ++asBefore;
    } else if (copy == fresh[Name(i)]) {
      ++renewed;
    } else {
      ADD_FAILURE() << Name(i) << " is neither its previous copy nor its new one (" << copy.size()
                    << " bytes)";
    }
  }
  std::printf("after the cut: %d previous copies, %d new ones, %d recorded leftovers\n", asBefore,
              renewed, leftovers);
}

}  // namespace
}  // namespace cli_tests
