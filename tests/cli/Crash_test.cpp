// SPDX-License-Identifier: GPL-3.0-or-later
// Back-ups killed at random moments, each followed by the next attempt, as a
// power cut or the out-of-memory killer would end them. After every kill each
// copy that had a previous version is that version or the new one, byte for
// byte, and never missing, and the previous version replaced is kept; a file
// that had no copy is absent or complete. A run that gets to its end leaves the
// target equal to the source, with no leftover of the runs killed before it,
// and every previous version in its versions folder.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include "platform/PosixFileSystem.h"
#include "platform/TemporaryNames.h"
#include "platform/VersionsFolder.h"
#include "setup/SetupFile.h"
#include "tests/cli/RunnerProcess.h"
#include "tests/support/KeptCopies.h"
#include "tests/support/TestTree.h"

namespace cli_tests {
namespace {

using testing_support::TestTree;
using testing_support::UtcTime;
namespace fs = std::filesystem;

constexpr int kFiles = 40;
constexpr int kKills = 50;
constexpr int kKilled = 128 + SIGKILL;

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

// The entries below root, less the previous copies kept at its top.
std::set<std::string> Entries(const fs::path& root) {
  std::set<std::string> entries;
  for (auto entry = fs::recursive_directory_iterator(root);
       entry != fs::recursive_directory_iterator(); ++entry) {
    if (entry.depth() == 0 && entry->path().filename() == platform::kVersionsFolderName) {
      entry.disable_recursion_pending();
      continue;
    }
    entries.insert(fs::relative(entry->path(), root).string());
  }
  return entries;
}

// Whether the file system can make a file without a name, to be linked in once
// complete; where it cannot, a new copy may be seen shorter while it is written.
bool HasUnnamedFiles(const std::string& folder) {
  const int fd = open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  close(fd);
  return true;
}

class RunnerCrashTest : public ::testing::Test {
 protected:
  RunnerCrashTest() {
    home = tree.Path("home");
    MakeRunnerHome(home);
    std::mt19937 random(20240601);
    std::uniform_int_distribution<std::size_t> size(1024, 3 << 20);
    const char* folders[] = {"", "Docs/", "Docs/Old/", "Photos/", "Music/"};
    for (int i = 0; i < kFiles; ++i) {
      const std::string name = folders[i % 5] + std::string("file") + std::to_string(i) + ".bin";
      fresh[name] = RandomBytes(random, size(random));
      tree.File("source/" + name, fresh[name], UtcTime(2024, 3, 1, 12, 0, 0));
      // Half the files replace an older copy of another size and content.
      if (i % 2 == 0) previous[name] = RandomBytes(random, size(random));
    }
    MakeTarget();
    setup::Setup setup;
    setup.sourceFolder = tree.Path("source/");
    setup.targetFolder = tree.Path("target/");
    setup.includedFolders = {"Docs", "Music", "Photos"};
    setup.includeSubfolders = setup::CheckBox::Ticked;
    setup.suppressDetailedReports = setup::CheckBox::Ticked;
    setupFile = WriteSetup(setup, "setup.qmb");
    setup.targetFolder = tree.Folder("calibration") + "/";
    calibrationFile = WriteSetup(setup, "calibration.qmb");
  }

  std::string WriteSetup(const setup::Setup& written, const std::string& name) {
    platform::PosixFileSystem files;
    platform::FsError error;
    EXPECT_TRUE(setup::WriteSetupFile(files, tree.Path(name), written, error)) << error.description;
    return tree.Path(name);
  }

  // The target as it was before the first back-up: the older copies alone.
  void MakeTarget() {
    fs::remove_all(tree.Path("target"));
    tree.Folder("target");
    for (const auto& [name, content] : previous)
      tree.File("target/" + name, content, UtcTime(2020, 1, 1, 12, 0, 0));
  }

  // What a kill may leave of each file.
  void ExpectNoTornCopy(int kill, bool unnamedFiles) {
    for (const auto& [name, content] : fresh) {
      const fs::path copy = tree.Path("target/" + name);
      const auto old = previous.find(name);
      if (old != previous.end()) {
        ASSERT_TRUE(fs::exists(copy)) << "kill " << kill << ": " << name << " is missing";
        const std::string now = Read(copy);
        ASSERT_TRUE(now == old->second || now == content)
            << "kill " << kill << ": " << name << " is neither its previous copy nor the new one ("
            << now.size() << " bytes)";
        if (now != old->second) {
          ASSERT_TRUE(PreviousCopyKept(name, old->second))
              << "kill " << kill << ": the previous copy of " << name << " is lost";
        }
      } else if (fs::exists(copy)) {
        const std::string now = Read(copy);
        const bool shorter = !unnamedFiles && now.size() < content.size() &&
                             content.compare(0, now.size(), now) == 0;
        ASSERT_TRUE(now == content || shorter)
            << "kill " << kill << ": the new " << name << " is not complete (" << now.size()
            << " of " << content.size() << " bytes)";
      }
    }
  }

