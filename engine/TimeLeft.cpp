// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/TimeLeft.h"

#include <cmath>
#include <cstdio>

#include "common/text/Text.h"
#include "engine/Texts.h"

namespace engine {

namespace {

double Work(std::int64_t files, std::int64_t bytes) {
  return static_cast<double>(bytes) + static_cast<double>(files) * kBytesPerFileCost;
}

std::string Size(std::int64_t bytes) {
  return text::FormatSizeKbMbGb(static_cast<double>(bytes), 1);
}

}  // namespace

std::optional<std::int64_t> SecondsLeft(const CopyFigures& figures, std::int64_t elapsedMs) {
  const double done = Work(figures.filesDone, figures.bytesDone);
  const double total = Work(figures.filesTotal, figures.bytesTotal);
  if (done >= total) return 0;
  if (elapsedMs < kEstimateAfterMs || done <= 0) return std::nullopt;
  const double msLeft = static_cast<double>(elapsedMs) * (total - done) / done;
  // Rounded up: "0:00 left" only once nothing is left.
  return static_cast<std::int64_t>(std::ceil(msLeft / 1000.0));
}

std::string DurationText(std::int64_t seconds) {
  if (seconds < 0) seconds = 0;
  char text[32];
  if (seconds >= 3600) {
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
  } else {
    std::snprintf(text, sizeof text, "%lld:%02lld", static_cast<long long>(seconds / 60),
                  static_cast<long long>(seconds % 60));
  }
  return text;
}

CopyFigures FiguresOf(const RunState& run) {
  return {run.stats.lngTotalNumFilesCopied,
          static_cast<std::int64_t>(run.stats.dblTotalFilesize) + run.progress.bytesOfFileSoFar,
          run.progress.filesToCopy, run.progress.bytesToCopy};
}

std::string TimeLeftLine(const RunState& run, std::int64_t elapsedMs) {
  const CopyFigures figures = FiguresOf(run);
  const std::string elapsed = DurationText(elapsedMs / 1000);
  if (!run.progress.totalsKnown) {
    return ProgressSoFar(text::FormatGrouped(static_cast<double>(figures.filesDone), 0),
                         Size(figures.bytesDone), elapsed);
  }
  const std::optional<std::int64_t> left = SecondsLeft(figures, elapsedMs);
  return ProgressOfTotal(text::FormatGrouped(static_cast<double>(figures.filesDone), 0),
                         text::FormatGrouped(static_cast<double>(figures.filesTotal), 0),
                         Size(figures.bytesDone), Size(figures.bytesTotal), elapsed,
                         left ? DurationText(*left) : std::string());
}

}  // namespace engine
