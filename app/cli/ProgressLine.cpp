// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/ProgressLine.h"

#include <unistd.h>

#include "common/Utf8.h"
#include "common/text/Text.h"
#include "platform/Terminal.h"

namespace cli {

namespace {

constexpr auto kRedrawInterval = std::chrono::milliseconds(100);

std::string Elapsed(std::chrono::steady_clock::duration time) {
  const long seconds =
      static_cast<long>(std::chrono::duration_cast<std::chrono::seconds>(time).count());
  char text[32];
  if (seconds >= 3600) {
    std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", seconds / 3600, seconds / 60 % 60,
                  seconds % 60);
  } else {
    std::snprintf(text, sizeof text, "%ld:%02ld", seconds / 60, seconds % 60);
  }
  return text;
}

}  // namespace

ProgressLine::ProgressLine(std::FILE* terminal, bool enabled)
    : terminal_(terminal), enabled_(enabled) {}

std::string ProgressLine::Text(const engine::RunStatistics& stats) const {
  return Elapsed(Clock::now() - start_) + "  " + text::FormatGrouped(stats.lngTotalNumFiles, 0) +
         " files, " + text::FormatGrouped(stats.lngTotalNumFilesCopied, 0) + " copied, " +
         text::FormatBytesAndMb(stats.dblTotalFilesize, false) + "  " + folder_;
}

void ProgressLine::Tick(const engine::RunStatistics& stats) {
  if (!enabled_) return;
  const Clock::time_point now = Clock::now();
  if (now - drawn_ < kRedrawInterval) return;
  drawn_ = now;
  // One column short of the width: a full line would wrap on some terminals.
  const long width = platform::TerminalColumns(fileno(terminal_)) - 1;
  std::string line = Text(stats);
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
