// The report window's buttons: pause and continue, cancel and close, the copy
// to the clipboard and its caption that follows the selection.
#include <QAbstractEventDispatcher>
#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

#include "common/Messages.h"
#include "common/text/Text.h"
#include "gui/report/ReportHost.h"
#include "gui/report/ReportWindow.h"
#include "gui/widgets/FormRoutines.h"
#include "platform/qt/Twips.h"
#include "platform/qt/WidgetText.h"

namespace gui {

namespace {

// The walk's note while it scans a large folder.
constexpr const char* kCountingNote = "Counting files ... ";

// The box's selection as plain text with LF line breaks.
QString SelectedText(const QPlainTextEdit* box) {
  QString text = box->textCursor().selectedText();
  text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  text.replace(QChar::LineSeparator, QLatin1Char('\n'));
  return text;
}

}  // namespace

void ReportWindow::cmdPauseContinue_Click() {
  if (pauseButtonPauses_) {
    SetReportButtons({.copyToClipboard = !host_.DetailedReportsSuppressed(),
                      .pauseContinue = kContinueCaption,
                      .cancelClose = kCancelCaption});
    if (text::EndsWith(text_, kCountingNote)) {
      CutReportTo(length_ - text::Len(kCountingNote));
      txbText->selectAll();
    }
    PauseUntilContinued();
    Repaint();
    return;
  }
  host_.RunState().blnPaused = false;
  SetReportButtons({.pauseContinue = kPauseCaption});
  host_.RunState().blnSuppressDetailedReports = CheckValue(chkSuppressDisplayOfReport) == 1;
  Repaint();
}

void ReportWindow::PauseUntilContinued() {
  host_.RunState().blnPaused = true;
  Repaint();
  // The walk stays suspended in here; Continue, Cancel, the close box and Quit
  // reach it through the events processed meanwhile.
  while (host_.RunState().blnPaused) {
    events_.ProcessEvents();
    if (host_.RunState().blnPaused) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
}

void ReportWindow::EndPause() {
  host_.RunState().blnPaused = false;
  // Wakes a pause that waits for events.
  if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
    dispatcher->wakeUp();
}

void ReportWindow::cmdCancelClose_Click() {
  EndPause();
  if (cancelButtonCancels_) {
    host_.RunState().blnStop = true;
    SetCancelCaption("Close");
    cmdPauseContinue->hide();
  } else {
    hide();
    host_.ReportClosed();
  }
  chkSuppressDisplayOfReport->hide();
}

void ReportWindow::chkSuppressDisplayOfReport_Click() {
  // The value is read at Continue.
  FocusIfPossible(cmdPauseContinue);
}

void ReportWindow::cmdCopyToClipboard_Click() {
  if (length_ > 0) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    const bool selection = txbText->textCursor().hasSelection();
    clipboard->setText(selection ? SelectedText(txbText) : WidgetText(text_));
    cmdCopyToClipboard->setText(WidgetText(GetText(msg::kCopyToClipboard)));
    twips::SetWidth(cmdCopyToClipboard, 2115);
  }
  FocusIfPossible(cmdCancelClose);
}

void ReportWindow::txbText_MouseUp() {
  if (!cmdCopyToClipboard->isEnabled()) return;
  if (txbText->textCursor().hasSelection()) {
    twips::SetWidth(cmdCopyToClipboard, 3165);
    cmdCopyToClipboard->setText(WidgetText(GetText(msg::kCopySelectionToClipboard)));
  } else {
    cmdCopyToClipboard->setText(WidgetText(GetText(msg::kCopyToClipboard)));
    twips::SetWidth(cmdCopyToClipboard, 2115);
  }
}

}  // namespace gui
