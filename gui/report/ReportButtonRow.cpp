// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/report/ReportButtonRow.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include "common/Messages.h"
#include "engine/OperationDriver.h"
#include "gui/Texts.h"
#include "gui/report/ReportHost.h"
#include "gui/report/ReportText.h"
#include "gui/report/ReportWindowDesign.h"
#include "gui/widgets/FormRoutines.h"
#include "platform/qt/Twips.h"
#include "platform/qt/WidgetText.h"

namespace gui {

namespace {

using namespace report_design;

// Right-aligned with the text box.
void AlignRightWith(QWidget* control, const QWidget* box) {
  twips::SetLeft(control, twips::Left(box) + twips::Width(box) - twips::Width(control));
}

// Each caption of the row underlines a letter of its own, so that no two
// controls shown together share one: Copy, Pause, coNtinue, cAncel, cLose and
// Suppress. A caption without its letter (another language) goes without.
QString WithMnemonic(const std::string& caption, char letter) {
  QString text = WidgetText(caption).replace(QLatin1Char('&'), QLatin1String("&&"));
  const qsizetype at = text.indexOf(QLatin1Char(letter), 0, Qt::CaseInsensitive);
  if (at >= 0) text.insert(at, QLatin1Char('&'));
  return text;
}

// The box's selection as plain text with LF line breaks.
QString SelectedText(const QPlainTextEdit* box) {
  QString text = box->textCursor().selectedText();
  text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  text.replace(QChar::LineSeparator, QLatin1Char('\n'));
  return text;
}

}  // namespace

ReportButtonRow::ReportButtonRow(QWidget& window, const ReportControls& controls, ReportHost& host,
                                 const common::MessageCatalogue& texts, const ReportText& text)
    : QObject(&window), window_(window), c_(controls), host_(host), texts_(texts), text_(text) {
  c_.txbText->viewport()->installEventFilter(this);
}

void ReportButtonRow::LoadCaptions() {
  c_.cmdCopyToClipboard->setText(WithMnemonic(kCopySelectedTextCaption, 'c'));
  SetPauseCaption(kContinueCaption);
  SetCancelCaption(kCancelCaption);
  c_.chkSuppressDisplayOfReport->setText(WithMnemonic(kSuppressDisplayOfReportCaption, 's'));
}

void ReportButtonRow::Show(const ReportButtons& buttons) {
  if (buttons.copyToClipboard) SetCopyCaption(kCopyToClipboardCaption, kCopyWidth);
  c_.cmdCopyToClipboard->setVisible(buttons.copyToClipboard);

  if (buttons.pauseContinue) {
    SetPauseCaption(*buttons.pauseContinue);
    twips::SetLeft(c_.cmdPauseContinue,
                   (twips::Width(&window_) - twips::Width(c_.cmdPauseContinue)) / 2);
  }
  c_.cmdPauseContinue->setVisible(buttons.pauseContinue.has_value());
  c_.chkSuppressDisplayOfReport->setVisible(buttons.pauseContinue == kContinueCaption &&
                                            engine::IsBackup(host_.RunState().intOperation));

  if (buttons.cancelClose) {
    SetCancelCaption(*buttons.cancelClose);
    twips::SetWidth(c_.cmdCancelClose, cancelButtonCancels_ ? kCancelWidth : kCloseWidth);
    AlignRightWith(c_.cmdCancelClose, c_.txbText);
  }
  c_.cmdCancelClose->setVisible(buttons.cancelClose.has_value());

  Place();
  if (!c_.cmdCopyToClipboard->isHidden()) c_.cmdCopyToClipboard->setEnabled(text_.Length() > 0);
}

void ReportButtonRow::ShowRunning() {
  Show({.pauseContinue = texts_.GetText(msg::kPause)});
}

void ReportButtonRow::ShowEnded() {
  Show({.copyToClipboard = true, .cancelClose = texts_.GetText(msg::kClose)});
}

void ReportButtonRow::ShowForLastReport() {
  SetCancelCaption(texts_.GetText(msg::kClose));
  c_.cmdCancelClose->show();
  c_.cmdPauseContinue->hide();
  c_.cmdCopyToClipboard->setText(WithMnemonic(texts_.GetText(msg::kCopyToClipboard), 'c'));
  c_.cmdCopyToClipboard->show();
}

void ReportButtonRow::ShowCancelled() {
  SetCancelCaption(kCloseCaption);
  c_.cmdPauseContinue->hide();
}

void ReportButtonRow::Place() {
  const int row = twips::Top(c_.lblTimeLeft) + twips::Height(c_.lblTimeLeft) + kRowGap;
  for (QWidget* button : {c_.cmdCopyToClipboard, c_.cmdPauseContinue, c_.cmdCancelClose})
    twips::SetTop(button, row);
  twips::SetLeft(c_.chkSuppressDisplayOfReport,
                 twips::Left(c_.cmdPauseContinue) + twips::Width(c_.cmdPauseContinue) + kRowGap);
  twips::SetTop(c_.chkSuppressDisplayOfReport, row);
}

void ReportButtonRow::AlignRight() {
  AlignRightWith(c_.cmdCancelClose, c_.txbText);
  AlignRightWith(c_.lblFreeSpace, c_.txbText);
}

void ReportButtonRow::Centre() {
  twips::SetLeft(c_.cmdPauseContinue,
                 (twips::Width(&window_) - twips::Width(c_.cmdPauseContinue)) / 2);
  twips::SetLeft(c_.chkSuppressDisplayOfReport,
                 twips::Left(c_.cmdPauseContinue) + twips::Width(c_.cmdPauseContinue) + kRowGap);
  twips::SetTop(c_.chkSuppressDisplayOfReport, twips::Top(c_.cmdPauseContinue));
}

ReportButtonRow::Held ReportButtonRow::HoldForWait() {
  const Held held{!c_.cmdCopyToClipboard->isHidden(), c_.cmdCopyToClipboard->isEnabled(),
                  !c_.cmdPauseContinue->isHidden(), c_.cmdCancelClose->isEnabled(),
                  c_.chkSuppressDisplayOfReport->isEnabled()};
  c_.cmdPauseContinue->hide();
  if (!held.copyShown) SetCopyCaption(kCopyToClipboardCaption, kCopyWidth);
  c_.cmdCopyToClipboard->setEnabled(true);
  c_.cmdCopyToClipboard->show();
  c_.cmdCancelClose->setEnabled(false);
  c_.chkSuppressDisplayOfReport->setEnabled(false);
  return held;
}

void ReportButtonRow::Release(const Held& held) {
  c_.cmdCopyToClipboard->setVisible(held.copyShown);
  c_.cmdCopyToClipboard->setEnabled(held.copyEnabled);
  c_.cmdPauseContinue->setVisible(held.pauseShown);
  c_.cmdCancelClose->setEnabled(held.cancelEnabled);
  c_.chkSuppressDisplayOfReport->setEnabled(held.checkBoxEnabled);
}

void ReportButtonRow::CopyReport() {
  if (text_.Length() > 0) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    const bool selection = c_.txbText->textCursor().hasSelection();
    clipboard->setText(selection ? SelectedText(c_.txbText) : WidgetText(text_.Text()));
    SetCopyCaption(texts_.GetText(msg::kCopyToClipboard), kCopyAgainWidth);
  }
  FocusIfPossible(c_.cmdCancelClose);
}

