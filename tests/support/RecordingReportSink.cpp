// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/RecordingReportSink.h"

#include "common/text/Text.h"

namespace testing_support {

void RecordingReportSink::Output(const std::string& strText, bool blnCRLF) {
  text_ += strText;
  if (blnCRLF) text_ += "\r\n";
  if (onOutput) onOutput();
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

void RecordingReportSink::SetCaption(const std::string& caption) {
  windowCalls.push_back("caption " + caption);
}

void RecordingReportSink::ShowForNewReport() {
  windowCalls.emplace_back("show");
}

void RecordingReportSink::SetReportButtons(bool blnCopyToClipboardVisible,
                                           bool blnPauseContinueVisible,
                                           const std::string& strPauseContinueCaption,
                                           bool blnCancelCloseVisible,
                                           const std::string& strCancelCloseCaption) {
  const auto flag = [](bool value) { return value ? std::string("1") : std::string("0"); };
  windowCalls.push_back("buttons " + flag(blnCopyToClipboardVisible) + " " +
                        flag(blnPauseContinueVisible) + " " + strPauseContinueCaption + " " +
                        flag(blnCancelCloseVisible) + " " + strCancelCloseCaption);
}

}  // namespace testing_support
