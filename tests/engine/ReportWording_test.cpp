// SPDX-License-Identifier: GPL-3.0-or-later
// The wording of folder lines, folder notes and summaries, written into a
// recording sink.
#include "engine/ReportWording.h"

#include <gtest/gtest.h>

#include "tests/engine/EngineFixture.h"

namespace engine_tests {
namespace {

class ReportWordingTest : public EngineTest {
 protected:
  // The report after writing `note` onto a report that held `before`.
  template <typename Note>
  std::string After(const std::string& before, Note note) {
    report.SetReportText(before);
    engine::OperationContext ctx = Context();
    engine::ReportWording wording(ctx);
    note(wording);
    return report.Text();
  }
};

struct NoteCase {
  Operation operation;
  std::int32_t files, added, modified, copied;
  const char* before;
  const char* after;
};

// One file, one line: control characters in a name are shown, not obeyed.
TEST(Visible, ControlCharactersAreShownOtherBytesKept) {
  const std::pair<std::string, std::string> cases[] = {
      {"/d/plain name.txt", "/d/plain name.txt"},
      {"/d/two\nlines", "/d/two\\nlines"},
      {"/d/a\rb\tc", "/d/a\\rb\\tc"},
      {std::string("/d/\x01\x1f\x7f", 6), "/d/\\x01\\x1F\\x7F"},
      {"/d/\xC3\xA9t\xC3\xA9\\x", "/d/\xC3\xA9t\xC3\xA9\\x"},  // UTF-8 and backslashes as they are
      {"/d/\xff\xfe", "/d/\xff\xfe"},
  };
  for (const auto& [path, shown] : cases) EXPECT_EQ(engine::Visible(path), shown) << shown;
}

TEST_F(ReportWordingTest, FolderNotesAfterTheFiles) {
  const NoteCase cases[] = {
      {engine::Operation::BackupAllFiles, 2, 0, 0, 2, "F", "F  Both copied.\r\n"},
      {engine::Operation::BackupAllFiles, 1, 0, 0, 1, "F\r\n", "F\r\n      Copied.\r\n"},
      {engine::Operation::BackupAllFiles, 7, 0, 0, 7, "F", "F  All copied.\r\n"},
      {engine::Operation::BackupAllFiles, 5, 0, 0, 3, "F", "F  Only 3 files copied.\r\n"},
      {engine::Operation::BackupAllFiles, 5, 0, 0, 1, "F", "F  Only one file copied.\r\n"},
      {engine::Operation::BackupAllFiles, 4, 0, 0, 0, "F", "F  None copied.\r\n"},
      {engine::Operation::BackupModifiedFiles, 3, 3, 0, 3, "f\r\n",
       "f\r\n      None previously backed up.  All Copied.\r\n"},
      {engine::Operation::BackupModifiedFiles, 2, 2, 0, 2, "f\r\n",
       "f\r\n      Neither previously backed up.  Both copied.\r\n"},
      {engine::Operation::BackupModifiedFiles, 1, 1, 0, 1, "f\r\n", "f\r\n    Copied.\r\n"},
      {engine::Operation::BackupModifiedFiles, 2, 0, 2, 0, "f\r\n",
       "f\r\n      All are modified.  "},
      {engine::Operation::BackupModifiedFiles, 5, 2, 1, 2, "f\r\n",
       "f\r\n      1 modified file and 2 files not previously backed up.  2 files copied."},
      {engine::Operation::BackupModifiedFiles, 5, 2, 1, 1, "f\r\n",
       "f\r\n      1 modified file and 2 files not previously backed up.  One file copied.\r\n"},
      {engine::Operation::BackupModifiedFiles, 4, 0, 0, 0, "f\r\n", "f\r\n"},
  };
  for (const NoteCase& c : cases) {
    run.intOperation = c.operation;
    EXPECT_EQ(After(c.before,
                    [&](engine::ReportWording& w) {
                      w.DisplayFilesCopied(c.files, c.added, c.modified, c.copied);
                    }),
              c.after)
        << static_cast<int>(c.operation) << ": " << c.files << " " << c.added << " " << c.modified
        << " " << c.copied;
  }
}

TEST_F(ReportWordingTest, CheckBackupStateNotes) {
  const NoteCase cases[] = {
      {Operation::CheckBackupState, 2, 2, 0, 0, "f\r\n", "f\r\n      Neither are backed up.\r\n"},
      {Operation::CheckBackupState, 4, 4, 0, 0, "f\r\n", "f\r\n      None are backed up.\r\n"},
      {Operation::CheckBackupState, 1, 1, 0, 0, "f\r\n", "f\r\n    "},
      {Operation::CheckBackupState, 2, 0, 2, 0, "f\r\n", "f\r\n      Both are modified.\r\n"},
      {Operation::CheckBackupState, 3, 0, 3, 0, "f\r\n", "f\r\n      All are modified.\r\n"},
      {Operation::CheckBackupState, 5, 1, 2, 0, "f\r\n",
       "f\r\n      2 modified files and 1 file not backed up.  \r\n"},
      {Operation::CheckBackupState, 5, 0, 0, 0, "f\r\n", "f\r\n"},
  };
  for (const NoteCase& c : cases) {
    EXPECT_EQ(After(c.before,
                    [&](engine::ReportWording& w) {
                      w.DisplayNewAndModifiedFiles(c.files, c.added, c.modified);
                    }),
              c.after)
        << c.files << " " << c.added << " " << c.modified;
  }
}

TEST_F(ReportWordingTest, FolderLineCountsAndAbbreviation) {
  setup.sourceFolder = "/media/archive/photos/";  // 22 characters
  run.blnSubfoldersExist = true;
  auto line = [&](std::int32_t n, bool zeroShown, const std::string& folder) {
    return After("", [&](engine::ReportWording& w) {
      w.DisplayNumFilesInFolder(true, folder, n, true, zeroShown, true);
    });
  };
  EXPECT_EQ(line(12, false, "/media/archive/photos/2024/"),
            "   12 files in {source folder}2024/\r\n");
  EXPECT_EQ(line(1, false, "/x/"), "    1 file  in /x/\r\n");
  EXPECT_EQ(line(-1, false, "/x/"), "    ? files  in /x/\r\n");
  EXPECT_EQ(line(0, true, "/x/"), "    0 files in /x/\r\n");
  EXPECT_EQ(line(0, false, "/x/"), "");
  // More than five digits are kept: a cut count would be a plainly wrong report.
  EXPECT_EQ(line(123456, false, "/x/"), "123456 files in /x/\r\n");

  run.blnSubfoldersExist = false;
  EXPECT_EQ(line(3, false, "/media/archive/photos/"), "    3 files in /media/archive/photos/\r\n");
  run.blnSubfoldersExist = true;
  setup.sourceFolder = "/media/archive/phot/";  // 20 characters: shown in full
  EXPECT_EQ(line(3, false, "/media/archive/phot/a/"), "    3 files in /media/archive/phot/a/\r\n");
}

TEST_F(ReportWordingTest, DeferredFolderLineIsKeptNotWritten) {
  engine::OperationContext ctx = Context();
  engine::ReportWording wording(ctx);
  wording.DisplayNumFilesInFolder(true, "/x/", 4, false, false, false);
  EXPECT_EQ(report.Text(), "");
  EXPECT_EQ(wording.strNumFilesInFolder, "    4 files in /x/");
}

TEST_F(ReportWordingTest, Summaries) {
  engine::RunStatistics& s = run.stats;
  s = {3, 9, 0, 0, 0, 0, 1048577};
  EXPECT_EQ(After("", [](engine::ReportWording& w) { w.ReportForListFolders(); }),
            "\r\nNumber of folders: 3\r\nNumber of files: 9\r\n"
            "Sum of file sizes: 1,048,577 bytes (1.00 Mb)\r\n");

  s = {2, 9, 0, 0, 0, 0, 0};
  EXPECT_EQ(After("", [](engine::ReportWording& w) { w.ReportForBackupAllFiles(); }),
            "\r\nNumber of non-empty folders accessed: 2\r\nNumber of files copied: 0\r\n");
  s = {2, 9, 0, 0, 1234, 7, 3221225472.0};
  EXPECT_EQ(After("", [](engine::ReportWording& w) { w.ReportForBackupAllFiles(); }),
            "\r\nNumber of non-empty folders accessed: 2\r\nNumber of files copied: 1,234\r\n"
            "Number of errors when attempting to copy a file: 7\r\n"
            "Sum of sizes of files copied: 3,221,225,472 bytes (3,072.00 Mb)\r\n");

  choices.modifiedSinceText = "in the last week";
  s = {1, 4, 2, 1, 3, 0, 1048576};
  EXPECT_EQ(After("", [](engine::ReportWording& w) { w.ReportForBackupModifiedFiles(); }),
            "\r\n\r\nFor files new or modified in the last week:\r\n"
            "Number of modified files: 1\r\nNumber of files not previously backed up: 2\r\n"
            "Number of files modified or not previously backed up: 3\r\n"
            "Number of files copied: 3\r\nSum of sizes of files copied: 1,048,576 bytes\r\n");

  s = {1, 4, 0, 2, 0, 0, 0};
  EXPECT_EQ(After("", [](engine::ReportWording& w) { w.ReportForCheckBackupState(); }),
            "\r\nFor files new or modified in the last week:\r\n"
            "Number of modified files: 2\r\nNumber of files not backed up: 0\r\n");
  s = {1, 4, 0, 0, 0, 0, 0};
  EXPECT_EQ(After("", [](engine::ReportWording& w) { w.ReportForCheckBackupState(); }),
            "\r\nFor files new or modified in the last week:\r\n"
            "Number of modified files: 0\r\nNumber of files not backed up: 0\r\n"
            "All files backed up.\r\n");
  // Folders that could not be read: never "All files backed up.", their count last.
  s = {1, 4, 0, 0, 0, 1234, 0};
  EXPECT_EQ(After("", [](engine::ReportWording& w) { w.ReportForCheckBackupState(); }),
            "\r\nFor files new or modified in the last week:\r\n"
            "Number of modified files: 0\r\nNumber of files not backed up: 0\r\n"
            "Number of folders that could not be read: 1,234\r\n");
  s = {1, 4, 3, 2, 0, 1, 0};
  EXPECT_EQ(After("", [](engine::ReportWording& w) { w.ReportForCheckBackupState(); }),
            "\r\nFor files new or modified in the last week:\r\n"
            "Number of modified files: 2\r\nNumber of files not backed up: 3\r\n"
            "Number of files modified or not backed up: 5\r\n"
            "Number of folders that could not be read: 1\r\n");
  EXPECT_FALSE(report.LabelVisible(engine::ReportLabel::lblBytesCopied));
}

}  // namespace
}  // namespace engine_tests
