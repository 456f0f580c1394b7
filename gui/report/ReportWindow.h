// SPDX-License-Identifier: GPL-3.0-or-later
// The report window: progress labels, the report text the walk writes into,
// and the buttons to pause, continue, cancel, close and copy. It knows its
// owner only as a window to place itself by and through a ReportHost.
//
// The report text and its cap are a ReportText (gui/report/ReportText.h).
//
// During a run the whole report also goes to the run's log, as the engine
// writes it into the window: the window's own emptying of a full text box, its
// "[snip]" and the close box take nothing from the log. (The line break that
// the walk adds to an emptied text box, which does not end with one, is in the
// log too.)
#pragma once

#include <QWidget>
#include <cstdint>
#include <ctime>
#include <memory>
#include <optional>
#include <string>

#include "common/MessageCatalogue.h"
#include "engine/ReportSink.h"
#include "engine/RunLog.h"
#include "gui/report/ReportRunLog.h"
#include "gui/report/ReportText.h"
#include "platform/Clock.h"
#include "platform/EventLoop.h"
#include "platform/FileSystem.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace gui {

class ProgressLabels;
class ReportHost;

// The three buttons below the report: each shown with its caption, or hidden.
struct ReportButtons {
  bool copyToClipboard = false;
  std::optional<std::string> pauseContinue{};
  std::optional<std::string> cancelClose{};
};

class ReportWindow final : public QWidget, public engine::ReportSink {
  Q_OBJECT

 public:
  // A window of its own that lies over owner.
  ReportWindow(QWidget& owner, ReportHost& host, const common::MessageCatalogue& texts,
               platform::EventLoop& events, platform::Clock& clock);

  void SetReportButtons(const ReportButtons& buttons);
  // The same as the engine's source file listing gives it: each button shown
  // with its caption, or hidden.
  void SetReportButtons(bool blnCopyToClipboardVisible, bool blnPauseContinueVisible,
                        const std::string& strPauseContinueCaption, bool blnCancelCloseVisible,
                        const std::string& strCancelCloseCaption) override;
  void SetCaption(const std::string& caption) override;
  // A report that is not an operation's (the source file listing) starts: the
  // first wait of 15 s, and the window shown and laid out.
  void ShowForNewReport() override;
  // Shows the window without making it modal and lays it out.
  void ShowAndActivate();
  // A run starts: its caption, the pause button alone, the first wait of 15 s.
  void BeginRun(const std::string& caption);
  // The run has ended: copy and close, and the operation's caption.
  void EndRun(const std::string& caption);
  // "Display report screen": the last report again, large when it is long.
  void ShowLastReport();

  void WaitWhilePaused() override { cmdPauseContinue_Click(); }
  // Ends a pause from outside the window (Quit during a run).
  void EndPause();

  void Output(const std::string& text, bool lineBreak) override;
  long ReportLength() const override { return text_.Length(); }
  bool ReportEndsWithLineBreak() const override { return text_.EndsWithLineBreak(); }
  void AppendToReport(const std::string& text) override;
  void SetReportText(const std::string& text) override;
  void CutReportTo(long length) override;
  void MoveCaretToEnd() override;
  void SetLabelText(engine::ReportLabel label, const std::string& text) override;
  std::string LabelText(engine::ReportLabel label) const;
  void SetLabelVisible(engine::ReportLabel label, bool visible) override;
  void Repaint() override;
  void BringForwardIfVisible() override;
  // The report as the program built it, CR LF line breaks.
  const std::string& ReportText() const { return text_.Text(); }

  // A run starts: from here on its report also goes to a log of its own, named
  // by its start and `word` (engine::OperationWord, engine::kListFilesWord). A
  // log that cannot be made leaves the run without one.
  void StartRunLog(platform::FileSystem& fs, const engine::RunLogStart& start);
  // The run's report is complete and its log closed. When the text box lost
  // part of the report, the text ends with a line that names the log.
  void FinishRunLog();

 protected:
  // The close box: stops a run and unloads the window with its text.
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Escape closes the window as its Close button does, when no run is going.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void CreateControls();
  void LoadDesign();  // design texts, places and visibility
  void ConnectEvents();
  void Form_Load();
  void Form_Activate();  // the layout step; also runs on activation from the owner
  void Form_Unload();
  void ResizeForm(int topTwips, int heightTwips);
  void PlaceButtonRow();  // the buttons and the check box in their row below the text
  // The two buttons whose caption tells what a press does.
  void SetPauseCaption(const std::string& caption);
  void SetCancelCaption(const std::string& caption);
  void cmdPauseContinue_Click();
  void cmdCancelClose_Click();
  void chkSuppressDisplayOfReport_Click();
  void cmdCopyToClipboard_Click();
  void txbText_MouseUp();
  // Output when the text has passed the cap: the notice, the wait, an empty box.
  void EmptyFullTextBox();
  void PauseUntilContinued();
  std::string GetText(int number) const { return texts_.GetText(number); }

  // Up to this many characters the window keeps its small form.
  static constexpr long kMaxSizeForSmallReportWindow = 500;

  QWidget& owner_;
  ReportHost& host_;
  const common::MessageCatalogue& texts_;
  platform::EventLoop& events_;
  platform::Clock& clock_;

  // The wait when the text box is full: 15 s at load and at each run, then 10, then 5.
  std::int16_t fullBoxWaitSeconds_ = 15;
  bool pauseButtonPauses_ = false;   // its caption is "Pause", not "Continue"
  bool cancelButtonCancels_ = true;  // its caption is "Cancel operation", not a close
  ProgressLabels* labels_ = nullptr;
  bool otherWindowWasActive_ = true;
  ReportRunLog runLog_;
  bool emptied_ = false;  // the text box lost part of this run's report

  QLabel* lblSourceDirpath = nullptr;
  QLabel* lblTargetDirpath = nullptr;
  QLabel* lblFileHeading = nullptr;  // "File now being copied: "
  QLabel* lblFileName = nullptr;
  QPlainTextEdit* txbText = nullptr;
  gui::ReportText text_{nullptr};  // over txbText once it is made
  QLabel* lblBytesCopied = nullptr;
  QLabel* lblFreeSpace = nullptr;
  QLabel* lblTimeLeft = nullptr;
  QPushButton* cmdCopyToClipboard = nullptr;
  QPushButton* cmdPauseContinue = nullptr;
  QPushButton* cmdCancelClose = nullptr;
  QCheckBox* chkSuppressDisplayOfReport = nullptr;
};

}  // namespace gui
