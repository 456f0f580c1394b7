// SPDX-License-Identifier: GPL-3.0-or-later
// The report window's run log: every run's whole report in a file of its own
// (engine::RunLog), fed by a transcript of the engine's edits to the report.
// The window's own emptying of a full text box, its "[snip]" and the close box
// take nothing from the log; when the text box lost part of a run's report, the
// text ends with a line that names the log.
#pragma once

#include <ctime>
#include <memory>
#include <string>

#include "engine/ReportTranscript.h"
#include "engine/RunLog.h"
#include "platform/FileSystem.h"

namespace gui {

class ReportText;

class ReportRunLog {
 public:
  explicit ReportRunLog(ReportText& text) : text_(text) {}

  // A run starts: its log named by its start and word, opened with the setup.
  // A log that cannot be made leaves the run without one; the report's end
  // then says why.
  void Start(platform::FileSystem& fs, const engine::RunLogStart& start);
  // The text box lost part of this run's report.
  void MarkEmptied() { emptied_ = true; }
  // The run's report is complete and its log closed. The report's last line
  // names the log when the text box lost part of the report, or says why the
  // log does not hold the whole of it.
  void Finish();

 private:
  // True when the log holds the whole report (every line and the close reached
  // it). False too when there was no log; `trouble` then says why, and stays
  // empty when no log was started.
  bool Close(std::string& trouble);

  ReportText& text_;
  engine::RunLog log_;
  std::unique_ptr<engine::ReportTranscript> transcript_;
  std::string notMade_;  // why the run's log could not be made
  bool emptied_ = false;
};

}  // namespace gui
