// SPDX-License-Identifier: GPL-3.0-or-later
// Targets on the disks a back-up usually goes to, mounted without permission
// support: FAT, exFAT and NTFS. Their refusals come through the fault seam
// (refused permission bits and times, refused names, a folder that folds
// case), and the whole run once more on a real exFAT image through FUSE.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/KeptVersions.h"
#include "engine/Texts.h"
#include "tests/engine/EngineFixture.h"
#include "tests/support/ExfatImage.h"

namespace engine_tests {
namespace {

using engine::Operation;

const char* const kTimesNote =
    "      The target's file system does not keep the files' modification times, so every "
    "back-up will copy these files again.\r\n";

class ForeignDiskTest : public EngineTest {
 protected:
  std::string CaseLine(const std::string& name, const std::string& twin) const {
    return "\r\n      Cannot write " + Tgt(name) + "  The target cannot hold this name beside " +
           twin + ": the names differ only in case.\r\n";
  }
};

TEST_F(ForeignDiskTest, RefusedPermissionBitsAreSkippedWithoutAWord) {
  tree.File("src/a.txt", "a");
  tree.File("src/b.txt", "b");
  for (int refusal : {EPERM, ENOSYS}) {
    fs.ClearFaults();
    fs.RefuseTargetPermissions(refusal);
    ASSERT_TRUE(Run(Operation::BackupAllFiles));
    EXPECT_EQ(run.stats.lngTotalNumFilesCopied, 2);
    EXPECT_EQ(run.stats.lngTotalNumCopyErrors, 0) << report.Text();
    EXPECT_EQ(report.Text(),
              Header() + "    2 files in " + source +
                  "  Both copied.\r\n\r\nNumber of non-empty folders accessed: 1\r\n"
                  "Number of files copied: 2\r\n"
                  "Sum of sizes of files copied: 2 bytes\r\n" +
                  // the first run finds no previous copies to keep
                  (refusal == EPERM ? "" : engine::VersionsSummaryLine(2, 0) + "\r\n"));
  }
}

// Without times every copy compares as modified on the next run: said once.
TEST_F(ForeignDiskTest, ATargetThatKeepsNoTimesIsSaidOncePerRun) {
  tree.File("src/a.txt", "a");
  tree.File("src/Sub/b.txt", "b");
  setup.includedFolders = {"Sub"};
  fs.RefuseTargetTimes(EPERM);
  ASSERT_TRUE(Run(Operation::BackupAllFiles));
  EXPECT_EQ(run.stats.lngTotalNumFilesCopied, 2);
  EXPECT_EQ(Count(kTimesNote), 1u) << report.Text();
  EXPECT_EQ(run.stats.lngTotalNumCopyErrors, 0);
}

// A name the target's file system does not take is said to be one, with the
// driver's error after it; ENOENT means that only where the folder exists.
TEST_F(ForeignDiskTest, ANameTheTargetRefusesIsSaidToBeRefused) {
  tree.File("src/Sub/what?.txt", "x");
  tree.File("src/Sub/fine.txt", "x");
  setup.includedFolders = {"Sub"};
  const struct {
    int error;
    bool folderGone;
    bool saidRefused;
  } cases[] = {
      {EINVAL, false, true}, {EILSEQ, false, true}, {ENAMETOOLONG, false, true},
      {ENOENT, false, true}, {ENOENT, true, false}, {EIO, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::strerror(c.error) + std::string(c.folderGone ? ", folder gone" : ""));
    std::filesystem::remove_all(Tgt());
    tree.Folder("tgt/Sub");
    fs.ClearFaults();
    fs.RefuseTargetNames("?:*\"<>|", c.error);
    // The target folder goes while the first file's unnamed copy is written:
    // linking it in then fails with ENOENT for real.
    if (c.folderGone)
      fs.DuringCopy(Src("Sub/fine.txt"), 0, [&] { std::filesystem::remove(Tgt("Sub")); });
    ASSERT_TRUE(Run(Operation::BackupAllFiles));
    const std::string reason = c.saidRefused ? "The target does not accept this name (" +
                                                   std::string(std::strerror(c.error)) + ")."
                                             : std::string(std::strerror(c.error));
    const std::string name = c.folderGone ? "Sub/fine.txt" : "Sub/what?.txt";
    EXPECT_EQ(Count("\r\n      Cannot write " + Tgt(name) + "  " + reason + "\r\n\r\n"), 1u)
        << report.Text();
    EXPECT_EQ(prompts.Asked().size(), 0u);
    if (!c.folderGone) {
      EXPECT_EQ(tree.Read("tgt/Sub/fine.txt"), "x");
    }
  }
}

// Two names that differ only in case would overwrite each other on every run:
// the first is backed up and left alone, the second reported.
TEST_F(ForeignDiskTest, NamesDifferingOnlyInCaseOnACaseInsensitiveTarget) {
  tree.File("src/Docs/Case.txt", "first");
  tree.File("src/Docs/case.txt", "second");
  tree.Folder("tgt/Docs");
  setup.includedFolders = {"Docs"};
  fs.FoldCaseIn(Tgt("Docs/"));
  // Which of the two comes first is the directory's order.
  platform::FolderListing listing;
  platform::FsError error;
  ASSERT_TRUE(posix.ListFolder(Src("Docs/"), platform::ListDetail::Full, listing, error));
  const std::string first = listing.files[0].name;
  const std::string second = listing.files[1].name;
  const std::string firstContent = tree.Read("src/Docs/" + first);

  ASSERT_TRUE(Run(Operation::BackupModifiedFiles));
  EXPECT_EQ(tree.Read("tgt/Docs/" + first), firstContent);
  EXPECT_FALSE(posix.FileExists(Tgt("Docs/" + second)));
  EXPECT_EQ(Count(CaseLine("Docs/" + second, first)), 1u) << report.Text();
  EXPECT_EQ(run.stats.lngTotalNumFilesCopied, 1);
  EXPECT_EQ(run.stats.lngTotalNumCopyErrors, 1);

  // The next run copies neither again: the first is up to date, the second
  // still cannot be held.
  ASSERT_TRUE(Run(Operation::BackupModifiedFiles));
  EXPECT_EQ(run.stats.lngTotalNumFilesCopied, 0);
  EXPECT_EQ(Count(CaseLine("Docs/" + second, first)), 1u) << report.Text();
  EXPECT_EQ(tree.Read("tgt/Docs/" + first), firstContent);
}

// The report's closing line says where each copy was flushed on its own; a run
// that copied nothing, or onto a local disk, has no such line.
TEST_F(ForeignDiskTest, TheClosingLineSaysACopyWasFlushedOnItsOwn) {
  tree.File("src/a.txt", "a");
  ASSERT_TRUE(Run(Operation::BackupAllFiles));
  EXPECT_EQ(Count(engine::kFlushedEachCopy), 0u) << report.Text();
  fs.TreatTargetAsRemote();
  ASSERT_TRUE(Run(Operation::BackupModifiedFiles));
  EXPECT_EQ(Count(engine::kFlushedEachCopy), 0u) << report.Text();  // nothing copied
  ASSERT_TRUE(Run(Operation::BackupAllFiles));
  EXPECT_TRUE(report.Text().ends_with("bytes\r\n" + engine::kFlushedEachCopy + "\r\n" +
                                      engine::VersionsSummaryLine(1, 0) + "\r\n"))
      << report.Text();
}

// A file renamed in case only replaces its old copy on such a target.
TEST_F(ForeignDiskTest, ACopyUnderAnotherCaseIsTheFilesOwnCopy) {
  tree.File("src/photo.jpg", "new picture");
  tree.File("tgt/Photo.JPG", "the old picture");
  fs.FoldCaseIn(target);
  ASSERT_TRUE(Run(Operation::BackupModifiedFiles));
  EXPECT_EQ(run.stats.lngTotalNumModifiedFiles, 1);
  EXPECT_EQ(run.stats.lngTotalNumCopyErrors, 0) << report.Text();
  EXPECT_EQ(tree.Read("tgt/photo.jpg"), "new picture");
}

TEST_F(ForeignDiskTest, ABackUpOntoARealExfatDisk) {
  testing_support::ExfatImage disk(tree);
  if (!disk.Mounted()) GTEST_SKIP() << "no exFAT image: " << disk.WhyNot();
  target = disk.MountPoint() + "/";
  setup.targetFolder = target;
  tree.File("src/a.txt", "alpha");
  tree.File("src/Case.txt", "first");
  tree.File("src/case.txt", "second");
  tree.File("src/what?.txt", "refused");
  tree.File("src/Sub/b.txt", "bravo");
  tree.SetMode("src/a.txt", 0600);
  setup.includedFolders = {"Sub"};
  platform::FolderListing listing;
  platform::FsError error;
  ASSERT_TRUE(posix.ListFolder(source, platform::ListDetail::Full, listing, error));
  std::string first;
  for (const auto& file : listing.files) {
    if (first.empty() && (file.name == "Case.txt" || file.name == "case.txt")) first = file.name;
  }
  const std::string second = first == "Case.txt" ? "case.txt" : "Case.txt";

  ASSERT_TRUE(Run(Operation::BackupModifiedFiles));
  EXPECT_EQ(tree.Read("mnt/a.txt"), "alpha");
  EXPECT_EQ(tree.Read("mnt/Sub/b.txt"), "bravo");
  EXPECT_EQ(tree.Read("mnt/" + first), tree.Read("src/" + first));
  EXPECT_EQ(run.stats.lngTotalNumFilesCopied, 3) << report.Text();  // a.txt, the first, b.txt
  EXPECT_EQ(run.stats.lngTotalNumCopyErrors, 2);
  EXPECT_EQ(Count(CaseLine(second, first)), 1u) << report.Text();
  EXPECT_EQ(Count("\r\n      Cannot write " + Tgt("what?.txt") +
                  "  The target does not accept "
                  "this name ("),
            1u)
      << report.Text();
  EXPECT_EQ(Count(kTimesNote), 0u);
  EXPECT_TRUE(report.Text().ends_with(engine::kFlushedEachCopy + "\r\n")) << report.Text();

  // exFAT keeps the times: nothing is copied again, the two names are said again.
  ASSERT_TRUE(Run(Operation::BackupModifiedFiles));
  EXPECT_EQ(run.stats.lngTotalNumFilesCopied, 0) << report.Text();
  EXPECT_EQ(run.stats.lngTotalNumCopyErrors, 2);
  EXPECT_EQ(Count(CaseLine(second, first)), 1u) << report.Text();
}

}  // namespace
}  // namespace engine_tests
