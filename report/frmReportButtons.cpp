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

#include "app/frmFormRoutines.h"
#include "app/frmMain.h"
#include "common/StrProc.h"
#include "platform/qt/Twips.h"
#include "platform/qt/WidgetText.h"
#include "report/frmReport.h"

namespace {

// The walk's note while it scans a large folder.
constexpr const char* kCountingNote = "Counting files ... ";

bool CaptionIs(const QPushButton* button, const char* caption) {
  return ProgramText(button->text()) == caption;
}

// The box's selection as plain text with LF line breaks.
QString SelectedText(const QPlainTextEdit* box) {
  QString text = box->textCursor().selectedText();
  text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  text.replace(QChar::LineSeparator, QLatin1Char('\n'));
  return text;
}

}  // namespace

void frmReport::cmdPauseContinue_Click() {
  if (CaptionIs(cmdPauseContinue, kPauseCaption)) {
    SetReportButtons(CheckValue(main_.chkSuppressDetailedReports) != 1, true, kContinueCaption,
                     true, kCancelCaption);
    if (StrProc::EndsWith(text_, kCountingNote)) {
      CutReportTo(length_ - StrProc::Len(kCountingNote));
      txbText->selectAll();
    }
    PauseUntilContinued();
    Repaint();
    return;
  }
  blnPaused = false;
  SetReportButtons(false, true, kPauseCaption, false, "");
  main_.run.blnSuppressDetailedReports = CheckValue(chkSuppressDisplayOfReport) == 1;
  Repaint();
}

void frmReport::PauseUntilContinued() {
  blnPaused = true;
  Repaint();
  // The walk stays suspended in here; Continue, Cancel, the close box and Quit
  // reach it through the events processed meanwhile.
  while (blnPaused) {
    main_.services().events.ProcessEvents();
    if (blnPaused) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
}

void frmReport::EndPause() {
  blnPaused = false;
  // Wakes a pause that waits for events.
  if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
    dispatcher->wakeUp();
}

void frmReport::cmdCancelClose_Click() {
  EndPause();
  if (CaptionIs(cmdCancelClose, kCancelCaption)) {
    main_.run.blnStop = true;
    cmdCancelClose->setText(QStringLiteral("Close"));
    cmdPauseContinue->hide();
  } else {
    hide();
    // A cancelled walk may still be ending: the button waits for the run's end.
    if (!main_.OperationRunning()) main_.cmdReportScreen->setEnabled(true);
  }
  chkSuppressDisplayOfReport->hide();
}

void frmReport::chkSuppressDisplayOfReport_Click() {
  // The value is read at Continue.
  FocusIfPossible(cmdPauseContinue);
}

void frmReport::cmdCopyToClipboard_Click() {
  if (length_ > 0) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    const bool selection = txbText->textCursor().hasSelection();
    clipboard->setText(selection ? SelectedText(txbText) : WidgetText(text_));
    cmdCopyToClipboard->setText(WidgetText(main_.GetText(112)));
    twips::SetWidth(cmdCopyToClipboard, 2115);
  }
  FocusIfPossible(cmdCancelClose);
}

void frmReport::txbText_MouseUp() {
  if (!cmdCopyToClipboard->isEnabled()) return;
  if (txbText->textCursor().hasSelection()) {
    twips::SetWidth(cmdCopyToClipboard, 3165);
    cmdCopyToClipboard->setText(WidgetText(main_.GetText(113)));
  } else {
    cmdCopyToClipboard->setText(WidgetText(main_.GetText(112)));
    twips::SetWidth(cmdCopyToClipboard, 2115);
  }
}
