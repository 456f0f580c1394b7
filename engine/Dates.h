// SPDX-License-Identifier: GPL-3.0-or-later
// Calendar routines: times rounded to the minute, the local time-zone offset,
// the shift of a UTC time into local time, Julian Day Numbers, leap years.
#pragma once

#include "platform/Clock.h"

namespace engine::dates {

struct CalendarTime {
  int year = 0;
  int month = 0;  // 1 to 12
  int dayOfWeek = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
};

// Seconds of 30 or less are dropped; more carry into the next minute, except at
// 23:59 on a day on which a month can end (day 30 or later, or 28 or later in
// February), which keeps the time within its day.
void RoundTimeToMinute(CalendarTime& time);

// (day - 1) * 1440 + hour * 60 + minute.
long MinuteOfMonth(const CalendarTime& time);

// Minutes east of UTC, rounded to the nearest minute, from seconds west of UTC.
int OffsetMinutesFromSecondsWest(long secondsWest);

// Moves a (rounded) UTC time by offsetMinutes (east positive, less than a day)
// into local time, carrying into the day, month and year.
void ShiftToLocalTime(CalendarTime& time, int offsetMinutes);

// Fliegel and Van Flandern in 32-bit arithmetic with truncating division.
long DateToJDN(int year, int month, int day);
// The JDN of the clock's current local date.
long TodayJDN(const platform::Clock& clock);

bool IsLeapYear(int year);
// 28 to 31; 0 for a month outside 1 to 12.
int DaysInMonth(int month, int year);

}  // namespace engine::dates
