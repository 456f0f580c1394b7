// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/report/ReportRunLog.h"

#include <vector>

#include "common/LineBreak.h"
#include "gui/report/ReportText.h"

namespace gui {

void ReportRunLog::Start(platform::FileSystem& fs, std::time_t start, const std::string& word) {
  emptied_ = false;
  transcript_.reset();
  text_.Follow(nullptr);
  const std::string folder = engine::RunLogFolder();
  platform::FsError error;
  if (folder.empty() || !log_.Open(fs, folder, start, word, error)) return;
  transcript_ =
      std::make_unique<engine::ReportTranscript>(std::vector<engine::ReportLines*>{&log_});
  text_.Follow(transcript_.get());
}

void ReportRunLog::Finish() {
  const bool whole = Close();
  text_.Follow(nullptr);
  if (!emptied_ || !whole) return;
  if (text_.Length() > 0 && !text_.EndsWithLineBreak()) text_.AppendShown(common::kCrLf);
  text_.AppendShown(engine::FullReportNotice(log_.Path()));
  text_.MoveCaretToEnd();
}

bool ReportRunLog::Close() {
  if (transcript_ == nullptr) return false;
  transcript_->Finish();
  transcript_.reset();
  // A log that a line could not reach (a full disk) does not hold the whole report.
  const bool whole = log_.IsOpen();
  log_.Close();
  return whole;
}

}  // namespace gui
