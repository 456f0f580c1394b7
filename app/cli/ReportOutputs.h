// SPDX-License-Identifier: GPL-3.0-or-later
// Where the runner's report lines go besides the run log: standard output, and
// the file given with --report.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "app/cli/ProgressLine.h"
#include "engine/ReportTranscript.h"
#include "platform/LineFile.h"

namespace cli {

// A stream, flushed after every line so that a reader (a pipe, journald) gets
// each line as the run writes it. A stream that can no longer be written (its
// reader went away) is given up; the run goes on.
class StreamLines final : public engine::ReportLines {
 public:
  // `progress` is cleared before each line when the stream shares its terminal.
  // With `onlyWhile`, a line is written only while that flag is set (the
  // summary's, for --quiet).
  StreamLines(std::FILE* stream, ProgressLine* progress, const bool* onlyWhile = nullptr)
      : stream_(stream), progress_(progress), onlyWhile_(onlyWhile) {}
  void WriteLine(std::string_view line) override;

 private:
  std::FILE* stream_;
  ProgressLine* progress_;
  const bool* onlyWhile_;
  bool failed_ = false;
};

// The report file: replaced at the start, a line at a time.
class ReportFileLines final : public engine::ReportLines {
 public:
  bool Create(const std::string& path, platform::FsError& error) {
    return file_.Create(path, platform::LineFile::Mode::Replace, error);
  }
  void WriteLine(std::string_view line) override;

 private:
  platform::LineFile file_;
};

}  // namespace cli
