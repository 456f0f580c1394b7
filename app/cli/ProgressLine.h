// SPDX-License-Identifier: GPL-3.0-or-later
// The runner's progress on a terminal: one line on standard error, redrawn at
// most ten times a second, with the elapsed time, the files seen and copied,
// the bytes copied (those of a large file as it goes) and the folder being
// walked; once a back-up's totals are read, files and bytes of the totals and
// the time left. Cut to the terminal's width. Nothing at all when standard
// error is not a terminal, so that logs stay clean.
#pragma once

#include <chrono>
#include <cstdio>
#include <string>

#include "engine/RunState.h"

namespace cli {

// The line's text for a run `elapsedMs` into its walk, before it is cut.
std::string ProgressText(const engine::RunState& run, std::int64_t elapsedMs,
                         const std::string& folder);

class ProgressLine {
 public:
  // Shown only when `enabled` (standard error is a terminal).
  ProgressLine(std::FILE* terminal, bool enabled);

  void SetFolder(const std::string& folderText) { folder_ = folderText; }
  // Redraws the line when the last drawing is old enough.
  void Tick(const engine::RunState& run);
  // Takes the line off the screen, before other text is written there; it
  // comes back at a tick once the redraw interval has passed.
  void Clear();
  // The walk is over: the line goes for good.
  void Stop();

 private:
  using Clock = std::chrono::steady_clock;

  std::FILE* terminal_;
  bool enabled_;
  bool shown_ = false;
  std::string folder_;
  Clock::time_point start_ = Clock::now();
  Clock::time_point drawn_{};
};

}  // namespace cli
