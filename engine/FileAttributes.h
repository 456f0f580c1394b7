// File routines: size, existence, the three attribute bits as they read on this
// platform, and the last-write time as UTC and local text stamps.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>

#include "engine/Dates.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"

namespace engine {

inline constexpr int kStampNotOpened = -1;  // no such file, refused, or not a file
inline constexpr int kStampNoTimes = -2;    // the time cannot be converted

// The true size of a regular file (one stat); negative when it cannot be read.
std::int64_t GetFileSize(platform::FileSystem& fs, const std::string& path);
// True for an existing regular file; false for a folder or an empty path.
bool FileExists(platform::FileSystem& fs, const std::string& path);

// The system attribute does not exist here: never set, and setting it does nothing.
bool HasSystemAttribute(platform::FileSystem& fs, const std::string& path);
void SetSystemAttribute(platform::FileSystem& fs, const std::string& path);
// Read-only: the owner's write permission bit is clear.
bool IsReadOnly(platform::FileSystem& fs, const std::string& path);
// Sets the owner's write bit when clear; true when the file is not read-only afterwards.
bool ClearReadOnly(platform::FileSystem& fs, const std::string& path);
// The same for a file whose mode is known already, so that nothing is stat'ed.
bool ClearReadOnly(platform::FileSystem& fs, const std::string& path, mode_t mode);
// Hidden (a leading point in the name) cannot be cleared, so only read-only changes.
void ClearReadOnlyAndHidden(platform::FileSystem& fs, const std::string& path);

// The calendar time (UTC) of a file time; false when it cannot be converted.
bool CalendarTimeFromUtc(const timespec& time, engine::dates::CalendarTime& calendar);

// "YYYY-MM-DD HH:MM:SS" of the time in UTC (seconds not rounded); the minute of
// the month from the time rounded to the minute. "" when it cannot be converted.
std::string WriteStampFromTime(const timespec& time, int& minuteOfMonth);
// "YYYY-MM-DD HH:MM" of the rounded time moved into the zone secondsWest of UTC;
// the minute of the month of that local time. "" when it cannot be converted.
std::string LocalWriteStampFromTime(const timespec& time, long secondsWest, int& minuteOfMonth);

// The stamps of a file's last-write time, read with one stat. errorCode: 0, or
// kStampNotOpened / kStampNoTimes with an empty result.
std::string GetFileWriteStamp(platform::FileSystem& fs, const std::string& path, int& errorCode,
                              int& minuteOfMonth);
std::string GetLocalFileWriteStamp(platform::FileSystem& fs, const platform::Clock& clock,
                                   const std::string& path, int& errorCode, int& minuteOfMonth);

}  // namespace engine
