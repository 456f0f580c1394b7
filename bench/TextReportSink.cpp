#include "bench/TextReportSink.h"

#include "common/Utf8.h"

namespace bench {

namespace {

constexpr long kMaxTextLength = 61440;
constexpr long kSnipLength = 3048;

}  // namespace

void TextReportSink::Output(const std::string& strText, bool blnCRLF) {
  if (length_ > kMaxTextLength) blnReportBufferFull = true;
  if (!blnReportBufferFull) {
    AppendToReport(blnCRLF ? strText + "\r\n" : strText);
    events_.ProcessEvents();
    return;
  }
  WaitWhileFull();
}

// The output that met the full buffer is dropped; after the notice and the wait
// the report starts afresh.
void TextReportSink::WaitWhileFull() {
  if (run_.blnDisplayingSummary) {
    CutReportTo(length_ > kSnipLength ? length_ - kSnipLength : 0);
    AppendToReport("  [snip]");
  }
  AppendToReport("\r\n\r\nThe textbox is full.\r\nAfter " + std::to_string(pauseInSeconds_) +
                 " seconds the textbox will be emptied and the report will continue.");
  events_.ProcessEvents();
  clock_.Sleep(pauseInSeconds_ * 1000);
  if (pauseInSeconds_ > 5) pauseInSeconds_ -= 5;
  SetReportText("");
  blnReportBufferFull = false;
  events_.ProcessEvents();
}

bool TextReportSink::ReportEndsWithLineBreak() const {
  return text_.size() >= 2 && text_.compare(text_.size() - 2, 2, "\r\n") == 0;
}

void TextReportSink::AppendToReport(const std::string& text) {
  text_ += text;
  length_ += Utf8::Count(text);
}

void TextReportSink::SetReportText(const std::string& text) {
  text_ = text;
  length_ = Utf8::Count(text);
}

void TextReportSink::CutReportTo(long length) {
  if (length >= length_) return;
  text_.resize(Utf8::OffsetOf(text_, length));
  length_ = length;
}

void TextReportSink::SetLabelText(engine::ReportLabel label, const std::string& text) {
  labels_[static_cast<std::size_t>(label)] = text;
}

std::string TextReportSink::LabelText(engine::ReportLabel label) const {
  return labels_[static_cast<std::size_t>(label)];
}

}  // namespace bench
