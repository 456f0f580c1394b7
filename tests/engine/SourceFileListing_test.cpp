// SPDX-License-Identifier: GPL-3.0-or-later
// The listing of the source folder's own files: its window, captions and labels,
// the sorted lines with their sizes, the total, the note on excluded files, and
// Cancel during a pause.
#include "engine/SourceFileListing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/Messages.h"
#include "tests/engine/EngineFixture.h"

namespace engine_tests {
namespace {

using engine::ReportLabel;

class ListingHost final : public engine::OperationHost {
 public:
  void ClearSourceFolder() override { ADD_FAILURE() << "the listing checks no folder"; }
  void ShowFileExistenceNote(const std::string&) override { ADD_FAILURE() << "no search"; }
  void RestoreFileExistenceNote() override { ADD_FAILURE() << "no search"; }
  bool ConfirmOperation() override {
    ADD_FAILURE() << "the listing asks nothing";
    return false;
  }
  void EnableReportScreenButton() override { ++reportScreenEnabled; }

  int reportScreenEnabled = 0;
};

class SourceFileListingTest : public EngineTest {
 protected:
  void List(std::int32_t n) {
    engine::OperationContext ctx = Context();
    engine::ListSourceFiles(ctx, listingHost, n);
  }
  std::string T(int n) const { return texts.GetText(n); }
  // "Files in <source>", two line breaks, then the lines.
  std::string Heading() const { return T(msg::kFilesIn) + " " + source + kCrLf + kCrLf; }
  std::string Total(const std::string& size) const {
    return kCrLf + T(msg::kTotalSize) + " " + size;
  }

