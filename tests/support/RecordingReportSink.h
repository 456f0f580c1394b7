// A report sink for engine tests: keeps the report as a string with the plain
// append rule of Output (no growth, no cap, no waits, no yield), records the
// labels, counts the pause calls, keeps the text shown at each repaint and
// records what is asked of the window itself. A hook runs after each Output,
// where the real window yields: there a test acts as the user would.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/ReportSink.h"

namespace testing_support {

class RecordingReportSink final : public engine::ReportSink {
 public:
  void Output(const std::string& strText, bool blnCRLF) override;
  long ReportLength() const override;
  bool ReportEndsWithLineBreak() const override;
  void AppendToReport(const std::string& text) override { text_ += text; }
  void SetReportText(const std::string& text) override { text_ = text; }
  void CutReportTo(long length) override;
  void MoveCaretToEnd() override {}
  void SetLabelText(engine::ReportLabel label, const std::string& text) override;
  std::string LabelText(engine::ReportLabel label) const;
  void SetLabelVisible(engine::ReportLabel label, bool visible) override;
  void WaitWhilePaused() override { ++pauses; }
  void Repaint() override { repainted.push_back(text_); }
  void BringForwardIfVisible() override {}
  // Recorded in windowCalls as "caption <text>", "show" and
  // "buttons <copy> <pause> <pause caption> <cancel> <cancel caption>" (0 or 1).
  void SetCaption(const std::string& caption) override;
  void ShowForNewReport() override;
  void SetReportButtons(bool blnCopyToClipboardVisible, bool blnPauseContinueVisible,
                        const std::string& strPauseContinueCaption, bool blnCancelCloseVisible,
                        const std::string& strCancelCloseCaption) override;

  const std::string& Text() const { return text_; }
  bool LabelVisible(engine::ReportLabel label) const;
  // Every text a label was given, in order.
  const std::vector<std::string>& LabelHistory(engine::ReportLabel label) const;

  int pauses = 0;
  std::vector<std::string> repainted;  // the report text at each repaint of the window
  std::vector<std::string> windowCalls;
  std::function<void()> onOutput;

 private:
  std::string text_;
  std::map<engine::ReportLabel, std::vector<std::string>> labels_;
  std::map<engine::ReportLabel, bool> visible_;
};

}  // namespace testing_support
