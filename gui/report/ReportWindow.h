// SPDX-License-Identifier: GPL-3.0-or-later
// The report window: progress labels, the report text the walk writes into,
// and the buttons to pause, continue, cancel, close and copy. It knows its
// owner only as a window to place itself by and through a ReportHost.
//
// Its parts: the controls (ReportControls), the text and its cap (ReportText),
// the labels (ProgressLabels), the button row (ReportButtonRow), the layout
// rules (ReportLayout), the wait when the text box is full (FullTextBoxWait),
// the pause (ReportPause), the run's log (ReportRunLog) and the engine's view
// of it all (ReportOutput, the report sink).
#pragma once

#include <QWidget>
#include <ctime>
#include <string>

#include "common/MessageCatalogue.h"
#include "engine/ReportSink.h"
#include "gui/report/FullTextBoxWait.h"
#include "gui/report/ReportButtonRow.h"
#include "gui/report/ReportControls.h"
#include "gui/report/ReportLayout.h"
#include "gui/report/ReportOutput.h"
#include "gui/report/ReportPause.h"
#include "gui/report/ReportRunLog.h"
#include "gui/report/ReportText.h"
#include "platform/EventLoop.h"
#include "platform/FileSystem.h"

namespace gui {

class ProgressLabels;
class ReportHost;

class ReportWindow final : public QWidget {
  Q_OBJECT

 public:
  // A window of its own that lies over owner.
  ReportWindow(QWidget& owner, ReportHost& host, const common::MessageCatalogue& texts,
               platform::EventLoop& events);

  // What the engine writes into and asks of the window during a run.
  engine::ReportSink& Sink() { return output_; }
  void SetReportButtons(const ReportButtons& buttons);
  // Shows the window without making it modal and lays it out.
  void ShowAndActivate();
  // A run starts: its caption, the pause button alone, the first wait of 15 s.
  void BeginRun(const std::string& caption);
  // The run has ended: copy and close, and the operation's caption.
  void EndRun(const std::string& caption);
  // "Display report screen": the last report again, large when it is long.
  void ShowLastReport();
  // Ends a pause from outside the window (Quit during a run).
  void EndPause() { pause_.End(); }
  // A label's latest text, shown or still to be shown.
  std::string LabelText(engine::ReportLabel label) const;
  // The report as the program built it, CR LF line breaks.
  const std::string& ReportText() const { return text_.Text(); }
  // A run starts: from here on its report also goes to a log of its own, named
  // by its start and `word` (engine::OperationWord, engine::kListFilesWord).
  void StartRunLog(platform::FileSystem& fs, const engine::RunLogStart& start) {
    runLog_.Start(fs, start);
  }
  // The run's report is complete and its log closed.
  void FinishRunLog() { runLog_.Finish(); }

 protected:
  // The close box: stops a run and unloads the window with its text (after
  // the wait of a full text box, when it comes during one).
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;
  // Escape closes the window as its Close button does, when no run is going.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ConnectEvents();
  void Form_Load();      // design texts, places and visibility, then the load step
  void Form_Activate();  // the layout step; also runs on activation from the owner
  void Form_Unload();

  ReportHost& host_;
  ReportControls c_;
  gui::ReportText text_;
  ProgressLabels* labels_;
  ReportRunLog runLog_{text_};
  ReportButtonRow* buttons_;
  ReportLayout layout_;
  FullTextBoxWait wait_;
  ReportPause pause_;
  ReportOutput output_;
  bool otherWindowWasActive_ = true;
};

}  // namespace gui
