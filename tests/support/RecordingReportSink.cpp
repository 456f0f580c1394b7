#include "tests/support/RecordingReportSink.h"

#include "common/text/Text.h"

namespace testing_support {

void RecordingReportSink::Output(const std::string& strText, bool blnCRLF) {
  text_ += strText;
  if (blnCRLF) text_ += "\r\n";
}

long RecordingReportSink::ReportLength() const {
  return text::Len(text_);
}

bool RecordingReportSink::ReportEndsWithLineBreak() const {
  return text::EndsWith(text_, "\r\n");
}

void RecordingReportSink::CutReportTo(long length) {
  text_ = text::LeftSafe(text_, length);
}

void RecordingReportSink::SetLabelText(engine::ReportLabel label, const std::string& text) {
  labels_[label].push_back(text);
}

std::string RecordingReportSink::LabelText(engine::ReportLabel label) const {
  auto found = labels_.find(label);
  return found == labels_.end() || found->second.empty() ? "" : found->second.back();
}

void RecordingReportSink::SetLabelVisible(engine::ReportLabel label, bool visible) {
  visible_[label] = visible;
}

bool RecordingReportSink::LabelVisible(engine::ReportLabel label) const {
  auto found = visible_.find(label);
  return found != visible_.end() && found->second;
}

const std::vector<std::string>& RecordingReportSink::LabelHistory(engine::ReportLabel label) const {
  static const std::vector<std::string> kNone;
  auto found = labels_.find(label);
  return found == labels_.end() ? kNone : found->second;
}

}  // namespace testing_support