bool ReportButtonRow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == c_.txbText->viewport() && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
    FollowSelection();
  return QObject::eventFilter(watched, event);
}

void ReportButtonRow::FollowSelection() {
  if (!c_.cmdCopyToClipboard->isEnabled()) return;
  if (c_.txbText->textCursor().hasSelection()) {
    SetCopyCaption(texts_.GetText(msg::kCopySelectionToClipboard), kCopySelectionWidth);
  } else {
    SetCopyCaption(texts_.GetText(msg::kCopyToClipboard), kCopyAgainWidth);
  }
}

void ReportButtonRow::SetPauseCaption(const std::string& caption) {
  pauseButtonPauses_ = caption == kPauseCaption;
  c_.cmdPauseContinue->setText(WithMnemonic(caption, pauseButtonPauses_ ? 'p' : 'n'));
}

void ReportButtonRow::SetCancelCaption(const std::string& caption) {
  cancelButtonCancels_ = caption == kCancelCaption;
  c_.cmdCancelClose->setText(WithMnemonic(caption, cancelButtonCancels_ ? 'a' : 'l'));
}

void ReportButtonRow::SetCopyCaption(const std::string& caption, int width) {
  c_.cmdCopyToClipboard->setText(WithMnemonic(caption, 'c'));
  twips::SetWidth(c_.cmdCopyToClipboard, width);
}

}  // namespace gui
