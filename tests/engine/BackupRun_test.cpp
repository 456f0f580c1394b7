// SPDX-License-Identifier: GPL-3.0-or-later
// Whole runs on real trees: the report text and the resulting target tree.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "common/Messages.h"
#include "engine/KeptVersions.h"
#include "tests/engine/EngineFixture.h"

namespace engine_tests {
namespace {

using engine::Operation;

class BackupRunTest : public EngineTest {};

TEST_F(BackupRunTest, FirstBackupCopiesAllThenSecondRunCopiesNothing) {
  tree.File("src/a.txt", "alpha");
  tree.File("src/Docs/b.txt", "bravo!");
  setup.includedFolders = {"Docs"};
  setup.includeSubfolders = setup::CheckBox::Ticked;

  ASSERT_TRUE(Run(Operation::BackupModifiedFiles));
  EXPECT_EQ(report.Text(),
            Header() + "    1 file  in {source folder}\r\n\r\n      " + Src("a.txt") +
                " (new)\r\n    Copied.\r\n    1 file  in {source folder}Docs/\r\n\r\n      " +
                Src("Docs/b.txt") +
                " (new)\r\n    Copied.\r\n\r\n\r\nFor files new or modified at any time:\r\n"
                "Number of modified files: 0\r\nNumber of files not previously backed up: 2\r\n"
                "Number of files copied: 2\r\nSum of sizes of files copied: 11 bytes\r\n");
  EXPECT_EQ(tree.Read("tgt/a.txt"), "alpha");
  EXPECT_EQ(tree.Read("tgt/Docs/b.txt"), "bravo!");

  ASSERT_TRUE(Run(Operation::BackupModifiedFiles));
  EXPECT_EQ(report.Text(),
            Header() +
                "\r\n\r\nFor files new or modified at any time:\r\n"
                "Number of modified files: 0\r\n"
                "Number of files not previously backed up: 0\r\n"
                "Number of files copied: 0\r\nSum of sizes of files copied: 0 bytes\r\n");
  EXPECT_EQ(host.calls, (std::vector<std::string>{"ConfirmOperation", "ConfirmOperation"}));
}

}  // namespace
}  // namespace engine_tests

