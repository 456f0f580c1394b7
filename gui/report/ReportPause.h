// SPDX-License-Identifier: GPL-3.0-or-later
// The report window's run buttons: Pause, which keeps the walk suspended in a
// loop that processes events until Continue, Cancel, the close box or Quit
// ends it; Continue; and Cancel, which stops the run and then closes.
#pragma once

#include "gui/report/ReportControls.h"
#include "platform/EventLoop.h"

namespace gui {

class ProgressLabels;
class ReportButtonRow;
class ReportHost;
class ReportText;

class ReportPause {
 public:
  ReportPause(QWidget& window, const ReportControls& controls, ReportHost& host,
              ReportButtonRow& buttons, ReportText& text, ProgressLabels& labels,
              platform::EventLoop& events);

  // The pause button: Pause returns once the pause has ended; Continue ends it.
  void PauseOrContinue();
  // The cancel button: cancels a run, or else hides the window.
  void CancelOrClose();
  // Ends a pause from outside the buttons (the close box, Quit during a run).
  void End();

 private:
  void Pause();
  void Continue();

  QWidget& window_;
  const ReportControls& c_;
  ReportHost& host_;
  ReportButtonRow& buttons_;
  ReportText& text_;
  ProgressLabels& labels_;
  platform::EventLoop& events_;
};

// A shown window raised and activated; a hidden one stays hidden.
void BringForwardIfVisible(QWidget& window);

}  // namespace gui