  ListingHost listingHost;
};

TEST_F(SourceFileListingTest, OneFileWithItsWindowCaptionLabelsAndButtons) {
  tree.File("src/notes.txt", "hello");
  tree.File("src/below/not-listed.txt", "x");
  report.SetReportText("previous report");
  List(1);

  EXPECT_EQ(report.Text(), Heading() + "notes.txt (5 bytes)\r\n" + Total("5 bytes"));
  EXPECT_EQ(report.LabelText(ReportLabel::lblSourceDirpath), source);
  EXPECT_EQ(report.LabelText(ReportLabel::lblTargetDirpath), "1 file");
  EXPECT_EQ(report.LabelHistory(ReportLabel::lblFileHeading), std::vector<std::string>{""});
  // Shown with every button hidden while the folder is read, then Pause alone
  // while the lines are written, then Copy and Close.
  EXPECT_EQ(report.windowCalls, (std::vector<std::string>{
                                    "caption " + T(msg::kFilesInSourceFolder),
                                    "show",
                                    "buttons 0 0 Pause 0 ",
                                    "buttons 0 1 Pause 0 ",
                                    "buttons 1 0  1 " + T(msg::kClose),
                                }));
  EXPECT_EQ(listingHost.reportScreenEnabled, 1);
  EXPECT_TRUE(prompts.Asked().empty());
}

TEST_F(SourceFileListingTest, TheNumberOfFilesIsGroupedInItsCaption) {
  for (int i = 0; i < 1234; ++i) tree.File("src/f" + std::to_string(10000 + i), "");
  const struct {
    std::int32_t n;
    std::string caption;
  } cases[] = {{1, "1 file"}, {2, "2 files"}, {999, "999 files"}, {1234, "1,234 files"}};
  for (const auto& [n, caption] : cases) {
    List(n);
    EXPECT_EQ(report.LabelText(ReportLabel::lblTargetDirpath), caption) << n;
  }
  // Every file of the folder is listed once, whatever was counted.
  const std::string text = report.Text();
  long lines = 0;
  for (std::size_t at = text.find(" (0 bytes)\r\n"); at != std::string::npos;
       at = text.find(" (0 bytes)\r\n", at + 1))
    ++lines;
  EXPECT_EQ(lines, 1234);
}

TEST_F(SourceFileListingTest, LinesAreSortedIgnoringCaseWithNamesAsListed) {
  tree.File("src/b.txt", "bb");
  tree.File("src/C.TXT", "c");
  tree.File("src/a2.txt", "");
  tree.File("src/A.txt", "aaaa");
  tree.File("src/Ébène.doc", "e");
  tree.File("src/eagle.doc", "e");
  List(6);
  EXPECT_EQ(report.Text(), Heading() +
                               "A.txt (4 bytes)\r\n"
                               "a2.txt (0 bytes)\r\n"
                               "b.txt (2 bytes)\r\n"
                               "C.TXT (1 bytes)\r\n"
                               "eagle.doc (1 bytes)\r\n"
                               "Ébène.doc (1 bytes)\r\n" +
                               Total("9 bytes"));
}

TEST_F(SourceFileListingTest, NamesThatDifferOnlyInCaseStandTogether) {
  for (const char* name : {"s", "report", "q", "Report", "REPORT"})
    tree.File(std::string("src/") + name, "1");
  List(5);
  const std::string text = report.Text();
  const std::size_t q = text.find("q (1 bytes)");
  const std::size_t s = text.find("s (1 bytes)");
  ASSERT_NE(q, std::string::npos);
  ASSERT_NE(s, std::string::npos);
  for (const char* name : {"report", "Report", "REPORT"}) {
    const std::size_t at = text.find(std::string("\n") + name + " (1 bytes)");
    EXPECT_TRUE(at > q && at < s) << name;
  }
}

TEST_F(SourceFileListingTest, ATotalAboveOneMebibyteGetsItsMegabytes) {
  tree.SparseFile("src/big.iso", 1500000);
  tree.File("src/small.txt", 100);
  List(2);
  // Each file's own size comes without the megabytes.
  EXPECT_EQ(report.Text(), Heading() +
                               "big.iso (1,500,000 bytes)\r\n"
                               "small.txt (100 bytes)\r\n" +
                               Total("1,500,100 bytes (1.43 Mb)"));

  // One mebibyte exactly is not above it.
  source = tree.Folder("exact") + "/";
  setup.sourceFolder = source;
  tree.SparseFile("exact/one.bin", 1048576);
  List(1);
  EXPECT_EQ(report.Text(), Heading() + "one.bin (1,048,576 bytes)\r\n" + Total("1,048,576 bytes"));
}

TEST_F(SourceFileListingTest, CancelDuringAPauseEndsTheLinesButNotTheTotal) {
  for (const char* name : {"a", "b", "c", "d", "e"}) tree.File(std::string("src/") + name, 1000);
  int outputs = 0;
  report.onOutput = [&] {
    // At the second line the user pauses and then cancels: the pause ends
    // within that Output, and the window's Cancel has set blnStop.
    if (++outputs == 2) run.blnStop = true;
  };
  List(5);
  EXPECT_EQ(outputs, 2);
  EXPECT_EQ(report.Text(),
            Heading() + "a (1,000 bytes)\r\nb (1,000 bytes)\r\n" + Total("5,000 bytes"));
  EXPECT_EQ(report.windowCalls.back(), "buttons 1 0  1 " + T(msg::kClose));
  EXPECT_EQ(listingHost.reportScreenEnabled, 1);
}

TEST_F(SourceFileListingTest, AnEarlierRunsCancelDoesNotEndTheListing) {
  for (const char* name : {"a", "b", "c"}) tree.File(std::string("src/") + name, "x");
  run.blnStop = true;
  List(3);
  EXPECT_EQ(report.Text(),
            Heading() + "a (1 bytes)\r\nb (1 bytes)\r\nc (1 bytes)\r\n" + Total("3 bytes"));
}

TEST_F(SourceFileListingTest, ExcludedSourceFilesAreStillListedWithTheNoteAfterTheTotal) {
  tree.File("src/a.txt", "abc");
  setup.excludeFilesInSourceFolder = setup::CheckBox::Ticked;
  List(1);
  EXPECT_EQ(report.Text(), Heading() + "a.txt (3 bytes)\r\n" + Total("3 bytes") + "\r\n\r\n" +
                               T(msg::kSourceFilesExcluded));
}

TEST_F(SourceFileListingTest, LeavesTheRunStateAlone) {
  tree.File("src/a.txt", "abc");
  run.intOperation = engine::Operation::BackupAllFiles;
  run.blnDisplayingSummary = true;
  run.stats.lngTotalNumFiles = 7;
  run.stats.dblTotalFilesize = 99;
  List(1);
  EXPECT_EQ(run.intOperation, engine::Operation::BackupAllFiles);
  EXPECT_TRUE(run.blnDisplayingSummary);
  EXPECT_EQ(run.stats.lngTotalNumFiles, 7);
  EXPECT_EQ(run.stats.dblTotalFilesize, 99);
}

TEST_F(SourceFileListingTest, NoFilesCountedDoesNothing) {
  tree.File("src/a.txt", "abc");
  report.SetReportText("previous report");
  List(0);
  EXPECT_EQ(report.Text(), "previous report");
  EXPECT_TRUE(report.windowCalls.empty());
  EXPECT_EQ(listingHost.reportScreenEnabled, 0);
}

// The folder may change between the count and the listing: the lines are the
// files found when it is read, never empty lines, and the total is theirs.
TEST_F(SourceFileListingTest, AFolderThatChangedSinceTheCountListsWhatItHolds) {
  tree.File("src/a", "1");
  tree.File("src/b", "22");
  tree.File("src/c", "333");
  List(1);  // counted before two more files came
  EXPECT_EQ(report.LabelText(ReportLabel::lblTargetDirpath), "1 file");
  EXPECT_EQ(report.Text(),
            Heading() + "a (1 bytes)\r\nb (2 bytes)\r\nc (3 bytes)\r\n" + Total("6 bytes"));
  List(9);  // counted before six went
  EXPECT_EQ(report.Text(),
            Heading() + "a (1 bytes)\r\nb (2 bytes)\r\nc (3 bytes)\r\n" + Total("6 bytes"));
}

TEST_F(SourceFileListingTest, AFolderThatCannotBeReadAnyMoreSaysWhy) {
  tree.File("src/a", "1");
  choices.listButtonCaption = T(msg::kListFilesInSource);
  fs.Fail(platform::FsOperation::ListFolder, EACCES);
  prompts.Ok();
  List(1);
  ASSERT_EQ(prompts.Asked().size(), 1u);
  EXPECT_EQ(prompts.Last().text, "Permission denied");
  EXPECT_EQ(prompts.Last().title, T(msg::kListFilesInSource));
  EXPECT_EQ(prompts.Last().icon, platform::Icon::Exclamation);
  EXPECT_EQ(report.Text(), Heading() + Total("0 bytes"));
  EXPECT_EQ(report.windowCalls.back(), "buttons 1 0  1 " + T(msg::kClose));
}

}  // namespace
}  // namespace engine_tests
