// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/report/ReportRunLog.h"

#include <optional>
#include <utility>
#include <vector>

#include "engine/Texts.h"

namespace gui {

engine::ReportTranscript* ReportRunLog::Start(platform::FileSystem& fs, std::time_t start,
                                              const std::string& word) {
  transcript_.reset();
  const std::string folder = engine::RunLogFolder();
  platform::FsError error;
  if (folder.empty()) {
    notMade_ = engine::kNoRunLogFolder;
    return nullptr;
  }
  if (!log_.Open(fs, folder, start, word, error)) {
    notMade_ = engine::RunLogNotMade(folder, error.description);
    return nullptr;
  }
  transcript_ =
      std::make_unique<engine::ReportTranscript>(std::vector<engine::ReportLines*>{&log_});
  return transcript_.get();
}

bool ReportRunLog::Finish(std::string& trouble) {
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
