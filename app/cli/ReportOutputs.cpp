// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/ReportOutputs.h"

namespace cli {

void StreamLines::WriteLine(std::string_view line) {
  if (failed_ || (onlyWhile_ != nullptr && !*onlyWhile_)) return;
  if (progress_ != nullptr) progress_->Clear();
  failed_ = std::fwrite(line.data(), 1, line.size(), stream_) != line.size() ||
            std::fputc('\n', stream_) == EOF || std::fflush(stream_) != 0;
}

void ReportFileLines::WriteLine(std::string_view line) {
  platform::FsError error;
  if (file_.IsOpen() && !file_.WriteLine(line, error)) file_.Close();
}

}  // namespace cli
