// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/report/ReportPause.h"

#include <QAbstractEventDispatcher>
#include <QCheckBox>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QPushButton>

#include "common/text/Text.h"
#include "gui/Texts.h"
#include "gui/report/ProgressLabels.h"
#include "gui/report/ReportButtonRow.h"
#include "gui/report/ReportHost.h"
#include "gui/report/ReportText.h"
#include "gui/widgets/FormRoutines.h"

namespace gui {

ReportPause::ReportPause(QWidget& window, const ReportControls& controls, ReportHost& host,
                         ReportButtonRow& buttons, ReportText& text, ProgressLabels& labels,
                         platform::EventLoop& events)
    : window_(window),
      c_(controls),
      host_(host),
      buttons_(buttons),
      text_(text),
      labels_(labels),
      events_(events) {}

void ReportPause::PauseOrContinue() {
  if (buttons_.PauseButtonPauses()) {
    Pause();
  } else {
    Continue();
  }
}

void ReportPause::Pause() {
  buttons_.Show({.copyToClipboard = !host_.DetailedReportsSuppressed(),
                 .pauseContinue = kContinueCaption,
                 .cancelClose = kCancelCaption});
  if (window_.isVisible()) labels_.Flush();
  if (text::EndsWith(text_.Text(), kCountingNote)) {
    text_.CutTo(text_.Length() - text::Len(kCountingNote));
    c_.txbText->selectAll();
  }
  host_.RunState().blnPaused = true;
  // Continue is pressed here: a message box or the main window may have come
  // over the report meanwhile.
  BringForwardIfVisible(window_);
  labels_.Flush();
  // The walk stays suspended in here; Continue, Cancel, the close box and Quit
  // reach it through the events processed meanwhile.
  while (host_.RunState().blnPaused) {
    events_.ProcessEvents();
    if (host_.RunState().blnPaused) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  labels_.Flush();
}

void ReportPause::Continue() {
  host_.RunState().blnPaused = false;
  buttons_.Show({.pauseContinue = kPauseCaption});
  if (window_.isVisible()) labels_.Flush();
  host_.RunState().blnSuppressDetailedReports =
      CheckValue(c_.chkSuppressDisplayOfReport) == setup::CheckBox::Ticked;
  labels_.Flush();
}

void ReportPause::End() {
  host_.RunState().blnPaused = false;
  // Wakes a pause that waits for events.
  if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
    dispatcher->wakeUp();
}

void ReportPause::CancelOrClose() {
  End();
  if (buttons_.CancelButtonCancels()) {
    host_.RunState().blnStop = true;
    buttons_.ShowCancelled();
  } else {
    window_.hide();
    host_.ReportClosed();
  }
  c_.chkSuppressDisplayOfReport->hide();
}

void BringForwardIfVisible(QWidget& window) {
  if (!window.isVisible()) return;
  window.raise();
  window.activateWindow();
}

}  // namespace gui
