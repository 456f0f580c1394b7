// SPDX-License-Identifier: GPL-3.0-or-later
// The per-file step's guards and failure paths A to E, with their report lines,
// counts and questions; faults that cannot be made for real come from the seam.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "common/Messages.h"
#include "engine/KeptVersions.h"
#include "engine/Texts.h"
#include "tests/engine/EngineFixture.h"
#include "tests/support/FaultyFileSystem.h"

namespace engine_tests {
namespace {

using engine::Operation;
using platform::Icon;

class CopyFailureTest : public EngineTest {
 protected:
  std::string T(int n) const { return texts.GetText(n); }
  std::string FolderLine() const { return "    1 file  in " + source; }
  std::string CannotWriteLine(const std::string& name) const {
    return "      " + engine::kCannotWrite + Tgt(name) + "  " + std::strerror(EIO);
  }
  // Every name in a target folder, hidden temporary files included, sorted.
  std::vector<std::string> NamesIn(const std::string& relative) {
    platform::FolderListing listing;
    platform::FsError error;
    EXPECT_TRUE(posix.ListFolder(Tgt(relative), platform::ListDetail::Entries, listing, error));
    std::vector<std::string> names = listing.others;
    for (const auto& file : listing.files) names.push_back(file.name);
    for (const auto& folder : listing.folders) names.push_back(folder.name + "/");
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(CopyFailureTest, A_TargetDriveFullStopsTheOperation) {
  tree.File("src/a.txt", "abc");
  fs.SetFreeSpace(0, 1000000);
  prompts.Ok();
  ASSERT_TRUE(Run(Operation::BackupAllFiles));
  EXPECT_EQ(prompts.Last().text,
            "The target drive is full, so this backup operation\r\nmust be terminated.");
  EXPECT_EQ(prompts.Last().icon, Icon::Exclamation);
  EXPECT_EQ(report.Text(), Header() + FolderLine() +
                               "\r\n      The target drive is full.\r\n  None copied.\r\n\r\n\r\n" +
                               T(msg::kOperationCancelled) +
                               "\r\n\r\nNumber of non-empty folders accessed: 1\r\n"
                               "Number of files copied: 0\r\n"
                               "Number of errors when attempting to copy a file: 1\r\n");
  EXPECT_FALSE(fs.FileExists(Tgt("a.txt")));
}

// A file system that reports no blocks at all (FAT through fusefat) is not
// full: its files are copied, and only a write that fails takes the drive-full path.
TEST_F(CopyFailureTest, A_AFileSystemWithoutBlockCountsIsFullOnlyWhenAWriteSaysSo) {
  tree.File("src/a.txt", "abc");
  tree.File("src/b.txt", "def");
  fs.SetFreeSpace(0, 0);
  ASSERT_TRUE(Run(Operation::BackupAllFiles));
  EXPECT_EQ(run.stats.lngTotalNumFilesCopied, 2);
  EXPECT_EQ(run.stats.lngTotalNumCopyErrors, 0) << report.Text();
  EXPECT_TRUE(prompts.Asked().empty());
  EXPECT_EQ(tree.Read("tgt/b.txt"), "def");

  tree.File("src/c.txt", "ghi");
  fs.FailCopyAfter(Src("c.txt"), 1, ENOSPC);
  prompts.Ok();
  ASSERT_TRUE(Run(Operation::BackupModifiedFiles));
  EXPECT_EQ(prompts.Last().text,
            "The target drive is full, so this backup operation\r\nmust be terminated.");
  EXPECT_FALSE(fs.FileExists(Tgt("c.txt")));
}

// The disk fills up after the check (another program writes to it): the copy
// of a new file takes the drive-full path as if the check had found the disk
// full, and leaves nothing under the file's name, with or without unnamed files.
TEST_F(CopyFailureTest, A_ADiskThatFillsUpDuringTheCopyIsTheDriveFullPath) {
  tree.File("src/a.txt", "abc");
  for (bool unnamed : {true, false}) {
    SCOPED_TRACE(unnamed ? "unnamed file" : "temporary name");
    fs.ClearFaults();
    if (!unnamed) fs.RefuseUnnamedFiles();
    fs.FailCopyAfter(Src("a.txt"), 1, ENOSPC);
    prompts.Ok();
    ASSERT_TRUE(Run(Operation::BackupAllFiles));
    EXPECT_EQ(prompts.Last().text,
              "The target drive is full, so this backup operation\r\nmust be terminated.");
    EXPECT_EQ(report.Text(),
              Header() + FolderLine() +
                  "\r\n      The target drive is full.\r\n  None copied.\r\n\r\n\r\n" +
                  T(msg::kOperationCancelled) +
                  "\r\n\r\nNumber of non-empty folders accessed: 1\r\n"
                  "Number of files copied: 0\r\n"
                  "Number of errors when attempting to copy a file: 1\r\n");
    EXPECT_TRUE(NamesIn("").empty());
  }
}

// Another program makes the name after the walk looked at the folder: the copy
// then replaces it through a temporary file, as the copy of a modified file does.
TEST_F(CopyFailureTest, ANameMadeSinceTheWalkLookedIsReplaced) {
  for (bool unnamed : {true, false}) {
    SCOPED_TRACE(unnamed ? "unnamed file" : "temporary name");
    const std::string folder = unnamed ? "One" : "Two";
    tree.File("src/" + folder + "/a.txt", "alpha");
    tree.File("src/" + folder + "/b.txt", "bravo");
    fs.ClearFaults();
    if (!unnamed) fs.RefuseUnnamedFiles();
    // Whichever is copied first, the other's name is taken meanwhile.
    for (const char* name : {"a.txt", "b.txt"}) {
      const std::string other = std::string(name) == "a.txt" ? "b.txt" : "a.txt";
      fs.DuringCopy(Src(folder + "/" + name), 0, [&, other] {
        if (!fs.FileExists(Tgt(folder + "/" + other)))
          tree.File("tgt/" + folder + "/" + other, "?");
      });
    }
    setup.includedFolders = {folder};
    ASSERT_TRUE(Run(Operation::BackupAllFiles));
    EXPECT_EQ(run.stats.lngTotalNumFilesCopied, 2);
    EXPECT_EQ(run.stats.lngTotalNumCopyErrors, 0) << report.Text();
    EXPECT_EQ(tree.Read("tgt/" + folder + "/a.txt"), "alpha");
    EXPECT_EQ(tree.Read("tgt/" + folder + "/b.txt"), "bravo");
    EXPECT_EQ(NamesIn(folder), (std::vector<std::string>{"a.txt", "b.txt"}));
  }
}

TEST_F(CopyFailureTest, FreeSpaceIsNotTestedForAnExistingTarget) {
  tree.File("src/a.txt", "abc");
  tree.File("tgt/a.txt", "ab");
  fs.SetFreeSpace(0, 1000000);
  ASSERT_TRUE(Run(Operation::BackupModifiedFiles));
  EXPECT_EQ(tree.Read("tgt/a.txt"), "abc");
}

TEST_F(CopyFailureTest, B_InsufficientSpaceAsksAndGoesOnOnNo) {
  tree.File("src/a.txt", "abc");
  fs.SetFreeSpace(3, 1000000);  // equal to the size: refused
  prompts.No();
  ASSERT_TRUE(Run(Operation::BackupAllFiles));
  EXPECT_EQ(prompts.Last().text, T(msg::kNotEnoughFreeSpace) + "\r\n" + Src("a.txt") + " (3 " +
                                     T(msg::kBytes) + ").\r\n\r\n" + T(msg::kErrorsSoFar) +
                                     "1.\r\n" + T(msg::kAskStopOperation));
  EXPECT_EQ(prompts.Last().title, T(msg::kProblemDuringBackup));
  EXPECT_EQ(events.beeps, 1);
  EXPECT_EQ(report.Text(), Header() + FolderLine() +
                               "\r\n      Insufficient space on the target drive for this file.\r\n"
                               "  None copied.\r\n\r\nNumber of non-empty folders accessed: 1\r\n"
                               "Number of files copied: 0\r\n"
                               "Number of errors when attempting to copy a file: 1\r\n");

  prompts.Yes();
  ASSERT_TRUE(Run(Operation::BackupAllFiles));
  EXPECT_TRUE(run.blnStop);
  EXPECT_NE(report.Text().find(T(msg::kOperationCancelled)), std::string::npos);
}

TEST_F(CopyFailureTest, C_TargetFolderBlockedByAFileEndsTheFolder) {
  tree.File("src/Docs/a.txt", "abc");
  tree.File("src/Docs/More/b.txt", "abc");
  tree.File("tgt/Docs", "a file where the folder should be");
  setup.includedFolders = {"Docs"};
  setup.includeSubfolders = setup::CheckBox::Ticked;
  prompts.No();
  ASSERT_TRUE(Run(Operation::BackupAllFiles));
  EXPECT_EQ(prompts.Last().text, T(msg::kTargetFolderNotCreatedText) + " " + Tgt("Docs/") + "\r\n" +
                                     T(msg::kAFileNamed) + " docs " + T(msg::kAlreadyExistsIn) +
                                     " " + target + ".\r\n\r\n" + T(msg::kAskStopOperation));
  EXPECT_EQ(prompts.Last().title, T(msg::kTargetFolderNotCreated));
  // The folder's remaining files and its subfolders are left out; no error is counted.
  EXPECT_EQ(report.Text(), Header() + "    1 file  in {source folder}Docs/\r\n    " +
                               T(msg::kCannotCreateTargetFolderTitle) + ": " + Tgt("Docs/") +
                               "\r\n\r\nNumber of non-empty folders accessed: 1\r\n"
                               "Number of files copied: 0\r\n");
  EXPECT_FALSE(run.blnPaused);
}

// A read-only previous copy is replaced by the rename alone: its mode is never
// changed, so a hard link to it outside the target keeps its mode and content.
TEST_F(CopyFailureTest, D_AReadOnlyCopyIsReplacedWithoutChangingItsMode) {
  tree.File("src/a.txt", "new");
  tree.File("tgt/a.txt", "old!");
  tree.SetMode("tgt/a.txt", 0400);
  tree.Folder("elsewhere");
  ASSERT_EQ(link(Tgt("a.txt").c_str(), tree.Path("elsewhere/a.txt").c_str()), 0);
  fs.Fail(platform::FsOperation::SetPermissions, EPERM);  // not even asked
  ASSERT_TRUE(Run(Operation::BackupModifiedFiles));
  EXPECT_EQ(run.stats.lngTotalNumFilesCopied, 1);
  EXPECT_EQ(run.stats.lngTotalNumCopyErrors, 0) << report.Text();
  EXPECT_TRUE(prompts.Asked().empty());
  EXPECT_EQ(tree.Read("tgt/a.txt"), "new");
  EXPECT_EQ(tree.Read("elsewhere/a.txt"), "old!");
  struct stat st {};
  ASSERT_EQ(stat(tree.Path("elsewhere/a.txt").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0400u);
  EXPECT_EQ(fs.Calls(platform::FsOperation::SetPermissions), 0);
}

// Each failed copy says what failed: the copy's own error, on its own side.
TEST_F(CopyFailureTest, E_FailedCopiesAskAtEverySixthError) {
  const std::string readError = std::strerror(EIO);
  for (int i = 1; i <= 7; ++i) {
    const std::string name = "src/f" + std::to_string(i) + ".txt";
    fs.FailCopy(tree.File(name, "x"), EIO);
  }
  prompts.No();
  ASSERT_TRUE(Run(Operation::BackupAllFiles));
  ASSERT_EQ(prompts.Asked().size(), 1u);
  EXPECT_TRUE(prompts.Last().text.starts_with(T(msg::kFileCouldNotBeCopied) + "\r\n" + source));
  EXPECT_TRUE(prompts.Last().text.ends_with("\r\n" + readError + "\r\n\r\n" + T(msg::kErrorsSoFar) +
                                            "6.\r\n" + T(msg::kAskStopOperation)));
  EXPECT_EQ(events.beeps, 1);
  EXPECT_EQ(run.stats.lngTotalNumCopyErrors, 7);
  EXPECT_EQ(Count("\r\n      " + T(msg::kCannotAccess) + " " + source), 7u);
  EXPECT_EQ(Count("  " + readError + "\r\n\r\n"), 7u);  // each followed by an empty line

  prompts.Yes();
  ASSERT_TRUE(Run(Operation::BackupAllFiles));
  EXPECT_EQ(run.stats.lngTotalNumCopyErrors, 6);
}

// The question leaves no trace once closed: the report keeps the folder and why.
TEST_F(CopyFailureTest, FolderThatCannotBeListedIsReportedAndAbandonedAfterTheQuestion) {
  tree.File("src/a.txt", "x");
  tree.File("src/Docs/b.txt", "x");
  tree.File("src/Docs/More/c.txt", "x");
  setup.includedFolders = {"Docs"};
  setup.includeSubfolders = setup::CheckBox::Ticked;
  const struct {
    int systemError;
    std::string extra;
  } cases[] = {
      {EIO, ""},
      {ENAMETOOLONG, "\r\n\r\nPossibly the filepath contains an invalid character:\r\n" +
                         Src("Docs/") + "\r\nYou may wish to rename or to delete this file."},
  };
  for (const auto& c : cases) {
    fs.ClearFaults();
    fs.Fail(platform::FsOperation::ListFolder, c.systemError, Src("Docs/"));
    prompts.Clear();
    prompts.No();
    ASSERT_TRUE(Run(Operation::BackupAllFiles));
    EXPECT_EQ(prompts.Last().text, "Error: " + std::string(std::strerror(c.systemError)) + c.extra +
                                       "\r\n\r\n" + T(msg::kErrorsSoFar) + "1.\r\n" +
                                       T(msg::kAskStopOperation));
    EXPECT_EQ(prompts.Last().title, T(msg::kProblemDuringBackup));
    EXPECT_EQ(report.Text(),
              Header() + "    1 file  in {source folder}  Copied.\r\n      " +
                  T(msg::kCannotAccess) + " " + Src("Docs/") + "  " + std::strerror(c.systemError) +
                  "\r\n\r\n"
                  "Number of non-empty folders accessed: 1\r\n"
                  "Number of files copied: 1\r\n"
                  "Number of errors when attempting to copy a file: 1\r\n"
                  "Sum of sizes of files copied: 1 bytes\r\n" +
                  // the first run finds no previous copy to keep
                  (&c == &cases[0] ? "" : engine::VersionsSummaryLine(1, 0) + "\r\n"));
    EXPECT_FALSE(fs.FileExists(Tgt("Docs/More/c.txt")));
  }
}

TEST_F(CopyFailureTest, StopAskedForDuringTheSearchPassEndsTheRunWithoutAClaim) {
  tree.File("src/a.doc", "x");
  tree.File("src/Docs/b.txt", "x");
  setup.includedFolders = {"Docs"};
  setup.fileExtension = "txt";
  fs.Fail(platform::FsOperation::ListFolder, EIO, Src("Docs/"));
  prompts.Yes();
  EXPECT_FALSE(Run(Operation::BackupAllFiles));
  // Only the failure's question: not message 40, which would say no file matches.
  ASSERT_EQ(prompts.Asked().size(), 1u);
  EXPECT_TRUE(prompts.Last().text.starts_with("Error: "));
  EXPECT_EQ(host.calls,
            (std::vector<std::string>{"Show Now checking for file existence ...", "Restore"}));
}

TEST_F(CopyFailureTest, FailedCopyKeepsThePreviousCopy) {
  const std::string a = tree.File("src/a.txt", "changed content");
  tree.File("tgt/a.txt", "previous");
  fs.FailCopyAfter(a, 4, EIO);
  ASSERT_TRUE(Run(Operation::BackupModifiedFiles));
  EXPECT_EQ(tree.Read("tgt/a.txt"), "previous");
  platform::FolderListing listing;
  platform::FsError error;
  ASSERT_TRUE(posix.ListFolder(target, platform::ListDetail::NamesOnly, listing, error));
  EXPECT_EQ(listing.files.size(), 1u);  // no temporary file left behind
}

// Replaced copies are flushed before their renames and, however many are
// copied ahead together, each one's failure is reported in its turn: its
// modified line, then why it failed, then the next file. A stop asked for at
// the sixth failure keeps the seventh file's previous copy and leaves no
// temporary file behind.
TEST_F(CopyFailureTest, EachReplacementIsFlushedBeforeItsRenameAndAFailedFlushIsItsFailure) {
  std::vector<std::string> steps;
  fs.OnCopySteps([&](const std::string& path, std::string_view step) {
    steps.push_back(path.substr(path.rfind('/') + 1) + " " + std::string(step));
  });
  for (int i = 1; i <= 8; ++i) {
    const std::string name = "f" + std::to_string(i) + ".txt";
    tree.File("tgt/" + name, "previous");
    tree.File("src/" + name, "changed content");
    if (i <= 7) fs.Fail(platform::FsOperation::FlushCopy, EIO, Src(name));
  }
  tree.File("src/new.txt", "x");
  prompts.Yes();
  ASSERT_TRUE(Run(Operation::BackupModifiedFiles));
  ASSERT_EQ(prompts.Asked().size(), 1u);
  EXPECT_EQ(run.stats.lngTotalNumCopyErrors, 6);
  std::size_t at = 0;
  for (int i = 1; i <= 6; ++i) {
    const std::string name = "f" + std::to_string(i) + ".txt";
    const std::size_t line = report.Text().find(Src(name) + " " + T(msg::kModifiedMark), at);
    ASSERT_NE(line, std::string::npos) << name << report.Text();
    at = report.Text().find(CannotWriteLine(name), line);
    ASSERT_NE(at, std::string::npos) << name << report.Text();
    EXPECT_EQ(tree.Read("tgt/" + name), "previous");
  }
  EXPECT_EQ(report.Text().find(Src("f7.txt")), std::string::npos);
  EXPECT_EQ(tree.Read("tgt/f7.txt"), "previous");
  EXPECT_EQ(NamesIn(""), (std::vector<std::string>{"f1.txt", "f2.txt", "f3.txt", "f4.txt", "f5.txt",
                                                   "f6.txt", "f7.txt", "f8.txt"}));
  // The eighth was flushed ahead with the others and never renamed.
  EXPECT_EQ(tree.Read("tgt/f8.txt"), "previous");
  EXPECT_EQ(steps, std::vector<std::string>{"f8.txt flush"});
  steps.clear();

  fs.ClearFaults();
  fs.OnCopySteps([&](const std::string& path, std::string_view step) {
    steps.push_back(path.substr(path.rfind('/') + 1) + " " + std::string(step));
  });
  ASSERT_TRUE(Run(Operation::BackupModifiedFiles));
  EXPECT_EQ(run.stats.lngTotalNumCopyErrors, 0) << report.Text();
  for (int i = 1; i <= 8; ++i) {
    const std::string name = "f" + std::to_string(i) + ".txt";
    EXPECT_EQ(tree.Read("tgt/" + name), "changed content");
    const auto flush = std::find(steps.begin(), steps.end(), name + " flush");
    const auto place = std::find(steps.begin(), steps.end(), name + " place");
    ASSERT_NE(place, steps.end()) << name;
    EXPECT_LT(flush, place) << name;
  }
  EXPECT_EQ(tree.Read("tgt/new.txt"), "x");
}

TEST_F(CopyFailureTest, OversizedSystemAndSwapFiles) {
  tree.SparseFile("src/a.sys", engine::kLargeFileLimit);
  tree.SparseFile("src/b.sys", engine::kLargeFileLimit + 1);
  tree.SparseFile("src/Windows/c.swp", engine::kLargeFileLimit + 1);
  setup.includedFolders = {"Windows"};
  ASSERT_TRUE(Run(Operation::BackupAllFiles));
  EXPECT_TRUE(fs.FileExists(Tgt("a.sys")));
  EXPECT_FALSE(fs.FileExists(Tgt("b.sys")));
  EXPECT_FALSE(fs.FileExists(Tgt("Windows/c.swp")));
  EXPECT_EQ(Count("      " + T(msg::kNotCopiedSystemFile) + " " + Src("b.sys") + ".\r\n"), 1u);
  EXPECT_EQ(Count("      " + T(msg::kNotCopiedSwapFile) + " " + Src("Windows/c.swp") + ".\r\n"),
            1u);
  EXPECT_EQ(Count("Number of large system and swap files not copied: 2\r\n"), 1u);

  setup.fileExtension = "s*";  // asks for them otherwise than "sys" or "swp"
  ASSERT_TRUE(Run(Operation::BackupAllFiles));
  EXPECT_TRUE(fs.FileExists(Tgt("b.sys")));
  EXPECT_TRUE(fs.FileExists(Tgt("Windows/c.swp")));
  EXPECT_EQ(Count("system and swap files not copied"), 0u);
}

// Only the names the rule is for: a large file whose path merely holds ".sys",
// ".swp" or "/win" is a user's file and is backed up.
TEST_F(CopyFailureTest, LargeFilesWhosePathsMerelyHoldTheWordsAreCopied) {
  const char* files[] = {
      "holiday.system.iso",   "x.sys.bak",          "swap.swp",       "winter/big.swp",
      "Windows/Deeper/d.swp", "Docs/Windows/e.swp", "windows.sys.img"};
  for (const char* file : files)
    tree.SparseFile("src/" + std::string(file), engine::kLargeFileLimit + 1);
  setup.includedFolders = {"winter", "Windows", "Docs"};
  setup.includeSubfolders = setup::CheckBox::Ticked;
  ASSERT_TRUE(Run(Operation::BackupAllFiles));
  for (const char* file : files) EXPECT_TRUE(fs.FileExists(Tgt(file))) << file;
  EXPECT_EQ(Count("system and swap files not copied"), 0u);
  EXPECT_EQ(Count(T(msg::kNotCopiedSwapFile)), 0u);
}

}  // namespace
}  // namespace engine_tests
