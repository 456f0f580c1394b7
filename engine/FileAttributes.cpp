// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/FileAttributes.h"

#include <cstdio>

namespace engine {

namespace {

std::string Format(const engine::dates::CalendarTime& t, bool withSeconds) {
  char text[64];
  if (withSeconds) {
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day,
                  t.hour, t.minute, t.second);
  } else {
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", t.year, t.month, t.day, t.hour,
                  t.minute);
  }
  return text;
}

}  // namespace

bool FileExists(platform::FileSystem& fs, const std::string& path) {
  return !path.empty() && fs.FileExists(path);
}

bool CalendarTimeFromUtc(const timespec& time, engine::dates::CalendarTime& calendar) {
  std::tm utc{};
  if (gmtime_r(&time.tv_sec, &utc) == nullptr) return false;
  calendar.year = utc.tm_year + 1900;
  calendar.month = utc.tm_mon + 1;
  calendar.dayOfWeek = utc.tm_wday;
  calendar.day = utc.tm_mday;
  calendar.hour = utc.tm_hour;
  calendar.minute = utc.tm_min;
  calendar.second = utc.tm_sec;
  calendar.millisecond = static_cast<int>(time.tv_nsec / 1000000);
  return true;
}

std::string WriteStampFromTime(const timespec& time, int& minuteOfMonth) {
  engine::dates::CalendarTime calendar;
  if (!CalendarTimeFromUtc(time, calendar)) return "";
  std::string stamp = Format(calendar, true);
  engine::dates::RoundTimeToMinute(calendar);
  minuteOfMonth = static_cast<int>(engine::dates::MinuteOfMonth(calendar));
  return stamp;
}

std::string LocalWriteStampFromTime(const timespec& time, long secondsWest, int& minuteOfMonth) {
  engine::dates::CalendarTime calendar;
  if (!CalendarTimeFromUtc(time, calendar)) return "";
  engine::dates::RoundTimeToMinute(calendar);
  engine::dates::ShiftToLocalTime(calendar,
                                  engine::dates::OffsetMinutesFromSecondsWest(secondsWest));
  minuteOfMonth = static_cast<int>(engine::dates::MinuteOfMonth(calendar));
  return Format(calendar, false);
}

}  // namespace engine
