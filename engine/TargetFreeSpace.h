// SPDX-License-Identifier: GPL-3.0-or-later
// The target drive's free space during a run. Asking the system is a statvfs of
// the target's path; asked before every new file and again for the label, it
// cost a back-up of small files a tenth of its time. Here it is read when first
// needed and then again once a quarter of a second has passed or 64 MiB have
// been written since; in between it is the last reading less what the run has
// written since. A file that this estimate says may not fit is checked against a
// fresh reading, so a nearly full disk is judged as before; a disk that another
// program fills meanwhile shows in the copy's own failure.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/Clock.h"
#include "platform/FileSystem.h"

namespace engine {

inline constexpr std::int64_t kFreeSpaceReadingMs = 250;
inline constexpr std::uint64_t kFreeSpaceReadingBytes = std::uint64_t{64} << 20;

class TargetFreeSpace {
 public:
  TargetFreeSpace(platform::FileSystem& fs, const platform::Clock& clock, std::string path);

  // The free bytes to check a new file of `size` bytes against; nullopt when
  // the last reading failed (the check is then skipped).
  std::optional<double> ForNewFile(std::int64_t size);
  // The free bytes read afresh, after the run made room.
  std::optional<double> Reread();
  // The free bytes for the label.
  std::optional<double> Current();
  // A copy wrote this many bytes to the target.
  void Written(std::int64_t bytes);

 private:
  bool ReadingDue() const;
  void Read();
  std::optional<double> Estimate() const;

  platform::FileSystem& fs_;
  const platform::Clock& clock_;
  std::string path_;
  bool asked_ = false;       // a reading was tried
  bool known_ = false;       // and it succeeded
  double reading_ = 0;       // free bytes then
  std::int64_t readAt_ = 0;  // steady milliseconds then
  std::uint64_t writtenSince_ = 0;
};

}  // namespace engine