  // Whether the previous copy of `name` is in the versions folder or, where the
  // kill came just after it swapped names with the new copy, under the
  // temporary name, for the next run to move there.
  bool PreviousCopyKept(const std::string& name, const std::string& content) {
    const std::string target = tree.Path("target");
    for (const std::string& kept : testing_support::KeptCopies(target, name))
      if (kept == content) return true;
    for (const auto& entry : fs::directory_iterator(fs::path(target + "/" + name).parent_path()))
      if (platform::IsPartialCopyName(entry.path().filename().string()) &&
          Read(entry.path()) == content)
        return true;
    return false;
  }

  // After a run that ended: the target is the source, and nothing else, and
  // every previous copy it replaced is kept once.
  void ExpectPreviousCopiesKept(const std::string& when) {
    for (const auto& [name, content] : previous)
      EXPECT_EQ(testing_support::KeptCopies(tree.Path("target"), name),
                std::vector<std::string>{content})
          << when << ": " << name;
  }

  // After a run that ended: the target is the source, and nothing else.
  void ExpectTargetEqualsSource(const std::string& when) {
    EXPECT_EQ(Entries(tree.Path("target")), Entries(tree.Path("source"))) << when;
    for (const auto& [name, content] : fresh)
      EXPECT_TRUE(Read(tree.Path("target/" + name)) == content) << when << ": " << name;
  }

  TestTree tree;
  std::string home;
  std::map<std::string, std::string> fresh;     // the source's files
  std::map<std::string, std::string> previous;  // their older copies in the target
  std::string setupFile;
  std::string calibrationFile;
};

TEST_F(RunnerCrashTest, FiftyKillsAtRandomMomentsNeverLeaveATornCopy) {
  const bool unnamedFiles = HasUnnamedFiles(tree.Path("target"));
  // The kills fall anywhere within the time a whole back-up of the tree takes.
  const auto started = std::chrono::steady_clock::now();
  ASSERT_EQ(RunRunner(home, {"--setup", calibrationFile, "backup-all"}).status, 0);
  const auto whole = std::chrono::duration_cast<std::chrono::microseconds>(
      std::chrono::steady_clock::now() - started);
  std::mt19937 random(13);
  long window = whole.count();

  int killedMidway = 0;
  for (int kill = 1; kill <= kKills; ++kill) {
    const auto attemptStarted = std::chrono::steady_clock::now();
    RunnerProcess runner(home, {"--setup", setupFile});
    std::this_thread::sleep_for(
        std::chrono::microseconds(std::uniform_int_distribution<long>(0, window)(random)));
    runner.Signal(SIGKILL);
    const RunnerResult result = runner.Wait();
    if (result.status == kKilled) {
      ++killedMidway;
      ExpectNoTornCopy(kill, unnamedFiles);
      if (HasFatalFailure()) return;
      continue;
    }
    // The machine's speed changes under other work: an attempt that ended
    // before its kill narrows the window to the time it was given, so that
    // most kills keep falling inside a run.
    window = std::chrono::duration_cast<std::chrono::microseconds>(
                 std::chrono::steady_clock::now() - attemptStarted)
                 .count();
    // The attempt got to its end before the kill: it finished what the killed
    // ones began. The next attempts start again from the older copies.
    ASSERT_EQ(result.status, 0) << "attempt " << kill << ":\n" << result.err;
    ExpectTargetEqualsSource("after attempt " + std::to_string(kill));
    ExpectPreviousCopiesKept("after attempt " + std::to_string(kill));
    MakeTarget();
  }
  const RunnerResult last = RunRunner(home, {"--setup", setupFile});
  ASSERT_EQ(last.status, 0) << last.err;
  ExpectTargetEqualsSource("after the last run");
  ExpectPreviousCopiesKept("after the last run");
  // Enough kills must fall during the back-ups; a machine much faster than
  // the calibration run would otherwise make the test pass without testing.
  EXPECT_GE(killedMidway, kKills / 5) << "too few kills came during a back-up";
}

}  // namespace
}  // namespace cli_tests
