// SPDX-License-Identifier: GPL-3.0-or-later
// What Output does once the report text has passed the text box's cap: the
// notice, a wait of 15 s (10 s the next time, then 5 s each time) and an
// empty text box; the output that met the full box is lost and the run goes on.
//
// The walk stays suspended during the wait, but the window goes on processing
// its events: it paints, its text can be selected, and Copy (shown for the
// wait) puts the report with its notice on the clipboard. The other buttons
// and the close box wait for the wait's end: the run's buttons are disabled,
// and a close box pressed meanwhile closes the window once the wait is over.
#pragma once

#include <cstdint>

#include "gui/report/ReportControls.h"
#include "platform/EventLoop.h"

namespace gui {

class ProgressLabels;
class ReportButtonRow;
class ReportHost;
class ReportRunLog;
class ReportText;

class FullTextBoxWait {
 public:
  FullTextBoxWait(QWidget& window, const ReportControls& controls, ReportHost& host,
                  ReportText& text, ProgressLabels& labels, ReportButtonRow& buttons,
                  ReportRunLog& runLog, platform::EventLoop& events);

  // The first wait is 15 s again: at load and at each run.
  void Restart() { waitSeconds_ = 15; }
  // The notice, the wait, the empty box.
  void EmptyFullTextBox();
  bool Waiting() const { return waiting_; }
  // The close box during the wait: the window closes once it is over.
  void CloseAfterTheWait() { closeAfterwards_ = true; }

 private:
  QWidget& window_;
  const ReportControls& c_;
  ReportHost& host_;
  ReportText& text_;
  ProgressLabels& labels_;
  ReportButtonRow& buttons_;
  ReportRunLog& runLog_;
  platform::EventLoop& events_;
  std::int16_t waitSeconds_ = 15;
  bool waiting_ = false;
  bool closeAfterwards_ = false;
};

}  // namespace gui
