// SPDX-License-Identifier: GPL-3.0-or-later
// File routines: existence, and a last-write time as UTC and local text stamps.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>

#include "engine/Dates.h"
#include "platform/FileSystem.h"

namespace engine {

// True for an existing regular file; false for a folder or an empty path.
bool FileExists(platform::FileSystem& fs, const std::string& path);

// The calendar time (UTC) of a file time; false when it cannot be converted.
bool CalendarTimeFromUtc(const timespec& time, engine::dates::CalendarTime& calendar);

// "YYYY-MM-DD HH:MM:SS" of the time in UTC (seconds not rounded); the minute of
// the month from the time rounded to the minute. "" when it cannot be converted.
std::string WriteStampFromTime(const timespec& time, int& minuteOfMonth);
// "YYYY-MM-DD HH:MM" of the rounded time moved into the zone secondsWest of UTC;
// the minute of the month of that local time. "" when it cannot be converted.
std::string LocalWriteStampFromTime(const timespec& time, long secondsWest, int& minuteOfMonth);

}  // namespace engine
