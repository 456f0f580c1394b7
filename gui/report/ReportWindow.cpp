// SPDX-License-Identifier: GPL-3.0-or-later
// The report window: its controls, its load and unload, its layout rules, the
// phases a run takes it through, Output with its growth and its cap on the
// text box, the buttons, and the run's log.
#include "gui/report/ReportWindow.h"

#include <QAbstractEventDispatcher>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextCursor>
#include <QWindow>
#include <algorithm>

#include "common/LineBreak.h"
#include "common/Messages.h"
#include "common/Utf8.h"
#include "common/text/Text.h"
#include "gui/Texts.h"
#include "gui/report/ProgressLabels.h"
#include "gui/report/ReportHost.h"
#include "gui/report/ReportWindowDesign.h"
#include "gui/widgets/FormRoutines.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/Twips.h"
#include "platform/qt/WidgetText.h"

namespace gui {

namespace {

using platform::TwipsRect;
using namespace report_design;

const QColor kReportBackColour{255, 255, 192};
// From this many characters "Display report screen" shows the large form.
constexpr long kMinSizeForLargeReportScreen = 1001;

int ScreenWidth(const QWidget* window) {
  const QScreen* screen = window->screen();
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  return platform::PixelsToTwips(screen != nullptr ? screen->geometry().width() : 0);
}

// Right-aligned with the text box.
void AlignRightWith(QWidget* control, const QWidget* box) {
  twips::SetLeft(control, twips::Left(box) + twips::Width(box) - twips::Width(control));
}

// The box's selection as plain text with LF line breaks.
QString SelectedText(const QPlainTextEdit* box) {
  QString text = box->textCursor().selectedText();
  text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  text.replace(QChar::LineSeparator, QLatin1Char('\n'));
  return text;
}

using common::kCrLf;

}  // namespace

ReportWindow::ReportWindow(QWidget& owner, ReportHost& host, const common::MessageCatalogue& texts,
                           platform::EventLoop& events, platform::Clock& clock)
    : QWidget(&owner, Qt::Window),
      owner_(owner),
      host_(host),
      texts_(texts),
      events_(events),
      clock_(clock) {
  CreateControls();
  ConnectEvents();
  LoadDesign();
  Form_Load();
}

void ReportWindow::CreateControls() {
  lblSourceDirpath = Named(new QLabel(this), "lblSourceDirpath");
  lblTargetDirpath = Named(new QLabel(this), "lblTargetDirpath");
  lblFileHeading = Named(new QLabel(this), "lblFileHeading");
  lblFileName = Named(new QLabel(this), "lblFileName");
  txbText = Named(new QPlainTextEdit(this), "txbText");
  text_ = gui::ReportText(txbText);
  // Read-only keeps the box and the report in step; selecting still works.
  txbText->setReadOnly(true);
  txbText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  txbText->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  txbText->setFont(platform::FontByName(txbText->font(), "Courier New"));
  QPalette white = txbText->palette();
  white.setColor(QPalette::Base, Qt::white);
  txbText->setPalette(white);
  lblBytesCopied = Named(new QLabel(this), "lblBytesCopied");
  lblFreeSpace = Named(new QLabel(this), "lblFreeSpace");
  lblFreeSpace->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lblTimeLeft = Named(new QLabel(this), "lblTimeLeft");
  cmdCopyToClipboard = Named(new QPushButton(this), "cmdCopyToClipboard");
  cmdPauseContinue = Named(new QPushButton(this), "cmdPauseContinue");
  cmdCancelClose = Named(new QPushButton(this), "cmdCancelClose");
  for (QPushButton* button : {cmdCopyToClipboard, cmdPauseContinue, cmdCancelClose})
    button->setAutoDefault(false);
  chkSuppressDisplayOfReport = Named(new QCheckBox(this), "chkSuppressDisplayOfReport");
  labels_ = new ProgressLabels(this, {lblSourceDirpath, lblTargetDirpath, lblFileHeading,
                                      lblFileName, lblBytesCopied, lblFreeSpace, lblTimeLeft});
}

void ReportWindow::ConnectEvents() {
  connect(cmdPauseContinue, &QPushButton::clicked, this, [this] { cmdPauseContinue_Click(); });
  connect(cmdCancelClose, &QPushButton::clicked, this, &ReportWindow::cmdCancelClose_Click);
  connect(cmdCopyToClipboard, &QPushButton::clicked, this, &ReportWindow::cmdCopyToClipboard_Click);
  connect(chkSuppressDisplayOfReport, &QCheckBox::clicked, this,
          &ReportWindow::chkSuppressDisplayOfReport_Click);
  txbText->viewport()->installEventFilter(this);
  // The layout step runs when the window is activated coming from the owner,
  // not on a return from a message box or from another program.
  connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focused) {
    if (focused != nullptr && focused == owner_.windowHandle()) otherWindowWasActive_ = true;
  });
}

