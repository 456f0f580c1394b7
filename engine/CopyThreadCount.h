// SPDX-License-Identifier: GPL-3.0-or-later
// How many copies a back-up makes at once, sized by the target: a rotating
// disk would seek between many files, so two; a solid-state disk, and a
// network or FUSE file system that waits a round trip per file, take eight.
// The setting overrides that, and the environment (tests) overrides both.
#pragma once

#include <cstddef>
#include <string>

#include "platform/TargetStorage.h"

namespace engine {

inline constexpr const char* kCopyThreadsVariable = "QUILLMERE_COPY_THREADS";

// setting: [Backup] CopyThreads (0: automatic); environment: the variable's
// value, or nullptr when it is not set.
std::size_t CopyThreadCount(platform::Storage storage, int setting, const char* environment);

}  // namespace engine
