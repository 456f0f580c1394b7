// SPDX-License-Identifier: GPL-3.0-or-later
// What Output does once the report text has passed the text box's cap: the
// notice, a wait of 15 s (10 s the next time, then 5 s each time) and an
// empty text box; the output that met the full box is lost and the run goes on.
#pragma once

#include <cstdint>

#include "gui/report/ReportControls.h"
#include "platform/Clock.h"
#include "platform/EventLoop.h"

namespace gui {

class ProgressLabels;
class ReportHost;
class ReportRunLog;
class ReportText;

class FullTextBoxWait {
 public:
  FullTextBoxWait(QWidget& window, const ReportControls& controls, ReportHost& host,
                  ReportText& text, ProgressLabels& labels, ReportRunLog& runLog,
                  platform::EventLoop& events, platform::Clock& clock);

  // The first wait is 15 s again: at load and at each run.
  void Restart() { waitSeconds_ = 15; }
  // The notice, the wait, the empty box.
  void EmptyFullTextBox();

 private:
  QWidget& window_;
  const ReportControls& c_;
  ReportHost& host_;
  ReportText& text_;
  ProgressLabels& labels_;
  ReportRunLog& runLog_;
  platform::EventLoop& events_;
  platform::Clock& clock_;
  std::int16_t waitSeconds_ = 15;
};

}  // namespace gui
