// The runner's report sink: the report goes into a transcript that hands each
// line on as it ends, with no cap and nothing cut; the labels feed the
// progress line. There is no window: no pause, no buttons, no caption.
#pragma once

#include <string>

#include "app/cli/ProgressLine.h"
#include "engine/ReportSink.h"
#include "engine/ReportTranscript.h"
#include "platform/EventLoop.h"

namespace cli {

class LineReportSink final : public engine::ReportSink {
 public:
  LineReportSink(engine::ReportTranscript& transcript, platform::EventLoop& events,
                 ProgressLine& progress)
      : transcript_(transcript), events_(events), progress_(progress) {}

  // Appends and yields once, as the report window's Output does: a stop signal
  // reaches a loop that only writes lines.
  void Output(const std::string& strText, bool blnCRLF) override;
  long ReportLength() const override { return transcript_.Length(); }
  bool ReportEndsWithLineBreak() const override { return transcript_.EndsWithLineBreak(); }
  void AppendToReport(const std::string& text) override { transcript_.Append(text); }
  void SetReportText(const std::string& text) override { transcript_.Replace(text); }
  void CutReportTo(long length) override { transcript_.CutBack(transcript_.Length() - length); }
  void MoveCaretToEnd() override {}

  void SetLabelText(engine::ReportLabel label, const std::string& text) override;
  void SetLabelVisible(engine::ReportLabel /*label*/, bool /*visible*/) override {}

  // An unattended run never pauses.
  void WaitWhilePaused() override {}
  void Repaint() override {}
  void BringForwardIfVisible() override {}

 private:
  engine::ReportTranscript& transcript_;
  platform::EventLoop& events_;
  ProgressLine& progress_;
};

}  // namespace cli
