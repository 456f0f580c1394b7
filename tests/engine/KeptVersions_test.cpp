// SPDX-License-Identifier: GPL-3.0-or-later
// Back-ups that keep the copies they replace: each previous copy moves, byte
// for byte, into the run's folder of the versions folder; older run folders
// go at the end of a run; the walk never treats the versions folder as the
// user's; and with keeping turned off a previous copy is replaced as before.
#include "engine/KeptVersions.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/statvfs.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <optional>

#include "engine/Texts.h"
#include "platform/TemporaryNames.h"
#include "platform/VersionsFolder.h"
#include "tests/engine/EngineFixture.h"
#include "tests/support/ExfatImage.h"
#include "tests/support/KeptCopies.h"

namespace engine_tests {
namespace {

using engine::Operation;
using testing_support::UtcTime;

class KeptVersionsTest : public EngineTest {
 protected:
  KeptVersionsTest() {
    if (const char* old = getenv("XDG_CONFIG_HOME")) oldConfig_ = old;
    setenv("XDG_CONFIG_HOME", tree.Folder("config").c_str(), 1);
  }
  ~KeptVersionsTest() override {
    oldConfig_ ? setenv("XDG_CONFIG_HOME", oldConfig_->c_str(), 1) : unsetenv("XDG_CONFIG_HOME");
  }

  void KeepDays(const std::string& days) {
    tree.File("config/quillmere.ini", "[Versions]\nKeepDays=" + days + "\n");
  }

  // The run folders in the target's versions folder.
  std::vector<std::string> Runs() {
    platform::FolderListing listing;
    platform::FsError error;
    posix.ListFolder(Tgt(".quillmere-versions"), platform::ListDetail::Entries, listing, error);
    std::vector<std::string> names;
    for (const auto& folder : listing.folders) names.push_back(folder.name);
    return names;
  }

  // A back-up in a child process, killed with SIGKILL once a copy reaches `step`.
  void RunKilledAt(std::string_view step) {
    const bool killed = RunKilledWhere([&](const std::function<void()>& halt) {
      fs.OnCopySteps([step, halt](const std::string&, std::string_view reached) {
        if (reached == step) halt();
      });
    });
    ASSERT_TRUE(killed) << "the child ended before the step " << step;
  }

  // The target's temporary files, with what they hold.
  std::vector<std::string> Leftovers() {
    platform::FolderListing listing;
    platform::FsError error;
    posix.ListFolder(target, platform::ListDetail::Entries, listing, error);
    std::vector<std::string> held;
    for (const auto& file : listing.files)
      if (platform::IsPartialCopyName(file.name)) held.push_back(tree.Read("tgt/" + file.name));
    return held;
  }

  // A source file newer than its copy in the target.
  void Modified(const std::string& relative, const std::string& now, const std::string& before) {
    tree.File("tgt/" + relative, before, UtcTime(2024, 1, 1, 0, 0, 0));
    tree.File("src/" + relative, now, UtcTime(2024, 6, 1, 0, 0, 0));
  }

