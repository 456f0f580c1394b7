// SPDX-License-Identifier: GPL-3.0-or-later
// The folder at the top of a target where a back-up keeps the copies it
// replaces: one folder per run, named by the run's start, holding each previous
// copy under its path below the target. A previous copy gets there by a rename
// on the same file system, so keeping it costs no copying.
#pragma once

#include <cstdint>
#include <ctime>
#include <mutex>
#include <string>
#include <vector>

#include "platform/OpenFolder.h"

namespace platform {

// The name of the versions folder at the top of a target folder.
inline constexpr const char* kVersionsFolderName = ".quillmere-versions";

// A run folder's name for a start time: 2026-12-19T02-00-00, local time.
std::string VersionsRunName(std::time_t start);

class VersionsFolder {
 public:
  VersionsFolder() = default;
  ~VersionsFolder();
  VersionsFolder(const VersionsFolder&) = delete;
  VersionsFolder& operator=(const VersionsFolder&) = delete;

  // Keeps versions below the target root folder in the run folder named by
  // `start`; nothing is made until the first previous copy comes. Where an
  // earlier run (in the same second) holds that name, the run takes the next
  // free second, so that no run's previous copies meet another's.
  bool Open(const OpenFolder& root, std::time_t start);

  // Moves the entry `name` of `folder` (the root or below it) to the run
  // folder as `keptName` under the folder's path below the root, making the
  // folders on the way relative to descriptors, never through a link. 0 or an
  // errno. Any thread; Kept and Lost are read once the moves are done.
  int Keep(const OpenFolder& folder, const std::string& name, const std::string& keptName);

  // The previous copies kept by this run.
  std::int64_t Kept() const { return kept_; }

  // A previous copy that could not be moved into the run folder, and why.
  struct NotKept {
    std::string path;  // where it was
    int error = 0;
  };
  // Each previous copy this run replaced without keeping it, for the report.
  const std::vector<NotKept>& Lost() const { return lost_; }

  // This run's own folder, once it has made it ("" before).
  std::string RunName() const { return runMade_ ? VersionsRunName(start_) : ""; }

  // The names of the run folders there are, in no order.
  std::vector<std::string> Runs() const;

  // Removes the run folder `runName` with all it holds, never through a link.
  // 0 or an errno.
  int RemoveRun(const std::string& runName) const;

 private:
  int OpenOrMake(int parent, const std::string& name) const;
  int OpenRunFolder();

  std::mutex mutex_;  // Keep runs beside the walk too (platform/BackgroundJobs)
  int root_ = -1;
  std::string rootPath_;  // with a trailing separator
  std::time_t start_ = 0;
  bool runMade_ = false;  // the run folder is this run's own
  std::int64_t kept_ = 0;
  std::vector<NotKept> lost_;
};

}  // namespace platform
