// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/report/FullTextBoxWait.h"

#include <QWidget>
#include <string>

#include "common/LineBreak.h"
#include "gui/Texts.h"
#include "gui/report/ProgressLabels.h"
#include "gui/report/ReportButtonRow.h"
#include "gui/report/ReportHost.h"
#include "gui/report/ReportRunLog.h"
#include "gui/report/ReportText.h"

namespace gui {

using common::kCrLf;

FullTextBoxWait::FullTextBoxWait(QWidget& window, const ReportControls& controls, ReportHost& host,
                                 ReportText& text, ProgressLabels& labels, ReportButtonRow& buttons,
                                 ReportRunLog& runLog, platform::EventLoop& events)
    : window_(window),
      c_(controls),
      host_(host),
      text_(text),
      labels_(labels),
      buttons_(buttons),
      runLog_(runLog),
      events_(events) {}

void FullTextBoxWait::EmptyFullTextBox() {
  if (host_.RunState().blnDisplayingSummary) text_.Snip();
  text_.AppendShown(std::string(kCrLf) + kCrLf + kTextBoxFull + kCrLf +
                    TextBoxEmptiedAfter(waitSeconds_));
  text_.MoveCaretToEnd();
  // Whatever the phase, the buttons are back as they were after the wait.
  const ReportButtonRow::Held held = buttons_.HoldForWait();
  labels_.Flush();
  window_.repaint();
  events_.ProcessEvents();
  waiting_ = true;
  events_.Wait(waitSeconds_ * 1000);
  waiting_ = false;
  waitSeconds_ = waitSeconds_ == 15 ? 10 : 5;
  buttons_.Release(held);
  text_.ReplaceShown("");
  runLog_.MarkEmptied();
  host_.RunState().blnReportBufferFull = false;
  labels_.Flush();
  events_.ProcessEvents();
  window_.show();
  if (closeAfterwards_) {
    closeAfterwards_ = false;
    window_.close();
  }
}

}  // namespace gui
