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

  // A run starts: its log named by its start and `word`. A log that cannot be
  // made leaves the run without one, as the window alone would run it.
  void Start(platform::FileSystem& fs, std::time_t start, const std::string& word);
  // The text box lost part of this run's report.
  void MarkEmptied() { emptied_ = true; }
  // The run's report is complete and its log closed.
  void Finish();

 private:
  // True when the log holds the whole report (no line failed to reach it);
  // false too when there was no log.
  bool Close();

  ReportText& text_;
  engine::RunLog log_;
  std::unique_ptr<engine::ReportTranscript> transcript_;
  bool emptied_ = false;
};

}  // namespace gui
