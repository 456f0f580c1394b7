// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/report/ReportRunLog.h"

#include <vector>

namespace gui {

engine::ReportTranscript* ReportRunLog::Start(platform::FileSystem& fs,
                                              const engine::RunLogStart& start) {
  transcript_.reset();
  const std::string folder = engine::RunLogFolder();
  platform::FsError error;
  if (folder.empty() || !log_.Open(fs, folder, start, error)) return nullptr;
  transcript_ =
      std::make_unique<engine::ReportTranscript>(std::vector<engine::ReportLines*>{&log_});
  return transcript_.get();
}

bool ReportRunLog::Finish() {
  if (transcript_ == nullptr) return false;
  transcript_->Finish();
  transcript_.reset();
  // A log that a line could not reach (a full disk) does not hold the whole report.
  const bool whole = log_.IsOpen();
  log_.Close();
  return whole;
}

}  // namespace gui
