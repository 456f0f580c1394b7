// Whether an existing target differs from its source: by size, or by a
// last-write time that differs beyond the minute and time-zone tolerances.
#pragma once

#include <cstdint>
#include <ctime>

namespace engine {

// From the stats already read for both files (sizes in bytes, UTC times).
bool FileIsModified(std::int64_t sourceSize, const timespec& sourceModified,
                    std::int64_t targetSize, const timespec& targetModified);

}  // namespace engine
