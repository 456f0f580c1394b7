#include "engine/FileIsModified.h"

#include <cstdlib>
#include <string>

#include "engine/FileAttributes.h"

namespace engine {

namespace {

// Whole half hours up to eight hours are taken for time-zone or daylight-saving
// shifts between the machines or file systems that wrote the two copies.
bool IsToleratedShift(long minutes) {
  return minutes <= 1 || (minutes % 30 == 0 && minutes <= 480);
}

}  // namespace

bool FileIsModified(std::int64_t sourceSize, const timespec& sourceModified,
                    std::int64_t targetSize, const timespec& targetModified,
                    TimeComparison comparison) {
  if (sourceSize != targetSize) return true;
  // Whole seconds: a file system that keeps no fractions (ext3's small inodes)
  // must not make every copy look modified.
  if (comparison == TimeComparison::Exact) return sourceModified.tv_sec != targetModified.tv_sec;
  // The common case, an unchanged file: times in the same UTC minute give the
  // same stamps once their seconds are dropped, so there is nothing to format.
  if (sourceModified.tv_sec >= 0 && targetModified.tv_sec >= 0 &&
      sourceModified.tv_sec / 60 == targetModified.tv_sec / 60)
    return false;
  int sourceMinute = 0;
  int targetMinute = 0;
  std::string source = engine::WriteStampFromTime(sourceModified, sourceMinute);
  std::string target = engine::WriteStampFromTime(targetModified, targetMinute);
  if (source.empty() || target.empty()) return false;
  // Seconds are dropped, not rounded: "YYYY-MM-DD HH:MM".
  source.resize(source.size() - 3);
  target.resize(target.size() - 3);
  if (source == target) return false;
  if (source.compare(0, 7, target, 0, 7) == 0) {
    return !IsToleratedShift(std::labs(long(sourceMinute) - targetMinute));
  }
  return true;
}

}  // namespace engine
