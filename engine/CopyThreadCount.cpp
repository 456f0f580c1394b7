// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/CopyThreadCount.h"

#include "engine/BackupSettings.h"

namespace engine {

namespace {

constexpr std::size_t kRotatingThreads = 2;
constexpr std::size_t kSolidStateThreads = 8;
constexpr std::size_t kRemoteThreads = 8;
// Neither kind is known (a file system on no block device, or a virtio disk,
// which calls itself rotating whatever lies below): fewer than for a
// solid-state disk, the common case, so that a slow disk is not swamped.
constexpr std::size_t kUnknownThreads = 4;

}  // namespace

std::size_t CopyThreadCount(platform::Storage storage, int setting, const char* environment) {
  if (environment != nullptr) {
    if (const int chosen = CopyThreadsValue(environment); chosen > 0)
      return static_cast<std::size_t>(chosen);
  }
  if (setting > 0) return static_cast<std::size_t>(setting);
  switch (storage) {
    case platform::Storage::Rotating: return kRotatingThreads;
    case platform::Storage::SolidState: return kSolidStateThreads;
    case platform::Storage::Remote: return kRemoteThreads;
    case platform::Storage::Unknown: break;
  }
  return kUnknownThreads;
}

}  // namespace engine