 private:
  std::optional<std::string> oldConfig_;
};

TEST_F(KeptVersionsTest, APreviousCopyMovesIntoTheRunsFolderAndTheNewOneTakesItsPlace) {
  Modified("a.txt", "new alpha", "previous alpha");
  Modified("Docs/b.txt", "new bravo", "previous bravo");
  tree.File("src/c.txt", "a new file");
  setup.includedFolders = {"Docs"};
  setup.includeSubfolders = setup::CheckBox::Ticked;

  ASSERT_TRUE(Run(Operation::BackupModifiedFiles));
  EXPECT_EQ(tree.Read("tgt/a.txt"), "new alpha");
  EXPECT_EQ(tree.Read("tgt/Docs/b.txt"), "new bravo");
  const std::vector<std::string> runs = Runs();
  ASSERT_EQ(runs.size(), 1u);
  const std::string kept = "tgt/.quillmere-versions/" + runs[0] + "/";
  EXPECT_EQ(tree.Read(kept + "a.txt"), "previous alpha");
  EXPECT_EQ(tree.Read(kept + "Docs/b.txt"), "previous bravo");
  EXPECT_FALSE(posix.FileExists(Tgt(".quillmere-versions/" + runs[0] + "/c.txt")));
  EXPECT_EQ(Count("Previous copies kept in .quillmere-versions: 2; older run folders removed "
                  "there: 0."),
            1u)
      << report.Text();

  // The next check lists nothing of the versions folder.
  ASSERT_TRUE(Run(Operation::CheckBackupState));
  EXPECT_EQ(report.Text().find(".quillmere-versions"), std::string::npos) << report.Text();
}

// Runs a second apart or less: each keeps its own previous copy, and an
// earlier run's folder of the same name is left as it was.
TEST_F(KeptVersionsTest, RunsInTheSameSecondKeepEachTheirOwnPreviousCopy) {
  const std::time_t now = std::time(nullptr);
  for (std::time_t second = now; second < now + 3; ++second)
    tree.File("tgt/.quillmere-versions/" + platform::VersionsRunName(second) + "/a.txt",
              "an earlier run's copy");
  Modified("a.txt", "second", "first");
  ASSERT_TRUE(Run(Operation::BackupModifiedFiles));
  tree.File("src/a.txt", "third", UtcTime(2024, 7, 1, 0, 0, 0));
  ASSERT_TRUE(Run(Operation::BackupModifiedFiles));

  EXPECT_EQ(tree.Read("tgt/a.txt"), "third");
  std::vector<std::string> kept;
  for (const std::string& folder : Runs())
    kept.push_back(tree.Read("tgt/.quillmere-versions/" + folder + "/a.txt"));
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(kept, (std::vector<std::string>{"an earlier run's copy", "an earlier run's copy",
                                            "an earlier run's copy", "first", "second"}));
}

// A run killed once the new copy and the previous one have swapped names leaves
// the previous copy under the temporary name: the next run keeps it rather
// than removing it as a leftover. Killed before the swap, the temporary file
// holds the new copy, which is an unfinished copy like any other.
TEST_F(KeptVersionsTest, APreviousCopyThatAStoppedRunLeftUnderATemporaryNameIsKept) {
  const struct {
    const char* step;
    const char* inPlace;  // after the kill
    bool swapped;         // the temporary file holds the previous copy
  } cases[] = {{"place", "previous alpha", false}, {"exchanged", "new alpha", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    std::filesystem::remove_all(tree.Path("tgt"));
    Modified("a.txt", "new alpha", "previous alpha");
    RunKilledAt(c.step);
    EXPECT_EQ(tree.Read("tgt/a.txt"), c.inPlace);
    EXPECT_EQ(Leftovers(), std::vector<std::string>{c.swapped ? "previous alpha" : "new alpha"});

    ASSERT_TRUE(Run(Operation::BackupModifiedFiles));
    EXPECT_EQ(tree.Read("tgt/a.txt"), "new alpha");
    EXPECT_TRUE(Leftovers().empty());
    // Kept once: by this run from the leftover, or as the copy it replaced.
    EXPECT_EQ(testing_support::KeptCopies(target, "a.txt"),
              std::vector<std::string>{"previous alpha"});
    EXPECT_EQ(Count(engine::kKeptLeftover + Tgt("a.txt")), c.swapped ? 1u : 0u) << report.Text();
    EXPECT_EQ(Count(engine::kRemovedLeftover), c.swapped ? 0u : 1u) << report.Text();
  }
}

// On a real disk that is nearly full, the oldest kept previous copies make room,
// one run folder at a time and each named, before a copy is given up: first
// for a new file (the free-space check), then for a modified one (the disk
// full while it is written, since its previous copy stays kept).
TEST_F(KeptVersionsTest, ANearlyFullTargetMakesRoomFromTheOldestVersionsFirst) {
  testing_support::ExfatImage disk(tree);
  if (!disk.Mounted()) GTEST_SKIP() << "no exFAT image: " << disk.WhyNot();
  target = disk.MountPoint() + "/";
  setup.targetFolder = target;
  constexpr std::int64_t kMiB = 1 << 20;
  const std::time_t now = std::time(nullptr);
  std::vector<std::string> runs;
  for (int daysAgo : {3, 2, 1}) {
    runs.push_back(platform::VersionsRunName(now - daysAgo * 24 * 3600));
    tree.File("mnt/.quillmere-versions/" + runs.back() + "/old.bin", 8 * kMiB);
  }
  tree.File("mnt/b.bin", "the previous b", UtcTime(2024, 1, 1, 0, 0, 0));
  struct statvfs st {};
  ASSERT_EQ(statvfs(target.c_str(), &st), 0);
  const auto free = static_cast<std::int64_t>(st.f_bavail) * static_cast<std::int64_t>(st.f_frsize);
  ASSERT_GT(free, 2 * kMiB);
  // a.bin fits once the oldest folder is gone; b.bin then needs the next one.
  tree.File("src/a.bin", free + 2 * kMiB);
  tree.File("src/b.bin", 8 * kMiB);

  ASSERT_TRUE(Run(Operation::BackupModifiedFiles));
  EXPECT_EQ(tree.Read("mnt/a.bin"), tree.Read("src/a.bin"));
  EXPECT_EQ(tree.Read("mnt/b.bin"), tree.Read("src/b.bin"));
  EXPECT_EQ(testing_support::KeptCopies(target, "b.bin"),
            std::vector<std::string>{"the previous b"});
  EXPECT_EQ(run.stats.lngTotalNumCopyErrors, 0) << report.Text();
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const std::string line =
        engine::kVersionsRemovedForRoom + Tgt(".quillmere-versions/" + runs[i]);
    EXPECT_EQ(Count(line), i < 2 ? 1u : 0u) << runs[i] << "\n" << report.Text();
    EXPECT_EQ(posix.FileExists(Tgt(".quillmere-versions/" + runs[i] + "/old.bin")), i == 2);
  }
  EXPECT_LT(report.Text().find(Tgt(".quillmere-versions/" + runs[0])),
            report.Text().find(Tgt(".quillmere-versions/" + runs[1])));
}

// Where the versions folder cannot be made (a file holds its name), the new
// copy still takes its place and the report names the previous copy it lost.
TEST_F(KeptVersionsTest, APreviousCopyThatCannotBeKeptIsNamedInTheReport) {
  tree.File("tgt/.quillmere-versions", "a file of the user's");
  Modified("a.txt", "new alpha", "previous alpha");
  ASSERT_TRUE(Run(Operation::BackupModifiedFiles));
  EXPECT_EQ(tree.Read("tgt/a.txt"), "new alpha");
  EXPECT_EQ(tree.Read("tgt/.quillmere-versions"), "a file of the user's");
  EXPECT_EQ(
      Count(engine::kPreviousCopyNotKept + " " + Tgt("a.txt") + "  " + std::strerror(ENOTDIR)), 1u)
      << report.Text();
  EXPECT_EQ(report.Text().find("Previous copies kept"), std::string::npos) << report.Text();
}

TEST_F(KeptVersionsTest, NoneKeptReplacesThePreviousCopyAsBefore) {
  KeepDays("0");
  Modified("a.txt", "new alpha", "previous alpha");
  ASSERT_TRUE(Run(Operation::BackupModifiedFiles));
  EXPECT_EQ(tree.Read("tgt/a.txt"), "new alpha");
  EXPECT_TRUE(Runs().empty());
  EXPECT_EQ(report.Text().find("Previous copies"), std::string::npos);
}

TEST_F(KeptVersionsTest, OnlyRunFoldersOlderThanTheSettingAreRemoved) {
  KeepDays("10");
  const std::time_t now = std::time(nullptr);
  const std::string old = platform::VersionsRunName(now - 11 * 24 * 3600);
  const std::string recent = platform::VersionsRunName(now - 9 * 24 * 3600);
  tree.File("tgt/.quillmere-versions/" + old + "/Docs/x.txt", "old");
  tree.File("tgt/.quillmere-versions/" + recent + "/x.txt", "recent");
  tree.File("tgt/.quillmere-versions/mine/x.txt", "not a run folder");
  tree.Symlink("tgt/.quillmere-versions/" + old + "/Docs/link", tree.Path("src"));
  Modified("a.txt", "new alpha", "previous alpha");

  ASSERT_TRUE(Run(Operation::BackupModifiedFiles));
  std::vector<std::string> runs = Runs();
  std::sort(runs.begin(), runs.end());
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0], recent);
  EXPECT_EQ(runs[2], "mine");
  EXPECT_EQ(tree.Read("tgt/.quillmere-versions/" + runs[1] + "/a.txt"), "previous alpha");
  EXPECT_EQ(tree.Read("src/a.txt"), "new alpha");  // the link was removed, not followed
  EXPECT_EQ(Count("older run folders removed there: 1."), 1u) << report.Text();
}

