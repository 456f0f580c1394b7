// SPDX-License-Identifier: GPL-3.0-or-later
// How long a copying run has taken and will take: the time left estimated from
// what was copied so far, and the line that shows it beside the progress
// labels. Pure: the elapsed time is given in, so any progress can be scripted.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/RunState.h"

namespace engine {

// Each file costs about as much as this many bytes besides its bytes (opening,
// creating, naming and closing it), so that a run of small files is not taken
// for one that is nearly done.
inline constexpr std::int64_t kBytesPerFileCost = 64 * 1024;
// No estimate before this much time and work: the first seconds say little.
inline constexpr std::int64_t kEstimateAfterMs = 2000;

struct CopyFigures {
  std::int64_t filesDone = 0;
  std::int64_t bytesDone = 0;
  std::int64_t filesTotal = 0;
  std::int64_t bytesTotal = 0;
};

// The seconds left at the pace so far, or nothing while there is too little to
// go by. Done beyond the totals (files that grew or appeared) reads as 0 left.
std::optional<std::int64_t> SecondsLeft(const CopyFigures& figures, std::int64_t elapsedMs);

// "0:42", "12:05", "1:02:03".
std::string DurationText(std::int64_t seconds);

// The figures of a run now: its statistics with the bytes of the copy under way.
CopyFigures FiguresOf(const RunState& run);

// The added line below the progress labels: files and bytes done (of the totals
// once they are known), the elapsed time and, once it can be told, the time left.
std::string TimeLeftLine(const RunState& run, std::int64_t elapsedMs);

}  // namespace engine
