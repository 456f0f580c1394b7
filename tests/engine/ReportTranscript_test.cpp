// SPDX-License-Identifier: GPL-3.0-or-later
// The transcript that hands the report on a line at a time: which lines go out
// and when, against the report text the engine builds.
#include "engine/ReportTranscript.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "common/Utf8.h"
#include "common/text/Text.h"

namespace {

class CollectedLines final : public engine::ReportLines {
 public:
  void WriteLine(std::string_view line) override { lines.emplace_back(line); }
  std::vector<std::string> lines;
};

using Lines = std::vector<std::string>;

TEST(ReportTranscript, HandsOnEachLineWhenItEnds) {
  CollectedLines out;
  engine::ReportTranscript transcript({&out});
  transcript.Append("    3 files in /src/");
  EXPECT_EQ(out.lines, Lines{});
  transcript.Append("  All copied.\r\n      /src/a New\r\n      /src/b");
  EXPECT_EQ(out.lines, (Lines{"    3 files in /src/  All copied.", "      /src/a New"}));
  // A CR LF split between two appends, and a lone LF, each end a line.
  transcript.Append(" New\r");
  transcript.Append("\nx\ny");
  EXPECT_EQ(out.lines.size(), 4u);
  EXPECT_EQ(out.lines[2], "      /src/b New");
  EXPECT_EQ(out.lines[3], "x");
  transcript.Finish();
  EXPECT_EQ(out.lines.back(), "y");
  transcript.Finish();
  EXPECT_EQ(out.lines.size(), 5u);
}

TEST(ReportTranscript, TextSetWholeWaitsForTheNextAppend) {
  CollectedLines out;
  engine::ReportTranscript transcript({&out});
  transcript.Replace("");
  transcript.Replace("source folder = /home/someone/documents/\r\n");
  // List-folders replaces the header before its first folder line.
  transcript.Replace("Now counting files and folders ...");
  EXPECT_EQ(out.lines, Lines{});
  transcript.Append("\r\n    2 files in /home/someone/documents/\r\n");
  EXPECT_EQ(out.lines, (Lines{"Now counting files and folders ...",
                              "    2 files in /home/someone/documents/"}));
  // Lines handed on stay: a later text set whole replaces only the open line.
  transcript.Append("open");
  transcript.Replace("fresh\r\n");
  transcript.Append("");
  EXPECT_EQ(out.lines.back(), "fresh");
}

TEST(ReportTranscript, LaterOutputsGetOnlyLaterLines) {
  CollectedLines first;
  CollectedLines later;
  engine::ReportTranscript transcript({&first});
  transcript.Append("one\r\n");
  transcript.AddOutput(later);
  transcript.Append("two\r\n");
  EXPECT_EQ(first.lines, (Lines{"one", "two"}));
  EXPECT_EQ(later.lines, Lines{"two"});
}

// Random appends and cuts of the open line, against the report text kept the
// way the report sink keeps it: the lines handed on and the length and ending
// the walk reads must match that text at every step.
TEST(ReportTranscript, MatchesTheReportTextUnderAppendsAndCuts) {
  const std::vector<std::string> pieces = {
      "", "\r\n", "a", "    ", "é", "Counting files ... ", "x\r\ny", "\r\n\r\n", "日本", "  [n]"};
  std::mt19937 random(13);
  for (int round = 0; round < 200; ++round) {
    CollectedLines out;
    engine::ReportTranscript transcript({&out});
    std::string text;
    for (int step = 0; step < 40; ++step) {
      const std::string& piece = pieces[random() % pieces.size()];
      if (random() % 4 == 0) {
        // The walk takes back only what it appended to the open line.
        const std::size_t lineStart =
            text.rfind('\n') == std::string::npos ? 0 : text.rfind('\n') + 1;
        const long open = common::utf8::Count(std::string_view(text).substr(lineStart));
        const long cut = open == 0 ? 0 : static_cast<long>(random() % (open + 1));
        transcript.CutBack(cut);
        text = text::LeftSafe(text, text::Len(text) - cut);
      } else {
        transcript.Append(piece);
        text += piece;
      }
      ASSERT_EQ(transcript.Length(), text::Len(text));
      ASSERT_EQ(transcript.EndsWithLineBreak(), text::EndsWith(text, "\r\n"));
    }
    transcript.Finish();
    std::string joined;
    for (const std::string& line : out.lines) joined += line + "\n";
    std::string expected = text::ReplaceAll(text, "\r\n", "\n");
    if (!expected.empty() && expected.back() != '\n') expected += '\n';
    EXPECT_EQ(joined, expected) << "round " << round;
  }
}

}  // namespace
