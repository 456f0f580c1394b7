#include "app/cli/LineReportSink.h"

#include "common/LineBreak.h"

namespace cli {

void LineReportSink::Output(const std::string& strText, bool blnCRLF) {
  transcript_.Append(strText);
  if (blnCRLF) transcript_.Append(common::kCrLf);
  events_.ProcessEvents();
}

void LineReportSink::SetLabelText(engine::ReportLabel label, const std::string& text) {
  if (label == engine::ReportLabel::lblSourceDirpath) progress_.SetFolder(text);
}

}  // namespace cli
