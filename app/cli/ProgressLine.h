// SPDX-License-Identifier: GPL-3.0-or-later
// The runner's progress on a terminal: one line on standard error, redrawn at
// most ten times a second, with the files seen and copied, the bytes copied,
// the elapsed time and the folder being walked. Nothing at all when standard
// error is not a terminal, so that logs stay clean.
#pragma once

#include <chrono>
#include <cstdio>
#include <string>

#include "engine/RunState.h"

namespace cli {

class ProgressLine {
 public:
  // Shown only when `enabled` (standard error is a terminal).
  ProgressLine(std::FILE* terminal, bool enabled);

  void SetFolder(const std::string& folderText) { folder_ = folderText; }
  // Redraws the line when the last drawing is old enough.
  void Tick(const engine::RunStatistics& stats);
  // Takes the line off the screen, before other text is written there; it
  // comes back at a tick once the redraw interval has passed.
  void Clear();
  // The walk is over: the line goes for good.
  void Stop();

 private:
  using Clock = std::chrono::steady_clock;

  std::string Text(const engine::RunStatistics& stats) const;

  std::FILE* terminal_;
  bool enabled_;
  bool shown_ = false;
  std::string folder_;
  Clock::time_point start_ = Clock::now();
  Clock::time_point drawn_{};
};

}  // namespace cli
