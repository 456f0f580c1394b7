// The report window's text and progress labels: Output with its growth and its
// cap on the text box, and the direct edits the walk makes.
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <algorithm>

#include "common/LineBreak.h"
#include "common/Utf8.h"
#include "common/text/Text.h"
#include "gui/report/ProgressLabels.h"
#include "gui/report/ReportHost.h"
#include "gui/report/ReportWindow.h"
#include "gui/widgets/FormRoutines.h"
#include "platform/qt/Twips.h"
#include "platform/qt/WidgetText.h"

namespace gui {

namespace {

using common::kCrLf;
// Past this many characters the text box is full.
constexpr long kMaxSizeTextboxContents = 61440;
// The summary makes room for the notice by cutting this much off the report.
constexpr long kSnipLength = 3048;

}  // namespace

void ReportWindow::Output(const std::string& text, bool lineBreak) {
  // The log takes every piece, also one that a full text box drops.
  if (transcript_ != nullptr) {
    transcript_->Append(text);
    if (lineBreak) transcript_->Append(kCrLf);
  }
  RestoreIfMinimised(this);
  RestoreIfMinimised(&owner_);
  if (length_ > kMaxSizeForSmallReportWindow && !host_.DetailedReportsSuppressed()) {
    ResizeForm(850, twips::Height(&owner_) - 1000);
    PlaceButtonRow();
  }
  // Tested before appending: the text may pass the cap by one piece.
  if (length_ > kMaxSizeTextboxContents) host_.RunState().blnReportBufferFull = true;
  if (host_.RunState().blnReportBufferFull) {
    EmptyFullTextBox();
    return;
  }
  if (!lineBreak) {
    AppendShown(text);
  } else {
    AppendShown(text + kCrLf);
    MoveCaretToEnd();
    txbText->viewport()->update();
  }
  events_.ProcessEvents();
}

void ReportWindow::EmptyFullTextBox() {
  if (host_.RunState().blnDisplayingSummary) {
    CutShownTo(length_ > kSnipLength ? length_ - kSnipLength : 0);
    AppendShown("  [snip]");
    MoveCaretToEnd();
    txbText->viewport()->update();
  }
  AppendShown(std::string(kCrLf) + kCrLf + "The textbox is full." + kCrLf + "After " +
              std::to_string(fullBoxWaitSeconds_) +
              " seconds the textbox will be emptied and the report will continue.");
  MoveCaretToEnd();
  // Whatever the phase, the pause button is back as it was after the wait.
  const bool pauseWasShown = !cmdPauseContinue->isHidden();
  cmdPauseContinue->hide();
  labels_->Flush();
  // The notice must be on the screen before the thread blocks in the wait.
  repaint();
  events_.ProcessEvents();
  clock_.Sleep(fullBoxWaitSeconds_ * 1000);
  fullBoxWaitSeconds_ = fullBoxWaitSeconds_ == 15 ? 10 : 5;
  cmdPauseContinue->setVisible(pauseWasShown);
  ReplaceShown("");
  emptied_ = true;
  host_.RunState().blnReportBufferFull = false;
  Repaint();
  events_.ProcessEvents();
  show();
}

bool ReportWindow::ReportEndsWithLineBreak() const {
  return text::EndsWith(text_, kCrLf);
}

void ReportWindow::AppendShown(const std::string& text) {
  text_ += text;
  length_ += common::utf8::Count(text);
  QTextCursor end(txbText->document());
  end.movePosition(QTextCursor::End);
  end.insertText(WidgetText(text));
}

void ReportWindow::AppendToReport(const std::string& text) {
  if (transcript_ != nullptr) transcript_->Append(text);
  AppendShown(text);
}

void ReportWindow::SetReportText(const std::string& text) {
  if (transcript_ != nullptr) transcript_->Replace(text);
  ReplaceShown(text);
}

void ReportWindow::ReplaceShown(const std::string& text) {
  text_ = text;
  length_ = common::utf8::Count(text_);
  txbText->setPlainText(WidgetText(text_));
}

void ReportWindow::CutReportTo(long length) {
  // The same tail comes off the log's text, which may be longer than the
  // window's: it still holds what an emptied text box lost.
  if (transcript_ != nullptr && length < length_)
    transcript_->CutBack(length_ - std::max(0L, length));
  CutShownTo(length);
}

void ReportWindow::CutShownTo(long length) {
  if (length >= length_) return;
  const std::size_t offset = common::utf8::OffsetOf(text_, length < 0 ? 0 : length);
  // The box holds the same text with LF: drop as many of its characters as the
  // cut-off tail shows as.
  const qsizetype shownTail = WidgetText(std::string_view(text_).substr(offset)).size();
  QTextCursor cut(txbText->document());
  cut.movePosition(QTextCursor::End);
  cut.setPosition(std::max<qsizetype>(0, cut.position() - shownTail), QTextCursor::KeepAnchor);
  cut.removeSelectedText();
  text_.resize(offset);
  length_ = common::utf8::Count(text_);
}

void ReportWindow::MoveCaretToEnd() {
  txbText->moveCursor(QTextCursor::End);
}

void ReportWindow::SetLabelText(engine::ReportLabel label, const std::string& text) {
  labels_->SetText(label, text);
}

std::string ReportWindow::LabelText(engine::ReportLabel label) const {
  return labels_->Text(label);
}

void ReportWindow::SetLabelVisible(engine::ReportLabel label, bool visible) {
  labels_->SetVisible(label, visible);
}

void ReportWindow::Repaint() {
  // The labels and the text box schedule their own paints when they change;
  // repainting the whole window here, once per folder, would cost more than the
  // back-up itself on trees of small files.
  labels_->Flush();
}

void ReportWindow::BringForwardIfVisible() {
  if (!isVisible()) return;
  raise();
  activateWindow();
}

}  // namespace gui
