// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/ProgressLine.h"

#include <unistd.h>

#include <optional>

#include "common/Utf8.h"
#include "common/text/Text.h"
#include "engine/TimeLeft.h"
#include "platform/Terminal.h"

namespace cli {

namespace {

constexpr auto kRedrawInterval = std::chrono::milliseconds(100);

std::string Grouped(std::int64_t n) {
  return text::FormatGrouped(static_cast<double>(n), 0);
}

std::string Size(std::int64_t bytes) {
  return text::FormatSizeKbMbGb(static_cast<double>(bytes), 1);
}

}  // namespace

std::string ProgressText(const engine::RunState& run, std::int64_t elapsedMs,
                         const std::string& folder) {
  const engine::CopyFigures figures = engine::FiguresOf(run);
  std::string line = engine::DurationText(elapsedMs / 1000) + "  ";
  if (!run.progress.totalsKnown) {
    line += Grouped(run.stats.lngTotalNumFiles) + " files, " + Grouped(figures.filesDone) +
            " copied, " + text::FormatBytesAndMb(static_cast<double>(figures.bytesDone), false);
  } else {
    line += Grouped(figures.filesDone) + " of " + Grouped(figures.filesTotal) + " files, " +
            Size(figures.bytesDone) + " of " + Size(figures.bytesTotal);
    if (const std::optional<std::int64_t> left = engine::SecondsLeft(figures, elapsedMs))
      line += ", " + engine::DurationText(*left) + " left";
  }
  return line + "  " + folder;
}

ProgressLine::ProgressLine(std::FILE* terminal, bool enabled)
    : terminal_(terminal), enabled_(enabled) {}

void ProgressLine::Tick(const engine::RunState& run) {
  if (!enabled_) return;
  const Clock::time_point now = Clock::now();
  if (now - drawn_ < kRedrawInterval) return;
  drawn_ = now;
  // One column short of the width: a full line would wrap on some terminals.
  const long width = platform::TerminalColumns(fileno(terminal_)) - 1;
  const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(now - start_);
  std::string line = ProgressText(run, elapsed.count(), folder_);
  if (common::utf8::Count(line) > width) line.resize(common::utf8::OffsetOf(line, width));
  std::fprintf(terminal_, "\r%s\033[K", line.c_str());
  std::fflush(terminal_);
  shown_ = true;
}

void ProgressLine::Clear() {
  if (!shown_) return;
  std::fputs("\r\033[K", terminal_);
  std::fflush(terminal_);
  shown_ = false;
  drawn_ = Clock::now();
}

void ProgressLine::Stop() {
  Clear();
  enabled_ = false;
}

}  // namespace cli
