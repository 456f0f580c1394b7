// SPDX-License-Identifier: GPL-3.0-or-later
// The report window's run log: every run's whole report in a file of its own
// (engine::RunLog), fed by a transcript of the engine's edits to the report.
#pragma once

#include <ctime>
#include <memory>
#include <string>

#include "engine/ReportTranscript.h"
#include "engine/RunLog.h"
#include "platform/FileSystem.h"

namespace gui {

class ReportRunLog {
 public:
  // A run starts: its log named by its start and word. The transcript to
  // follow, or nullptr when the log cannot be made and the run goes without.
  engine::ReportTranscript* Start(platform::FileSystem& fs, const engine::RunLogStart& start);
  // The run's report is complete: true when its log holds the whole of it
  // (no line failed to reach it); false too when there was no log.
  bool Finish();
  const std::string& Path() const { return log_.Path(); }

 private:
  engine::RunLog log_;
  std::unique_ptr<engine::ReportTranscript> transcript_;
};

}  // namespace gui