void ReportWindow::LoadDesign() {
  for (const report_design::Place& place : report_design::kPlaces) {
    QWidget* control = findChild<QWidget*>(QString::fromLatin1(place.control));
    control->setGeometry(TwipsRect(place.left, place.top, place.width, place.height));
    control->show();
  }
  resize(platform::TwipsToPixels(report_design::kWidth),
         platform::TwipsToPixels(report_design::kHeight));
  labels_->Clear();
  SetLabelText(engine::ReportLabel::lblSourceDirpath, "");
  SetLabelText(engine::ReportLabel::lblTargetDirpath, "");
  SetLabelText(engine::ReportLabel::lblFileHeading, kFileNowBeingCopied);
  SetLabelText(engine::ReportLabel::lblFileName, "");
  text_.ReplaceShown("");
  cmdCopyToClipboard->setText(WidgetText(kCopySelectedTextCaption));
  SetPauseCaption(kContinueCaption);
  SetCancelCaption(kCancelCaption);
  chkSuppressDisplayOfReport->setText(WidgetText(kSuppressDisplayOfReportCaption));
}

void ReportWindow::Form_Load() {
  SetLabelText(engine::ReportLabel::lblFreeSpace, "");
  SetLabelText(engine::ReportLabel::lblBytesCopied, "");
  labels_->Flush();
  SetFontName(this, "Arial");
  SetBackColors(this, kReportBackColour);
  fullBoxWaitSeconds_ = 15;
  SetCheckValue(chkSuppressDisplayOfReport, setup::CheckBox::Clear);
}

void ReportWindow::Form_Unload() {
  EndPause();
  host_.RunState().blnStop = true;
  // The window goes with its text; the next use finds it as freshly loaded.
  // The run's log keeps all of it.
  host_.RunState().blnReportBufferFull = false;
  emptied_ = true;
  LoadDesign();
  Form_Load();
}

void ReportWindow::closeEvent(QCloseEvent* event) {
  Form_Unload();
  event->accept();
}

bool ReportWindow::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && otherWindowWasActive_) Form_Activate();
  return QWidget::event(event);
}

bool ReportWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == txbText->viewport() && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
    txbText_MouseUp();
  return QWidget::eventFilter(watched, event);
}

void ReportWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && !cancelButtonCancels_ && cmdCancelClose->isVisible()) {
    cmdCancelClose_Click();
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
  RestoreIfMinimised(this);
  const int left = twips::Left(&owner_) - kOwnerOverhang;
  twips::SetLeft(this, left <= 0 ? kScreenMargin : left);
  const int width = twips::Width(&owner_) + 2 * kOwnerOverhang;
  const int screenWidth = ScreenWidth(this);
  twips::SetWidth(this, width > screenWidth ? screenWidth - kScreenMargin : width);
  twips::SetWidth(txbText, twips::Width(this) - 2 * twips::Left(txbText) - kTextBoxRightMargin);

  if (text_.Length() <= kMaxSizeForSmallReportWindow) {
    const ReportHost::Anchors anchors = host_.SmallFormAnchors();
    if (host_.ListingRuns()) {
      ResizeForm(anchors.listButtonTop + kBelowListButton, kSmallHeight);
    } else {
      ResizeForm(anchors.targetBoxTop + kBelowTargetBox, kSmallHeight);
    }
  }
  AlignRightWith(cmdCancelClose, txbText);
  lblBytesCopied->hide();
  lblFreeSpace->hide();
  AlignRightWith(lblFreeSpace, txbText);
  PlaceButtonRow();
  FocusIfPossible(cmdPauseContinue);
  chkSuppressDisplayOfReport->hide();
  twips::SetWidth(lblSourceDirpath, twips::Width(this) - kLabelRightMargin);
  twips::SetWidth(lblTargetDirpath, twips::Width(this) - kLabelRightMargin);
  twips::SetWidth(lblFileName,
                  twips::Width(this) - kFileNameRightMargin - twips::Left(lblFileName));
  Repaint();
}

void ReportWindow::ResizeForm(int topTwips, int heightTwips) {
  twips::SetTop(this, twips::Top(&owner_) + topTwips);
  twips::SetHeight(this, heightTwips);
  twips::SetHeight(txbText, heightTwips - twips::Top(txbText) - kBelowTextBox);
  const int belowText = twips::Top(txbText) + twips::Height(txbText) + kRowGap;
  twips::SetTop(lblBytesCopied, belowText);
  twips::SetTop(lblFreeSpace, belowText);
  twips::SetTop(lblTimeLeft, belowText + twips::Height(lblBytesCopied));
  twips::SetLeft(cmdPauseContinue, (twips::Width(this) - twips::Width(cmdPauseContinue)) / 2);
  twips::SetLeft(chkSuppressDisplayOfReport,
                 twips::Left(cmdPauseContinue) + twips::Width(cmdPauseContinue) + kRowGap);
  twips::SetTop(chkSuppressDisplayOfReport, twips::Top(cmdPauseContinue));
}

