// SPDX-License-Identifier: GPL-3.0-or-later
// The report window: its parts made and wired, its load and unload, the
// phases a run takes it through, and the close box and the keys.
#include "gui/report/ReportWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QWindow>

#include "gui/Texts.h"
#include "gui/report/ProgressLabels.h"
#include "gui/report/ReportHost.h"
#include "gui/widgets/FormRoutines.h"

namespace gui {

namespace {

const QColor kReportBackColour{255, 255, 192};
// From this many characters "Display report screen" shows the large form.
constexpr long kMinSizeForLargeReportScreen = 1001;

}  // namespace

ReportWindow::ReportWindow(QWidget& owner, ReportHost& host, const common::MessageCatalogue& texts,
                           platform::EventLoop& events)
    : QWidget(&owner, Qt::Window),
      host_(host),
      c_(CreateReportControls(this)),
      text_(c_.txbText),
      labels_(new ProgressLabels(
          this, {c_.lblSourceDirpath, c_.lblTargetDirpath, c_.lblFileHeading, c_.lblFileName,
                 c_.lblBytesCopied, c_.lblFreeSpace, c_.lblTimeLeft})),
      buttons_(new ReportButtonRow(*this, c_, host, texts, text_)),
      layout_(*this, c_, host, text_, *buttons_),
      wait_(*this, c_, host, text_, *labels_, *buttons_, runLog_, events),
      pause_(*this, c_, host, *buttons_, text_, *labels_, events),
      output_(*this, host, events, {text_, *labels_, layout_, wait_, pause_}) {
  ConnectEvents();
  Form_Load();
}

void ReportWindow::ConnectEvents() {
  connect(c_.cmdPauseContinue, &QPushButton::clicked, this, [this] { pause_.PauseOrContinue(); });
  connect(c_.cmdCancelClose, &QPushButton::clicked, this, [this] { pause_.CancelOrClose(); });
  connect(c_.cmdCopyToClipboard, &QPushButton::clicked, this, [this] { buttons_->CopyReport(); });
  // The value is read at Continue.
  connect(c_.chkSuppressDisplayOfReport, &QCheckBox::clicked, this,
          [this] { FocusIfPossible(c_.cmdPauseContinue); });
  // The layout step runs when the window is activated coming from the owner,
  // not on a return from a message box or from another program.
  connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focused) {
    if (focused != nullptr && focused == parentWidget()->windowHandle())
      otherWindowWasActive_ = true;
  });
}

void ReportWindow::Form_Load() {
  PlaceByDesign(this);
  labels_->Clear();
  labels_->SetText(engine::ReportLabel::lblSourceDirpath, "");
  labels_->SetText(engine::ReportLabel::lblTargetDirpath, "");
  labels_->SetText(engine::ReportLabel::lblFileHeading, kFileNowBeingCopied);
  labels_->SetText(engine::ReportLabel::lblFileName, "");
  text_.ReplaceShown("");
  buttons_->LoadCaptions();
  // The load step proper.
  labels_->SetText(engine::ReportLabel::lblFreeSpace, "");
  labels_->SetText(engine::ReportLabel::lblBytesCopied, "");
  labels_->Flush();
  SetFontName(this, "Arial");
  SetBackColors(this, kReportBackColour);
  wait_.Restart();
  SetCheckValue(c_.chkSuppressDisplayOfReport, setup::CheckBox::Clear);
}

void ReportWindow::Form_Unload() {
  pause_.End();
  host_.RunState().blnStop = true;
  // The window goes with its text; the next use finds it as freshly loaded.
  // The run's log keeps all of it.
  host_.RunState().blnReportBufferFull = false;
  runLog_.MarkEmptied();
  Form_Load();
}

void ReportWindow::closeEvent(QCloseEvent* event) {
  if (wait_.Waiting()) {
    wait_.CloseAfterTheWait();
    event->ignore();
    return;
  }
  Form_Unload();
  event->accept();
}

bool ReportWindow::event(QEvent* event) {
  // Not during a pause: the window comes forward by itself there, and the
  // layout step would take away the check box and the progress labels that
  // the pause offers.
  if (event->type() == QEvent::WindowActivate && otherWindowWasActive_ &&
      !host_.RunState().blnPaused)
    Form_Activate();
  return QWidget::event(event);
}

void ReportWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && !buttons_->CancelButtonCancels() &&
      c_.cmdCancelClose->isVisible() && c_.cmdCancelClose->isEnabled()) {
    pause_.CancelOrClose();
    return;
  }
  QWidget::keyPressEvent(event);
}

void ReportWindow::ShowAndActivate() {
  show();
  raise();
  activateWindow();
  Form_Activate();
}

void ReportWindow::Form_Activate() {
  otherWindowWasActive_ = false;
  layout_.Activate();
  labels_->Flush();
}

void ReportWindow::SetReportButtons(const ReportButtons& buttons) {
  buttons_->Show(buttons);
  if (isVisible()) labels_->Flush();
}

void ReportWindow::BeginRun(const std::string& caption) {
  output_.SetCaption(caption);
  buttons_->ShowRunning();
  if (isVisible()) labels_->Flush();
  wait_.Restart();
  SetCheckValue(c_.chkSuppressDisplayOfReport, setup::CheckBox::Clear);
}

void ReportWindow::EndRun(const std::string& caption) {
  buttons_->ShowEnded();
  if (isVisible()) labels_->Flush();
  output_.SetCaption(caption);
}

void ReportWindow::ShowLastReport() {
  buttons_->ShowForLastReport();
  if (!host_.DetailedReportsSuppressed() && text_.Length() >= kMinSizeForLargeReportScreen)
    layout_.Enlarge();
  ShowAndActivate();
  QTextCursor start = c_.txbText->textCursor();
  start.setPosition(0);
  c_.txbText->setTextCursor(start);
  labels_->Flush();
  BringForwardIfVisible(*this);
}

std::string ReportWindow::LabelText(engine::ReportLabel label) const {
  return labels_->Text(label);
}

}  // namespace gui
