#include "app/cli/LineReportSink.h"

#include "common/LineBreak.h"

namespace cli {

void LineReportSink::Output(const std::string& strText, bool blnCRLF) {
  transcript_.Append(strText);
  if (blnCRLF) transcript_.Append(common::kCrLf);
  events_.ProcessEvents();
}

void LineReportSink::SetLabelText(engine::ReportLabel label, const std::string& text) {
  labels_[static_cast<std::size_t>(label)] = text;
  if (label == engine::ReportLabel::lblSourceDirpath) progress_.SetFolder(text);
}

std::string LineReportSink::LabelText(engine::ReportLabel label) const {
  return labels_[static_cast<std::size_t>(label)];
}

}  // namespace cli