void ReportWindow::PlaceButtonRow() {
  const int row = twips::Top(lblTimeLeft) + twips::Height(lblTimeLeft) + kRowGap;
  for (QWidget* button : {cmdCopyToClipboard, cmdPauseContinue, cmdCancelClose})
    twips::SetTop(button, row);
  twips::SetLeft(chkSuppressDisplayOfReport,
                 twips::Left(cmdPauseContinue) + twips::Width(cmdPauseContinue) + kRowGap);
  twips::SetTop(chkSuppressDisplayOfReport, row);
}

void ReportWindow::SetPauseCaption(const std::string& caption) {
  cmdPauseContinue->setText(WidgetText(caption));
  pauseButtonPauses_ = caption == kPauseCaption;
}

void ReportWindow::SetCancelCaption(const std::string& caption) {
  cmdCancelClose->setText(WidgetText(caption));
  cancelButtonCancels_ = caption == kCancelCaption;
}

void ReportWindow::SetReportButtons(const ReportButtons& buttons) {
  if (buttons.copyToClipboard) {
    cmdCopyToClipboard->setText(WidgetText(kCopyToClipboardCaption));
    twips::SetWidth(cmdCopyToClipboard, kCopyWidth);
  }
  cmdCopyToClipboard->setVisible(buttons.copyToClipboard);

  if (buttons.pauseContinue) {
    SetPauseCaption(*buttons.pauseContinue);
    twips::SetLeft(cmdPauseContinue, (twips::Width(this) - twips::Width(cmdPauseContinue)) / 2);
  }
  cmdPauseContinue->setVisible(buttons.pauseContinue.has_value());
  chkSuppressDisplayOfReport->setVisible(buttons.pauseContinue == kContinueCaption &&
                                         engine::IsBackup(host_.RunState().intOperation));

  if (buttons.cancelClose) {
    SetCancelCaption(*buttons.cancelClose);
    twips::SetWidth(cmdCancelClose, cancelButtonCancels_ ? kCancelWidth : kCloseWidth);
    AlignRightWith(cmdCancelClose, txbText);
  }
  cmdCancelClose->setVisible(buttons.cancelClose.has_value());

  PlaceButtonRow();
  if (!cmdCopyToClipboard->isHidden()) cmdCopyToClipboard->setEnabled(text_.Length() > 0);
  if (isVisible()) Repaint();
}

void ReportWindow::SetReportButtons(bool blnCopyToClipboardVisible, bool blnPauseContinueVisible,
                                    const std::string& strPauseContinueCaption,
                                    bool blnCancelCloseVisible,
                                    const std::string& strCancelCloseCaption) {
  ReportButtons buttons{.copyToClipboard = blnCopyToClipboardVisible};
  if (blnPauseContinueVisible) buttons.pauseContinue = strPauseContinueCaption;
  if (blnCancelCloseVisible) buttons.cancelClose = strCancelCloseCaption;
  SetReportButtons(buttons);
}

void ReportWindow::SetCaption(const std::string& caption) {
  setWindowTitle(WidgetText(caption));
}

void ReportWindow::ShowForNewReport() {
  fullBoxWaitSeconds_ = 15;
  ShowAndActivate();
}

void ReportWindow::BeginRun(const std::string& caption) {
  SetCaption(caption);
  SetReportButtons({.pauseContinue = GetText(msg::kPause)});
  fullBoxWaitSeconds_ = 15;
  SetCheckValue(chkSuppressDisplayOfReport, setup::CheckBox::Clear);
}

void ReportWindow::EndRun(const std::string& caption) {
  SetReportButtons({.copyToClipboard = true, .cancelClose = GetText(msg::kClose)});
  SetCaption(caption);
}

void ReportWindow::ShowLastReport() {
  SetCancelCaption(GetText(msg::kClose));
  cmdCancelClose->show();
  cmdPauseContinue->hide();
  cmdCopyToClipboard->setText(WidgetText(GetText(msg::kCopyToClipboard)));
  cmdCopyToClipboard->show();
  if (!host_.DetailedReportsSuppressed() && text_.Length() >= kMinSizeForLargeReportScreen) {
    ResizeForm(kLargeTop, twips::Height(&owner_) - kLargeShorter);
    PlaceButtonRow();
  }
  ShowAndActivate();
  QTextCursor start = txbText->textCursor();
  start.setPosition(0);
  txbText->setTextCursor(start);
  Repaint();
  BringForwardIfVisible();
}