namespace engine_tests {
namespace {

using testing_support::UtcTime;

class ModifiedFileTest : public EngineTest {};

TEST_F(ModifiedFileTest, SizeOrTimeBeyondTheToleranceIsCopiedAnHoursShiftIsNot) {
  fs.RoundTimes();  // disks that may round or shift times, as FAT or a share may
  const timespec when = UtcTime(2024, 5, 15, 10, 0, 0);
  struct Case {
    const char* target;
    timespec targetTime;
    bool copied;
  } cases[] = {
      {"older", when, true},                            // size
      {"new", UtcTime(2024, 5, 15, 9, 55, 0), true},    // five minutes
      {"new", UtcTime(2024, 5, 15, 11, 0, 0), false},   // one hour
      {"new", UtcTime(2024, 5, 15, 10, 0, 59), false},  // within the minute
  };
  tree.File("src/a.txt", "new", when);
  for (const Case& c : cases) {
    tree.File("tgt/a.txt", c.target, c.targetTime);
    ASSERT_TRUE(Run(Operation::BackupModifiedFiles));
    const std::string line = c.copied ? "    1 file  in " + source + "\r\n\r\n      " +
                                            Src("a.txt") + " (modified)\r\n    Copied.\r\n"
                                      : "";
    EXPECT_EQ(report.Text(), Header() + line +
                                 "\r\n\r\nFor files new or modified at any time:\r\n"
                                 "Number of modified files: " +
                                 (c.copied ? "1" : "0") +
                                 "\r\nNumber of files not previously backed up: 0\r\n"
                                 "Number of files copied: " +
                                 (c.copied ? "1" : "0") + "\r\nSum of sizes of files copied: " +
                                 (c.copied ? "3" : "0") + " bytes\r\n" +
                                 (c.copied ? engine::VersionsSummaryLine(1, 0) + "\r\n" : ""))
        << c.target;
    EXPECT_EQ(tree.Read("tgt/a.txt"), c.copied ? "new" : c.target);
  }
}

// Where both disks keep times exactly, a file rewritten at the same size is
// found by its time alone: no minute or daylight-saving tolerance hides it.
TEST_F(ModifiedFileTest, OnDisksThatKeepExactTimesAnotherSecondIsModified) {
  platform::OpenFolder folder;
  platform::FsError error;
  ASSERT_TRUE(posix.OpenFolderPath(source, folder, error));
  if (!posix.KeepsExactTimes(folder))
    GTEST_SKIP() << "the temporary folder's file system may round times";
  const timespec when = UtcTime(2024, 5, 15, 10, 0, 0, 250000000);
  const struct {
    const char* name;
    timespec targetTime;
    bool copied;
  } cases[] = {
      {"one hour", UtcTime(2024, 5, 15, 11, 0, 0, 250000000), true},
      {"within the minute", UtcTime(2024, 5, 15, 10, 0, 59, 250000000), true},
      {"one second", UtcTime(2024, 5, 15, 10, 0, 1, 250000000), true},
      {"the same second", UtcTime(2024, 5, 15, 10, 0, 0), false},
  };
  tree.File("src/ledger.txt", "new", when);
  for (const auto& c : cases) {
    tree.File("tgt/ledger.txt", "old", c.targetTime);
    ASSERT_TRUE(Run(Operation::CheckBackupState));
    EXPECT_EQ(Count("(modified)"), c.copied ? 1u : 0u) << c.name;
    ASSERT_TRUE(Run(Operation::BackupModifiedFiles));
    EXPECT_EQ(tree.Read("tgt/ledger.txt"), c.copied ? "new" : "old") << c.name;
  }
  // A copy just made compares as unchanged.
  ASSERT_TRUE(Run(Operation::BackupAllFiles));
  ASSERT_TRUE(Run(Operation::CheckBackupState));
  EXPECT_EQ(Count("(modified)"), 0u);
}

TEST_F(ModifiedFileTest, CheckBackupStateReportsAndNeverCopies) {
  tree.File("src/a.txt", "new");
  tree.File("tgt/other.txt", "x");  // a check needs a target that holds something
  ASSERT_TRUE(Run(Operation::CheckBackupState));
  EXPECT_EQ(report.Text(),
            Header() + "    1 file  in " + source + "\r\n\r\n      " + Src("a.txt") +
                " (new)\r\n    \r\nFor files new or modified at any time:\r\n"
                "Number of modified files: 0\r\nNumber of files not backed up: 1\r\n");
  EXPECT_FALSE(fs.FileExists(Tgt("a.txt")));
}

class FilterRunTest : public EngineTest {
 protected:
  // The source files (relative) that reached the target in a back-up of all files.
  std::vector<std::string> Copied(const std::vector<std::string>& candidates) {
    EXPECT_TRUE(Run(Operation::BackupAllFiles));
    std::vector<std::string> copied;
    for (const std::string& file : candidates) {
      if (fs.FileExists(Tgt(file))) copied.push_back(file);
    }
    return copied;
  }
};

TEST_F(FilterRunTest, ExtensionPatternAndSkipList) {
  const std::vector<std::string> files = {
      "a.txt", "b.TXT", "c.text", "d", "skipme.txt", "Docs/e.txt", "Skip/f.txt", "Docs/Temp/g.txt"};
  for (const std::string& file : files) tree.File("src/" + file, "x");
  setup.includedFolders = {"Docs", "Skip"};
  setup.includeSubfolders = setup::CheckBox::Ticked;
  setup.fileExtension = "t?t";
  setup.excludedFilepaths = "SKIP,, temp";
  EXPECT_EQ(Copied(files), (std::vector<std::string>{"a.txt", "b.TXT", "Docs/e.txt"}));
  // The folder line counts every file of the folder, passing or not.
  EXPECT_NE(report.Text().find("    5 files in {source folder}  Only 2 files copied.\r\n"),
            std::string::npos)
      << report.Text();
}

TEST_F(FilterRunTest, ModifiedSinceLeavesOutAFileThreeDaysOld) {
  clock.now = UtcTime(2024, 5, 15, 12, 0, 0).tv_sec;
  tree.File("src/old.txt", "x", UtcTime(2024, 5, 12, 12, 0, 0));
  tree.File("src/fresh.txt", "x", UtcTime(2024, 5, 14, 12, 0, 0));
  setup.modifiedSince = 1;
  choices.modifiedSinceDays = 2;
  EXPECT_EQ(Copied({"old.txt", "fresh.txt"}), std::vector<std::string>{"fresh.txt"});
  choices.modifiedSinceDays = 6;
  EXPECT_EQ(Copied({"old.txt", "fresh.txt"}), (std::vector<std::string>{"old.txt", "fresh.txt"}));
}

TEST_F(FilterRunTest, IncludedFoldersWithAndWithoutTheirSubfolders) {
  const std::vector<std::string> files = {"root.txt", "Docs/a.txt", "Docs/deep/b.txt",
                                          "Docs2/c.txt", "Other/d.txt"};
  for (const std::string& file : files) tree.File("src/" + file, "x");
  setup.includedFolders = {"Docs"};
  EXPECT_EQ(Copied(files), (std::vector<std::string>{"root.txt", "Docs/a.txt"}));
  setup.includeSubfolders = setup::CheckBox::Ticked;
  EXPECT_EQ(Copied(files), (std::vector<std::string>{"root.txt", "Docs/a.txt", "Docs/deep/b.txt"}));
  setup.includedFolders.clear();
  tree.File("src/Docs/a.txt", "changed");
  EXPECT_EQ(Copied(files), (std::vector<std::string>{"root.txt", "Docs/a.txt", "Docs/deep/b.txt"}));
  EXPECT_EQ(tree.Read("tgt/Docs/a.txt"), "x");
}

TEST_F(FilterRunTest, FilesInTheSourceFolderExcluded) {
  tree.File("src/root.txt", "x");
  tree.File("src/Docs/a.txt", "x");
  setup.includedFolders = {"Docs"};
  setup.excludeFilesInSourceFolder = setup::CheckBox::Ticked;
  EXPECT_EQ(Copied({"root.txt", "Docs/a.txt"}), std::vector<std::string>{"Docs/a.txt"});
  EXPECT_EQ(report.Text(),
            Header() +
                "    1 file  in {source folder}Docs/  Copied.\r\n\r\n"
                "Number of non-empty folders accessed: 1\r\n"
                "Number of files copied: 1\r\nSum of sizes of files copied: 1 bytes\r\n");
}

TEST_F(FilterRunTest, TargetInsideTheSourceAndLinkLoopsAreNotWalked) {
  tree.File("src/Docs/a.txt", "x");
  tree.Symlink("src/Docs/loop", "..");
  setup.includedFolders = {"Docs"};
  setup.includeSubfolders = setup::CheckBox::Ticked;
  setup.targetFolder = Src("Docs/backup/");
  tree.Folder("src/Docs/backup");
  EXPECT_TRUE(Run(Operation::BackupAllFiles));
  EXPECT_TRUE(fs.FileExists(Src("Docs/backup/Docs/a.txt")));
  EXPECT_FALSE(fs.FolderExists(Src("Docs/backup/Docs/backup/")));
  EXPECT_EQ(run.stats.lngTotalNumFilesCopied, 1);
}

TEST_F(BackupRunTest, CancelDuringALongFolderStillWritesItsNote) {
  for (char c = 'a'; c <= 'e'; ++c) tree.File(std::string("src/") + c + ".txt", "x");
  // The first yield of the walk follows the listing, then one after each file:
  // Cancel after two.
  hooks.atWalk = [&] {
    events.yields = 0;
    events.onYield = [&](int yield) {
      if (yield == 3) run.blnStop = true;
    };
  };
  ASSERT_TRUE(Run(Operation::BackupAllFiles));
  EXPECT_EQ(report.Text(),
            Header() + "    5 files in " + source + "  Only 2 files copied.\r\n\r\n" +
                texts.GetText(msg::kOperationCancelled) +
                "\r\n\r\nNumber of non-empty folders accessed: 1\r\n"
                "Number of files copied: 2\r\nSum of sizes of files copied: 2 bytes\r\n");
}

TEST_F(BackupRunTest, DetailedReportsSwitchedBackOnMidFolderShowThatFoldersLine) {
  tree.File("src/A/a.txt", "same", UtcTime(2024, 5, 15, 10, 0, 0));
  tree.File("tgt/A/a.txt", "same", UtcTime(2024, 5, 15, 10, 0, 0));
  tree.File("src/A/B/b.txt", "new");
  setup.includedFolders = {"A"};
  setup.includeSubfolders = setup::CheckBox::Ticked;
  // Continue at a pause: suppressed once A's line is held back, detailed again
  // once B is listed.
  events.onYield = [&](int) {
    const std::string shown = report.LabelText(engine::ReportLabel::lblSourceDirpath);
    run.blnSuppressDetailedReports = !shown.ends_with("/A/B/") && shown.ends_with("/A/");
  };
  ASSERT_TRUE(Run(Operation::CheckBackupState));
  EXPECT_EQ(report.Text(),
            Header() + "    1 file  in {source folder}A/B/\r\n\r\n      " + Src("A/B/b.txt") +
                " (new)\r\n    \r\n" +
                "For files new or modified at any time:\r\n"
                "Number of modified files: 0\r\nNumber of files not backed up: 1\r\n");
}

TEST_F(BackupRunTest, ReadOnlyTargetAndReadOnlySourceLeaveWritableCopies) {
  tree.File("src/a.txt", "new");
  tree.File("src/b.txt", "ro");
  tree.SetMode("src/b.txt", 0444);
  tree.File("tgt/a.txt", "old!");
  tree.SetMode("tgt/a.txt", 0444);
  ASSERT_TRUE(Run(Operation::BackupModifiedFiles));
  EXPECT_EQ(tree.Read("tgt/a.txt"), "new");
  EXPECT_EQ(tree.Read("tgt/b.txt"), "ro");
  platform::FileStatus status;
  platform::FsError error;
  for (const char* name : {"a.txt", "b.txt"}) {
    ASSERT_TRUE(fs.Stat(Tgt(name), status, error));
    EXPECT_NE(status.mode & S_IWUSR, 0u) << name;
  }
}

TEST_F(BackupRunTest, SourceFileThatVanishesBeforeItsCopy) {
  tree.File("src/a.txt", "x");
  // Another program deletes the file between the listing and the copy.
  events.onYield = [&](int) { std::remove(Src("a.txt").c_str()); };
  ASSERT_TRUE(Run(Operation::BackupAllFiles));
  EXPECT_EQ(report.Text(), Header() + "    1 file  in " + source + "\r\n      " +
                               texts.GetText(msg::kCannotAccess) + " " + Src("a.txt") + "  " +
                               texts.GetText(msg::kFileNotFound) +
                               "\r\n\r\n  None copied.\r\n\r\n"
                               "Number of non-empty folders accessed: 1\r\n"
                               "Number of files copied: 0\r\n"
                               "Number of errors when attempting to copy a file: 1\r\n");
  EXPECT_FALSE(fs.FileExists(Tgt("a.txt")));
}

TEST_F(BackupRunTest, RefusedListingIsUnknownInListFoldersAndAFailureInTheOthers) {
  const timespec when = UtcTime(2024, 5, 15, 10, 0, 0);
  tree.File("src/a.txt", "x", when);
  tree.File("tgt/a.txt", "x", when);  // up to date: only the refused folder is amiss
  tree.File("src/Secret/s.txt", "x");
  tree.File("src/Secret/Below/b.txt", "x");
  tree.SetMode("src/Secret", 0);
  tree.SetMode("tgt", 0777);
  setup.includedFolders = {"Secret"};
  setup.includeSubfolders = setup::CheckBox::Ticked;
  // The report, then the questions put, as seen by a user who may not read Secret.
  const auto runAs = [&](Operation operation, bool suppressed) {
    return testing_support::RunAsUnprivileged([&] {
      setup.suppressDetailedReports = suppressed ? setup::CheckBox::Ticked : setup::CheckBox::Clear;
      if (!Run(operation)) return std::string("validation failed");
      return report.Text() + "questions: " + std::to_string(prompts.Asked().size());
    });
  };
  EXPECT_EQ(runAs(Operation::ListFolders, false),
            "Now counting files and folders ...\r\n    1 file  in {source folder}\r\n"
            "    ? files  in {source folder}Secret/\r\n\r\nNumber of folders: 2\r\n"
            "Number of files: 1\r\nSum of file sizes: 1 bytes\r\nquestions: 0");

  // Reported even in a summary-only report (after the line-break fix of every
  // failure line), counted, never asked about; nothing below it is visited.
  const std::string refused = "      " + texts.GetText(msg::kCannotAccess) + " " + Src("Secret/") +
                              "  " + std::strerror(EACCES) + "\r\n";
  const std::string checked =
      "\r\nFor files new or modified at any time:\r\n"
      "Number of modified files: 0\r\nNumber of files not backed up: 0\r\n"
      "Number of folders that could not be read: 1\r\nquestions: 0";
  const std::string backedUpModified =
      "\r\n\r\nFor files new or modified at any time:\r\n"
      "Number of modified files: 0\r\nNumber of files not previously backed up: 0\r\n"
      "Number of files copied: 0\r\nNumber of errors when attempting to copy a file: 1\r\n"
      "Sum of sizes of files copied: 0 bytes\r\nquestions: 0";
  const std::string backedUpAll =
      "\r\nNumber of non-empty folders accessed: 1\r\nNumber of files copied: 1\r\n"
      "Number of errors when attempting to copy a file: 1\r\n"
      "Sum of sizes of files copied: 1 bytes\r\n" +
      engine::VersionsSummaryLine(1, 0) + "\r\nquestions: 0";
  const struct {
    Operation operation;
    bool suppressed;
    std::string report;
  } cases[] = {
      {Operation::CheckBackupState, false, Header() + refused + checked},
      {Operation::CheckBackupState, true, kCrLf + refused + checked},
      {Operation::BackupModifiedFiles, false, Header() + refused + backedUpModified},
      {Operation::BackupModifiedFiles, true, kCrLf + refused + backedUpModified},
      {Operation::BackupAllFiles, false,
       Header() + "    1 file  in {source folder}  Copied.\r\n" + refused + backedUpAll},
      {Operation::BackupAllFiles, true, kCrLf + refused + backedUpAll},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(runAs(c.operation, c.suppressed), c.report)
        << "operation " << static_cast<int>(c.operation)
        << (c.suppressed ? ", summaries only" : "");
  }
  EXPECT_FALSE(fs.FolderExists(Tgt("Secret/")));
}

// A folder's note that leaves its line open ("3 files copied." after a failed
// copy) is ended before the next folder's line, and so is one before a folder
// that cannot be read.
TEST_F(BackupRunTest, EachFolderLineStartsALineOfItsOwnAfterAFailedCopy) {
  for (const char* name : {"a", "b", "c", "d"}) tree.File(std::string("src/A/") + name, "x");
  tree.SetMode("src/A/d", 0);
  tree.File("src/B/e", "x");
  tree.File("src/B/Secret/s", "x");
  tree.SetMode("src/B/Secret", 0);
  tree.SetMode("tgt", 0777);
  setup.includedFolders = {"A", "B"};
  setup.includeSubfolders = setup::CheckBox::Ticked;
  const std::string shown = testing_support::RunAsUnprivileged(
      [&] { return Run(Operation::BackupModifiedFiles) ? report.Text() : "validation failed"; });
  const std::string denied = std::strerror(EACCES);
  const std::string cannotAccess = "      " + texts.GetText(msg::kCannotAccess) + " ";
  EXPECT_EQ(shown.substr(Header().size()),
            "    4 files in {source folder}A/\r\n\r\n"
            "      " +
                Src("A/a") + " (new)\r\n      " + Src("A/b") + " (new)\r\n      " + Src("A/c") +
                " (new)\r\n      " + Src("A/d") + " (new)\r\n\r\n" + cannotAccess + Src("A/d") +
                "  " + texts.GetText(msg::kAccessDeniedOrInUse) +
                "\r\n\r\n      None previously backed up.  3 files copied.\r\n"
                "    1 file  in {source folder}B/\r\n\r\n      " +
                Src("B/e") + " (new)\r\n    Copied.\r\n" + cannotAccess + Src("B/Secret/") + "  " +
                denied +
                "\r\n\r\n\r\nFor files new or modified at any time:\r\n"
                "Number of modified files: 0\r\nNumber of files not previously backed up: 5\r\n"
                "Number of files copied: 4\r\n"
                "Number of errors when attempting to copy a file: 2\r\n"
                "Sum of sizes of files copied: 4 bytes\r\n");
}

TEST_F(BackupRunTest, PausesOnceAfterTheFirstCopyingFolderUnlessUnattended) {
  tree.File("src/Docs/a.txt", "x");
  tree.File("src/Docs/More/b.txt", "x");
  setup.includedFolders = {"Docs"};
  setup.includeSubfolders = setup::CheckBox::Ticked;
  setup.pauseAfterFirstCopy = setup::CheckBox::Ticked;
  prompts.Ok();
  ASSERT_TRUE(Run(Operation::BackupAllFiles));
  ASSERT_EQ(prompts.Asked().size(), 1u);
  EXPECT_EQ(prompts.Last().text, "Source disk or folder: " + source +
                                     "\r\nTarget disk or folder: " + target + "\r\n\r\n" +
                                     texts.GetText(msg::kFirstFilesCopied) + "\r\n" +
                                     texts.GetText(msg::kPressContinueOrCancel));
  EXPECT_EQ(report.pauses, 1);

  run.blnScheduledTask = true;
  ASSERT_TRUE(Run(Operation::BackupAllFiles));
  EXPECT_EQ(prompts.Asked().size(), 1u);
  EXPECT_EQ(report.pauses, 1);
}

TEST_F(BackupRunTest, LargeFolderShowsItsCountingNoteOnlyWhileItIsScanned) {
  const std::string note = texts.GetText(msg::kCountingFiles) + " ";
  for (int n = 0; n < 399; ++n) tree.File("src/f" + std::to_string(n), "");
  for (int files : {399, 400}) {
    if (files == 400) tree.File("src/last", "");
    report.repainted.clear();
    ASSERT_TRUE(Run(Operation::ListFolders));
    const bool shown = std::any_of(report.repainted.begin(), report.repainted.end(),
                                   [&](const std::string& text) { return text.ends_with(note); });
    EXPECT_EQ(shown, files == 400) << files;
    // The counting note is a line of its own, closed before the first folder line.
    EXPECT_EQ(report.Text(), "Now counting files and folders ...\r\n  " + std::to_string(files) +
                                 " files in " + source +
                                 "\r\n\r\nNumber of folders: 1\r\nNumber of files: " +
                                 std::to_string(files) + "\r\nSum of file sizes: 0 bytes\r\n");
  }
}

TEST_F(BackupRunTest, SizesOfThreeGigabytesAreExact) {
  tree.SparseFile("src/big.img", 3221225472LL);
  ASSERT_TRUE(Run(Operation::ListFolders));
  EXPECT_NE(report.Text().find("Sum of file sizes: 3,221,225,472 bytes (3,072.00 Mb)\r\n"),
            std::string::npos)
      << report.Text();
}

}  // namespace
}  // namespace engine_tests