TEST_F(KeptVersionsTest, ASourceFolderOfTheVersionsNameIsReportedAndLeftOut) {
  tree.File("src/top.txt", "top");
  tree.File("src/.quillmere-versions/x.txt", "would collide");
  tree.File("src/Sub/.quillmere-versions/y.txt", "fine below the top");
  setup.includedFolders = {".quillmere-versions", "Sub"};
  setup.includeSubfolders = setup::CheckBox::Ticked;
  ASSERT_TRUE(Run(Operation::BackupModifiedFiles));
  EXPECT_EQ(Count(Src(".quillmere-versions/") + "  (left out: the target keeps its previous "
                                                "copies under this name)"),
            1u)
      << report.Text();
  EXPECT_FALSE(posix.FileExists(Tgt(".quillmere-versions/x.txt")));
  EXPECT_EQ(tree.Read("tgt/Sub/.quillmere-versions/y.txt"), "fine below the top");
}

TEST(KeepDaysSetting, ReadsTheDaysAndKeepsTheDefaultForWhatItCannotRead) {
  testing_support::TestTree tree;
  const struct {
    const char* text;
    int days;
  } cases[] = {{"[Versions]\nKeepDays=7\n", 7},
               {"[Versions]\nKeepDays=0\n", 0},
               {"[Versions]\nKeepDays=-3\n", engine::kDefaultKeepDays},
               {"[Versions]\nKeepDays=ten\n", engine::kDefaultKeepDays},
               {"[Other]\nKeepDays=7\n", engine::kDefaultKeepDays}};
  for (const auto& c : cases)
    EXPECT_EQ(engine::ReadKeepDays(tree.File("quillmere.ini", c.text)), c.days) << c.text;
  EXPECT_EQ(engine::ReadKeepDays(tree.Path("none.ini")), engine::kDefaultKeepDays);
}

}  // namespace
}  // namespace engine_tests
