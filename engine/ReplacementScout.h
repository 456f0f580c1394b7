// SPDX-License-Identifier: GPL-3.0-or-later
// A back-up of new and modified files has the files it will replace written
// ahead of the walk (FileSystem::ReplaceAhead): a reading of its trees on a
// thread of its own (engine/RunReading) hands each such file on as it meets
// it, from the walk's first replacement on (a run that replaces nothing reads
// nothing more). Each of those copies waits on a flush of its own before it
// may take its previous copy's place; written ahead, the flushes of many go on
// together.
#pragma once

#include <atomic>
#include <thread>

#include "engine/RunReading.h"

namespace engine {

class ReplacementScout {
 public:
  // Reads where the file system lets two threads read folders, for a back-up
  // of new and modified files only.
  ReplacementScout(platform::FileSystem& fs, ReadingRules rules);
  // Stops the reading where it is; what it had written ahead and the walk did
  // not take goes.
  ~ReplacementScout();
  ReplacementScout(const ReplacementScout&) = delete;
  ReplacementScout& operator=(const ReplacementScout&) = delete;

 private:
  platform::FileSystem& fs_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace engine