void ReportWindow::cmdPauseContinue_Click() {
  if (pauseButtonPauses_) {
    SetReportButtons({.copyToClipboard = !host_.DetailedReportsSuppressed(),
                      .pauseContinue = kContinueCaption,
                      .cancelClose = kCancelCaption});
    if (text::EndsWith(text_.Text(), kCountingNote)) {
      CutReportTo(text_.Length() - text::Len(kCountingNote));
      txbText->selectAll();
    }
    PauseUntilContinued();
    Repaint();
    return;
  }
  host_.RunState().blnPaused = false;
  SetReportButtons({.pauseContinue = kPauseCaption});
  host_.RunState().blnSuppressDetailedReports =
      CheckValue(chkSuppressDisplayOfReport) == setup::CheckBox::Ticked;
  Repaint();
}

void ReportWindow::PauseUntilContinued() {
  host_.RunState().blnPaused = true;
  // Continue is pressed here: a message box or the main window may have come
  // over the report meanwhile.
  BringForwardIfVisible();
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
    SetCancelCaption(kCloseCaption);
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
  if (text_.Length() > 0) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    const bool selection = txbText->textCursor().hasSelection();
    clipboard->setText(selection ? SelectedText(txbText) : WidgetText(text_.Text()));
    cmdCopyToClipboard->setText(WidgetText(GetText(msg::kCopyToClipboard)));
    twips::SetWidth(cmdCopyToClipboard, kCopyAgainWidth);
  }
  FocusIfPossible(cmdCancelClose);
}

void ReportWindow::txbText_MouseUp() {
  if (!cmdCopyToClipboard->isEnabled()) return;
  if (txbText->textCursor().hasSelection()) {
    twips::SetWidth(cmdCopyToClipboard, kCopySelectionWidth);
    cmdCopyToClipboard->setText(WidgetText(GetText(msg::kCopySelectionToClipboard)));
  } else {
    cmdCopyToClipboard->setText(WidgetText(GetText(msg::kCopyToClipboard)));
    twips::SetWidth(cmdCopyToClipboard, kCopyAgainWidth);
  }
}

void ReportWindow::Output(const std::string& text, bool lineBreak) {
  // The log takes every piece, also one that a full text box drops.
  text_.Log(text);
  if (lineBreak) text_.Log(kCrLf);
  RestoreIfMinimised(this);
  RestoreIfMinimised(&owner_);
  if (text_.Length() > kMaxSizeForSmallReportWindow && !host_.DetailedReportsSuppressed()) {
    ResizeForm(kLargeTop, twips::Height(&owner_) - kLargeShorter);
    PlaceButtonRow();
  }
  // Tested before appending: the text may pass the cap by one piece.
  if (text_.PastCap()) host_.RunState().blnReportBufferFull = true;
  if (host_.RunState().blnReportBufferFull) {
    EmptyFullTextBox();
    return;
  }
  if (!lineBreak) {
    text_.AppendShown(text);
  } else {
    text_.AppendShown(text + kCrLf);
    MoveCaretToEnd();
    txbText->viewport()->update();
  }
  events_.ProcessEvents();
}

void ReportWindow::EmptyFullTextBox() {
  if (host_.RunState().blnDisplayingSummary) text_.Snip();
  text_.AppendShown(std::string(kCrLf) + kCrLf + kTextBoxFull + kCrLf +
                    TextBoxEmptiedAfter(fullBoxWaitSeconds_));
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
  text_.ReplaceShown("");
  emptied_ = true;
  host_.RunState().blnReportBufferFull = false;
  Repaint();
  events_.ProcessEvents();
  show();
}

void ReportWindow::AppendToReport(const std::string& text) {
  text_.Append(text);
}

void ReportWindow::SetReportText(const std::string& text) {
  text_.Replace(text);
}

void ReportWindow::CutReportTo(long length) {
  text_.CutTo(length);
}

void ReportWindow::MoveCaretToEnd() {
  text_.MoveCaretToEnd();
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

void ReportWindow::StartRunLog(platform::FileSystem& fs, const engine::RunLogStart& start) {
  emptied_ = false;
  // Without a log the run goes on as the window alone would run it.
  text_.Follow(runLog_.Start(fs, start));
}

void ReportWindow::FinishRunLog() {
  const bool whole = runLog_.Finish();
  text_.Follow(nullptr);
  if (!emptied_ || !whole) return;
  if (text_.Length() > 0 && !text_.EndsWithLineBreak()) text_.AppendShown(common::kCrLf);
  text_.AppendShown(engine::FullReportNotice(runLog_.Path()));
  text_.MoveCaretToEnd();
}

}  // namespace gui
