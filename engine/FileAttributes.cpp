#include "engine/FileAttributes.h"

#include <cstdio>

namespace engine {

namespace {

bool StatFile(platform::FileSystem& fs, const std::string& path, platform::FileStatus& status) {
  platform::FsError error;
  return fs.Stat(path, status, error) && status.kind == platform::FileKind::File;
}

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

using StampMaker = std::string (*)(const timespec&, long, int&);

std::string UtcStamp(const timespec& time, long, int& minuteOfMonth) {
  return WriteStampFromTime(time, minuteOfMonth);
}

std::string StampOfFile(platform::FileSystem& fs, const std::string& path, long secondsWest,
                        StampMaker make, int& errorCode, int& minuteOfMonth) {
  errorCode = 0;
  platform::FileStatus status;
  if (!StatFile(fs, path, status)) {
    errorCode = kStampNotOpened;
    return "";
  }
  std::string stamp = make(status.modified, secondsWest, minuteOfMonth);
  if (stamp.empty()) errorCode = kStampNoTimes;
  return stamp;
}

}  // namespace

std::int64_t GetFileSize(platform::FileSystem& fs, const std::string& path) {
  platform::FileStatus status;
  return StatFile(fs, path, status) ? status.size : -1;
}

bool FileExists(platform::FileSystem& fs, const std::string& path) {
  return !path.empty() && fs.FileExists(path);
}

bool HasSystemAttribute(platform::FileSystem&, const std::string&) {
  return false;
}

void SetSystemAttribute(platform::FileSystem&, const std::string&) {}

bool IsReadOnly(platform::FileSystem& fs, const std::string& path) {
  platform::FileStatus status;
  return StatFile(fs, path, status) && (status.mode & S_IWUSR) == 0;
}

bool ClearReadOnly(platform::FileSystem& fs, const std::string& path) {
  platform::FileStatus status;
  return !StatFile(fs, path, status) || ClearReadOnly(fs, path, status.mode);
}

bool ClearReadOnly(platform::FileSystem& fs, const std::string& path, mode_t mode) {
  if ((mode & S_IWUSR) != 0) return true;
  platform::FsError error;
  return fs.SetPermissions(path, (mode & 07777) | S_IWUSR, error);
}

void ClearReadOnlyAndHidden(platform::FileSystem& fs, const std::string& path) {
  ClearReadOnly(fs, path);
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

std::string GetFileWriteStamp(platform::FileSystem& fs, const std::string& path, int& errorCode,
                              int& minuteOfMonth) {
  return StampOfFile(fs, path, 0, UtcStamp, errorCode, minuteOfMonth);
}

std::string GetLocalFileWriteStamp(platform::FileSystem& fs, const platform::Clock& clock,
                                   const std::string& path, int& errorCode, int& minuteOfMonth) {
  return StampOfFile(fs, path, clock.TimeZoneSecondsWest(), LocalWriteStampFromTime, errorCode,
                     minuteOfMonth);
}

}  // namespace engine
