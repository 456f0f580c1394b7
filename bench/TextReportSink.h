// A report sink without a window: the report text and labels kept in memory,
// with the report window's Output rules (the yield at every call, the cap with
// its notice, "[snip]" and waits), for runs where the report window is not built.
#pragma once

#include <array>
#include <string>

#include "engine/ReportSink.h"
#include "engine/RunState.h"
#include "platform/Clock.h"
#include "platform/EventLoop.h"

namespace bench {

class TextReportSink final : public engine::ReportSink {
 public:
  TextReportSink(const engine::RunState& run, platform::EventLoop& events, platform::Clock& clock)
      : run_(run), events_(events), clock_(clock) {}

  const std::string& Text() const { return text_; }
  // Pauses asked for by the walk; a benchmark continues at once.
  int Pauses() const { return pauses_; }

  void Output(const std::string& strText, bool blnCRLF) override;
  long ReportLength() const override { return length_; }
  bool ReportEndsWithLineBreak() const override;
  void AppendToReport(const std::string& text) override;
  void SetReportText(const std::string& text) override;
  void CutReportTo(long length) override;
  void MoveCaretToEnd() override {}
  void SetLabelText(engine::ReportLabel label, const std::string& text) override;
  std::string LabelText(engine::ReportLabel label) const override;
  void SetLabelVisible(engine::ReportLabel, bool) override {}
  void cmdPauseContinue_Click() override { ++pauses_; }
  void Repaint() override {}
  void BringForwardIfVisible() override {}

 private:
  void WaitWhileFull();

  const engine::RunState& run_;
  platform::EventLoop& events_;
  platform::Clock& clock_;
  std::string text_;
  long length_ = 0;  // code points of text_, kept so no call counts the whole text
  std::array<std::string, 6> labels_{};
  int pauseInSeconds_ = 15;
  int pauses_ = 0;
};

}  // namespace bench
