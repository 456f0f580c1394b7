// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/TargetFreeSpace.h"

#include <utility>

#include "folders/DiskSpace.h"

namespace engine {

namespace {

// What a file takes on the disk at least: its size rounded up to a block.
constexpr std::uint64_t kBlock = 4096;

std::uint64_t OnDisk(std::int64_t bytes) {
  const auto size = static_cast<std::uint64_t>(bytes > 0 ? bytes : 0);
  return (size + kBlock - 1) / kBlock * kBlock;
}

}  // namespace

TargetFreeSpace::TargetFreeSpace(platform::FileSystem& fs, const platform::Clock& clock,
                                 std::string path)
    : fs_(fs), clock_(clock), path_(std::move(path)) {}

bool TargetFreeSpace::ReadingDue() const {
  return !asked_ || clock_.SteadyMilliseconds() - readAt_ >= kFreeSpaceReadingMs ||
         writtenSince_ >= kFreeSpaceReadingBytes;
}

void TargetFreeSpace::Read() {
  double freeBytes = 0;
  double totalBytes = 0;
  asked_ = true;
  readAt_ = clock_.SteadyMilliseconds();
  writtenSince_ = 0;
  // Until a reading succeeds again nothing is known, and nothing is checked.
  platform::FsError error;
  known_ = folders::GetFreeDiskSpace(fs_, path_, freeBytes, totalBytes, error);
  reading_ = freeBytes;
}

std::optional<double> TargetFreeSpace::Estimate() const {
  if (!known_) return std::nullopt;
  const double estimate = reading_ - static_cast<double>(writtenSince_);
  return estimate > 0 ? estimate : 0;
}

std::optional<double> TargetFreeSpace::ForNewFile(std::int64_t size) {
  const bool fresh = ReadingDue();
  if (fresh) Read();
  std::optional<double> estimate = Estimate();
  // Too close to call on an estimate: ask the system.
  if (!fresh && estimate && static_cast<double>(size) >= *estimate) {
    Read();
    estimate = Estimate();
  }
  return estimate;
}

std::optional<double> TargetFreeSpace::Reread() {
  Read();
  return Estimate();
}

std::optional<double> TargetFreeSpace::Current() {
  if (ReadingDue()) Read();
  return Estimate();
}

void TargetFreeSpace::Written(std::int64_t bytes) {
  writtenSince_ += OnDisk(bytes);
}

}  // namespace engine
