// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/report/FullTextBoxWait.h"

#include <QPushButton>
#include <string>

#include "common/LineBreak.h"
#include "gui/Texts.h"
#include "gui/report/ProgressLabels.h"
#include "gui/report/ReportHost.h"
#include "gui/report/ReportRunLog.h"
#include "gui/report/ReportText.h"

namespace gui {

using common::kCrLf;

FullTextBoxWait::FullTextBoxWait(QWidget& window, const ReportControls& controls, ReportHost& host,
                                 ReportText& text, ProgressLabels& labels, ReportRunLog& runLog,
                                 platform::EventLoop& events, platform::Clock& clock)
    : window_(window),
      c_(controls),
      host_(host),
      text_(text),
      labels_(labels),
      runLog_(runLog),
      events_(events),
      clock_(clock) {}

void FullTextBoxWait::EmptyFullTextBox() {
  if (host_.RunState().blnDisplayingSummary) text_.Snip();
  text_.AppendShown(std::string(kCrLf) + kCrLf + kTextBoxFull + kCrLf +
                    TextBoxEmptiedAfter(waitSeconds_));
  text_.MoveCaretToEnd();
  // Whatever the phase, the pause button is back as it was after the wait.
  const bool pauseWasShown = !c_.cmdPauseContinue->isHidden();
  c_.cmdPauseContinue->hide();
  labels_.Flush();
  // The notice must be on the screen before the thread blocks in the wait.
  window_.repaint();
  events_.ProcessEvents();
  clock_.Sleep(waitSeconds_ * 1000);
  waitSeconds_ = waitSeconds_ == 15 ? 10 : 5;
  c_.cmdPauseContinue->setVisible(pauseWasShown);
  text_.ReplaceShown("");
  runLog_.MarkEmptied();
  host_.RunState().blnReportBufferFull = false;
  labels_.Flush();
  events_.ProcessEvents();
  window_.show();
}

}  // namespace gui
