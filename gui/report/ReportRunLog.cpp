// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/report/ReportRunLog.h"

#include <optional>
#include <utility>
#include <vector>

#include "common/LineBreak.h"
#include "engine/Texts.h"
#include "gui/report/ReportText.h"

namespace gui {

void ReportRunLog::Start(platform::FileSystem& fs, const engine::RunLogStart& start) {
  emptied_ = false;
  notMade_.clear();
  transcript_.reset();
  text_.Follow(nullptr);
  const std::string folder = engine::RunLogFolder();
  platform::FsError error;
  // Without a log the run goes on as the window alone would run it, and its
  // report says why at the end.
  if (folder.empty()) {
    notMade_ = engine::kNoRunLogFolder;
    return;
  }
  if (!log_.Open(fs, folder, start, error)) {
    notMade_ = engine::RunLogNotMade(folder, error.description);
    return;
  }
  transcript_ =
      std::make_unique<engine::ReportTranscript>(std::vector<engine::ReportLines*>{&log_});
  text_.Follow(transcript_.get());
}

void ReportRunLog::Finish() {
  std::string trouble;
  const bool whole = Close(trouble);
  text_.Follow(nullptr);
  const std::string line =
      whole ? (emptied_ ? engine::FullReportNotice(log_.Path()) : "") : trouble;
  if (line.empty()) return;
  if (text_.Length() > 0 && !text_.EndsWithLineBreak()) text_.AppendShown(common::kCrLf);
  text_.AppendShown(line);
  text_.MoveCaretToEnd();
}

bool ReportRunLog::Close(std::string& trouble) {
  trouble = std::move(notMade_);
  notMade_.clear();
  if (transcript_ == nullptr) return false;
  transcript_->Finish();
  transcript_.reset();
  log_.Close();
  // A log that a line or the close could not reach (a full disk) does not hold
  // the whole report, which the report says rather than leave it for a surprise.
  if (const std::optional<platform::FsError>& failure = log_.Failure()) {
    trouble = engine::RunLogNotWritten(log_.Path(), failure->description);
    return false;
  }
  return true;
}

}  // namespace gui
