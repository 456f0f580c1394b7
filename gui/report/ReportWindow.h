// The report window: progress labels, the report text the walk writes into,
// and the buttons to pause, continue, cancel, close and copy.
//
// The report text is kept as the program builds it (UTF-8, CR LF, lengths in
// code points); the text box shows the same text with LF line breaks and is
// kept in step piece by piece, never re-set on each Output.
#pragma once

#include <QElapsedTimer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <string>

#include "engine/ReportSink.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace gui {

class MainWindow;

class ReportWindow final : public QWidget, public engine::ReportSink {
  Q_OBJECT

 public:
  // A window of its own that reads and sets the main window's run state.
  explicit ReportWindow(MainWindow& main);

  // --- Layout and buttons (gui/report/ReportWindow.cpp) ---------------------------------
  void Form_Load();
  void Form_Activate();  // the layout step; also runs on activation from the main window
  void ResizeForm(int intTop, int intHeight);
  void SetReportButtons(bool blnCopyToClipboardVisible, bool blnPauseContinueVisible,
                        const std::string& strPauseContinueCaption, bool blnCancelCloseVisible,
                        const std::string& strCancelCloseCaption);
  void SetReportButtons2();
  // Shows the window without making it modal and lays it out.
  void ShowAndActivate();

  // --- Buttons (gui/report/ReportWindowButtons.cpp) -------------------------------------
  void cmdPauseContinue_Click() override;
  void cmdCancelClose_Click();
  void chkSuppressDisplayOfReport_Click();
  void cmdCopyToClipboard_Click();
  void txbText_MouseUp();
  // Ends a pause from outside the window (Quit during a run).
  void EndPause();

  // --- The report text and the labels (gui/report/ReportWindowOutput.cpp) ----------------
  void Output(const std::string& strText, bool blnCRLF) override;
  long ReportLength() const override { return length_; }
  bool ReportEndsWithLineBreak() const override;
  void AppendToReport(const std::string& text) override;
  void SetReportText(const std::string& text) override;
  void CutReportTo(long length) override;
  void MoveCaretToEnd() override;
  void SetLabelText(engine::ReportLabel label, const std::string& text) override;
  std::string LabelText(engine::ReportLabel label) const override;
  void SetLabelVisible(engine::ReportLabel label, bool visible) override;
  void Repaint() override;
  void BringForwardIfVisible() override;
  // The report as the program built it, CR LF line breaks.
  const std::string& ReportText() const { return text_; }

  // --- State --------------------------------------------------------------------
  // The wait when the text box is full: 15 s at load and at each run, then 10, then 5.
  std::int16_t intPauseInSeconds = 15;
  static inline const char* const kPauseCaption = "Pause";
  static inline const char* const kContinueCaption = "Continue";
  static inline const char* const kCancelCaption = "Cancel operation";

  // --- Controls -----------------------------------------------------------------
  QLabel* lblSourceDirpath = nullptr;
  QLabel* lblTargetDirpath = nullptr;
  QLabel* lblFileHeading = nullptr;
  QLabel* lblFileName = nullptr;
  QPlainTextEdit* txbText = nullptr;
  QLabel* lblBytesCopied = nullptr;
  QLabel* lblFreeSpace = nullptr;
  QPushButton* cmdCopyToClipboard = nullptr;
  QPushButton* cmdPauseContinue = nullptr;
  QPushButton* cmdCancelClose = nullptr;
  QCheckBox* chkSuppressDisplayOfReport = nullptr;

 protected:
  // The close box: stops a run and unloads the window with its text.
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateControls();
  void LoadDesign();  // design texts, places and visibility
  void ConnectEvents();
  void Form_Unload();
  // Output when the text has passed the cap: the notice, the wait, an empty box.
  void EmptyFullTextBox();
  void AppendShown(const std::string& text);  // to the model and the text box
  // The latest label texts reach the widgets at most every kLabelFlushMs.
  void FlushLabels();
  void PauseUntilContinued();
  QLabel* LabelWidget(engine::ReportLabel label) const;
  bool IsBackupOperation() const;

  MainWindow& main_;
  std::string text_;  // the report, CR LF
  long length_ = 0;   // code points of text_
  struct ShownLabel {
    std::string text;
    bool pending = false;
  };
  std::array<ShownLabel, 6> labels_{};
  QElapsedTimer sinceLabelFlush_;
  QTimer* labelFlush_ = nullptr;
  bool otherWindowWasActive_ = true;
};

}  // namespace gui
