// The report window's run log: every run's whole report in a file of its own,
// and the line that names it when the text box could not hold the report.
#include <memory>
#include <vector>

#include "common/LineBreak.h"
#include "gui/report/ReportWindow.h"

namespace gui {

void ReportWindow::StartRunLog(platform::FileSystem& fs, std::time_t start,
                               const std::string& word) {
  transcript_.reset();
  emptied_ = false;
  const std::string folder = engine::RunLogFolder();
  platform::FsError error;
  // Without a log the run goes on as the window alone would run it.
  if (folder.empty() || !log_.Open(fs, folder, start, word, error)) return;
  transcript_ =
      std::make_unique<engine::ReportTranscript>(std::vector<engine::ReportLines*>{&log_});
}

void ReportWindow::FinishRunLog() {
  if (transcript_ == nullptr) return;
  transcript_->Finish();
  transcript_.reset();
  // A log that a line could not reach (a full disk) does not hold the whole report.
  const bool whole = log_.IsOpen();
  log_.Close();
  if (!emptied_ || !whole) return;
  if (length_ > 0 && !ReportEndsWithLineBreak()) AppendShown(common::kCrLf);
  AppendShown(engine::FullReportNotice(log_.Path()));
  MoveCaretToEnd();
}

}  // namespace gui
