// SPDX-License-Identifier: GPL-3.0-or-later
// A copy of the report as the engine writes it, handed on a line at a time as
// each line ends: to standard output, a report file, the run log. The report
// window's own limits (its cap, the emptied text box) play no part in it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Where the lines of a transcript go.
class ReportLines {
 public:
  virtual ~ReportLines() = default;
  // One line of the report, without its line break.
  virtual void WriteLine(std::string_view line) = 0;
};

// Fed with what the engine does to the report text (the report sink's Output,
// AppendToReport, SetReportText and cuts). Appended text hands on every line it
// ends; a text set whole waits for the next append, so that the header line
// that list-folders replaces before writing anything never goes out. Lines are
// split at LF; the CR of a CR LF is dropped.
class ReportTranscript {
 public:
  ReportTranscript() = default;
  explicit ReportTranscript(std::vector<ReportLines*> outputs) : outputs_(std::move(outputs)) {}

  // Later lines also go to `output`; lines already handed on do not.
  void AddOutput(ReportLines& output) { outputs_.push_back(&output); }

  // Output and AppendToReport: the text is added to the report.
  void Append(std::string_view text);
  // SetReportText: the text not handed on yet is replaced; lines handed on stay.
  void Replace(std::string_view text);
  // Takes the last `codePoints` characters back (a note the walk removes again);
  // lines already handed on are out of its reach.
  void CutBack(long codePoints);
  // The report is complete: hands on what is left, an unended last line included.
  void Finish();

  // The report's length in code points, and whether it ends with CR LF.
  long Length() const;
  bool EndsWithLineBreak() const;

 private:
  void HandOnEndedLines();
  void HandOn(std::string_view line);

  std::vector<ReportLines*> outputs_;
  std::string pending_;         // the report's text after the last line handed on
  long handedOnLength_ = 0;     // code points handed on, line breaks included
  bool endedWithCrLf_ = false;  // the last line handed on ended with CR LF
};

}  // namespace engine
