// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Dates.h"

#include <cmath>
#include <cstdint>
#include <ctime>

namespace engine::dates {

namespace {

constexpr int kMinutesPerDay = 1440;

bool MonthCanEndOn(const CalendarTime& time) {
  return time.day >= 30 || (time.month == 2 && time.day >= 28);
}

}  // namespace

void RoundTimeToMinute(CalendarTime& time) {
  const bool carry = time.second > 30;
  time.second = 0;
  if (!carry || (time.hour == 23 && time.minute == 59 && MonthCanEndOn(time))) return;
  if (++time.minute < 60) return;
  time.minute = 0;
  if (++time.hour < 24) return;
  time.hour = 0;
  ++time.day;
}

long MinuteOfMonth(const CalendarTime& time) {
  return (time.day - 1) * 1440L + time.hour * 60L + time.minute;
}

int OffsetMinutesFromSecondsWest(long secondsWest) {
  return static_cast<int>(std::lround(-static_cast<double>(secondsWest) / 60.0));
}

void ShiftToLocalTime(CalendarTime& time, int offsetMinutes) {
  if (offsetMinutes == 0) return;
  if (offsetMinutes < 0) {
    offsetMinutes += kMinutesPerDay;
    --time.day;  // may become 0, settled below
  }
  time.minute += offsetMinutes;
  if (time.minute >= 60) {
    time.hour += time.minute / 60;
    time.minute %= 60;
  }
  if (time.hour > 23) {
    time.day += time.hour / 24;
    time.hour %= 24;
  }
  if (time.day != 0 && time.day > DaysInMonth(time.month, time.year)) {
    time.day = 1;
    if (++time.month > 12) {
      time.month = 1;
      ++time.year;
    }
  }
  if (time.day == 0) {
    if (time.month != 1) {
      --time.month;
      time.day = DaysInMonth(time.month, time.year);
    } else {
      time.month = 12;
      --time.year;
      time.day = 31;
    }
  }
}

long DateToJDN(int year, int month, int day) {
  const std::int32_t y = year;
  const std::int32_t m = month;
  const std::int32_t a = (m - 14) / 12;
  return 1461 * (y + 4800 + a) / 4 + 367 * (m - 2 - 12 * a) / 12 - 3 * ((y + 4900 + a) / 100) / 4 +
         day - 32075;
}

long TodayJDN(const platform::Clock& clock) {
  const std::time_t local = clock.Now() - clock.TimeZoneSecondsWest();
  std::tm date{};
  if (gmtime_r(&local, &date) == nullptr) return DateToJDN(0, 0, 0);
  return DateToJDN(date.tm_year + 1900, date.tm_mon + 1, date.tm_mday);
}

bool IsLeapYear(int year) {
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DaysInMonth(int month, int year) {
  switch (month) {
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12: return 31;
    case 4:
    case 6:
    case 9:
    case 11: return 30;
    case 2: return IsLeapYear(year) ? 29 : 28;
    default: return 0;
  }
}

}  // namespace engine::dates
