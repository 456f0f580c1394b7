// SPDX-License-Identifier: GPL-3.0-or-later
// The report window as the engine's report sink: Output with the window's
// growth and its cap on the text box, the engine's direct edits to the text,
// the progress labels and the pause.
#pragma once

#include <string>

#include "engine/ReportSink.h"
#include "platform/EventLoop.h"

namespace gui {

class FullTextBoxWait;
class ProgressLabels;
class ReportHost;
class ReportLayout;
class ReportPause;
class ReportText;
class ReportWindow;

class ReportOutput final : public engine::ReportSink {
 public:
  struct Parts {
    ReportText& text;
    ProgressLabels& labels;
    ReportLayout& layout;
    FullTextBoxWait& wait;
    ReportPause& pause;
  };
  ReportOutput(ReportWindow& window, ReportHost& host, platform::EventLoop& events,
               const Parts& parts);

  void Output(const std::string& text, bool lineBreak) override;
  long ReportLength() const override;
  bool ReportEndsWithLineBreak() const override;
  void AppendToReport(const std::string& text) override;
  void SetReportText(const std::string& text) override;
  void CutReportTo(long length) override;
  void MoveCaretToEnd() override;
  void SetLabelText(engine::ReportLabel label, const std::string& text) override;
  void SetLabelVisible(engine::ReportLabel label, bool visible) override;
  void WaitWhilePaused() override;
  void Repaint() override;
  void BringForwardIfVisible() override;
  void SetCaption(const std::string& caption) override;
  // A report that is not an operation's (the source file listing) starts: the
  // first wait of 15 s, and the window shown and laid out.
  void ShowForNewReport() override;
  // The same as the engine's source file listing gives it: each button shown
  // with its caption, or hidden.
  void SetReportButtons(bool blnCopyToClipboardVisible, bool blnPauseContinueVisible,
                        const std::string& strPauseContinueCaption, bool blnCancelCloseVisible,
                        const std::string& strCancelCloseCaption) override;

 private:
  ReportWindow& window_;
  ReportHost& host_;
  platform::EventLoop& events_;
  Parts parts_;
};

}  // namespace gui
