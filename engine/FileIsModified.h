// Whether an existing target differs from its source: by size, or by a
// last-write time that differs beyond the minute and time-zone tolerances, or,
// where both file systems keep times exactly, by a different second.
#pragma once

#include <cstdint>
#include <ctime>

namespace engine {

// How last-write times are compared. Tolerant: to the minute, with the
// time-zone and daylight-saving shifts forgiven, for file systems that may
// round or shift times. Exact: to the second, where both file systems keep
// times exactly in UTC, so that a file rewritten at the same size is found.
enum class TimeComparison { Tolerant, Exact };

// From the stats already read for both files (sizes in bytes, UTC times).
bool FileIsModified(std::int64_t sourceSize, const timespec& sourceModified,
                    std::int64_t targetSize, const timespec& targetModified,
                    TimeComparison comparison = TimeComparison::Tolerant);

}  // namespace engine
