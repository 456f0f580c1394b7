// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/report/ReportControls.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "gui/report/ReportWindowDesign.h"
#include "gui/widgets/FormRoutines.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/Twips.h"

namespace gui {

namespace {

QPlainTextEdit* CreateTextBox(QWidget* window) {
  QPlainTextEdit* box = Named(new QPlainTextEdit(window), "txbText");
  // Read-only keeps the box and the report in step; selecting still works.
  box->setReadOnly(true);
  box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  box->setFont(platform::FontByName(box->font(), "Courier New"));
  QPalette white = box->palette();
  white.setColor(QPalette::Base, Qt::white);
  box->setPalette(white);
  return box;
}

// A progress label shows its text as it is: a file named "<b>draft" is not
// markup, and the many texts a run sets need no test for markup either.
QLabel* CreateProgressLabel(QWidget* window, const char* name) {
  QLabel* label = Named(new QLabel(window), name);
  label->setTextFormat(Qt::PlainText);
  return label;
}

}  // namespace

ReportControls CreateReportControls(QWidget* window) {
  ReportControls c;
  c.lblSourceDirpath = CreateProgressLabel(window, "lblSourceDirpath");
  c.lblTargetDirpath = CreateProgressLabel(window, "lblTargetDirpath");
  c.lblFileHeading = CreateProgressLabel(window, "lblFileHeading");
  c.lblFileName = CreateProgressLabel(window, "lblFileName");
  c.txbText = CreateTextBox(window);
  c.lblBytesCopied = CreateProgressLabel(window, "lblBytesCopied");
  c.lblFreeSpace = CreateProgressLabel(window, "lblFreeSpace");
  c.lblFreeSpace->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  c.lblTimeLeft = CreateProgressLabel(window, "lblTimeLeft");
  c.cmdCopyToClipboard = Named(new QPushButton(window), "cmdCopyToClipboard");
  c.cmdPauseContinue = Named(new QPushButton(window), "cmdPauseContinue");
  c.cmdCancelClose = Named(new QPushButton(window), "cmdCancelClose");
  for (QPushButton* button : {c.cmdCopyToClipboard, c.cmdPauseContinue, c.cmdCancelClose})
    button->setAutoDefault(false);
  c.chkSuppressDisplayOfReport = Named(new QCheckBox(window), "chkSuppressDisplayOfReport");
  // Tab follows the row as it reads: the check box lies beside the pause button.
  QWidget::setTabOrder(c.txbText, c.cmdCopyToClipboard);
  QWidget::setTabOrder(c.cmdCopyToClipboard, c.cmdPauseContinue);
  QWidget::setTabOrder(c.cmdPauseContinue, c.chkSuppressDisplayOfReport);
  QWidget::setTabOrder(c.chkSuppressDisplayOfReport, c.cmdCancelClose);
  return c;
}

void PlaceByDesign(QWidget* window) {
  for (const report_design::Place& place : report_design::kPlaces) {
    QWidget* control = window->findChild<QWidget*>(QString::fromLatin1(place.control));
    control->setGeometry(platform::TwipsRect(place.left, place.top, place.width, place.height));
    control->show();
  }
  window->resize(platform::TwipsToPixels(report_design::kWidth),
                 platform::TwipsToPixels(report_design::kHeight));
}

}  // namespace gui
