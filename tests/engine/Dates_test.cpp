// SPDX-License-Identifier: GPL-3.0-or-later
// Calendar routines: rounding, time-zone shifts, day numbers, month lengths.
#include "engine/Dates.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "tests/support/FixedClock.h"

namespace {

using engine::dates::CalendarTime;

using testing_support::FixedClock;

CalendarTime At(int year, int month, int day, int hour, int minute, int second = 0) {
  CalendarTime t;
  t.year = year;
  t.month = month;
  t.day = day;
  t.hour = hour;
  t.minute = minute;
  t.second = second;
  return t;
}

std::string Text(const CalendarTime& t) {
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                t.minute, t.second);
  return text;
}

TEST(RoundTimeToMinute, HalfAMinuteStaysAndMonthEndsAreNotCrossed) {
  const struct {
    CalendarTime in;
    const char* out;
  } cases[] = {
      {At(2023, 5, 15, 10, 0, 30), "2023-05-15 10:00:00"},
      {At(2023, 5, 15, 10, 0, 31), "2023-05-15 10:01:00"},
      {At(2023, 5, 15, 14, 59, 45), "2023-05-15 15:00:00"},
      {At(2023, 4, 29, 23, 59, 45), "2023-04-30 00:00:00"},
      {At(2023, 4, 30, 23, 59, 45), "2023-04-30 23:59:00"},
      {At(2023, 2, 28, 23, 59, 45), "2023-02-28 23:59:00"},
      {At(2023, 12, 31, 23, 59, 59), "2023-12-31 23:59:00"},
  };
  for (const auto& c : cases) {
    CalendarTime t = c.in;
    engine::dates::RoundTimeToMinute(t);
    EXPECT_EQ(Text(t), c.out) << Text(c.in);
  }
}

TEST(ShiftToLocalTime, CarriesIntoDaysMonthsAndYears) {
  const struct {
    CalendarTime utc;
    int offset;
    const char* local;
  } cases[] = {
      {At(2023, 12, 31, 23, 30), 60, "2024-01-01 00:30:00"},
      {At(2023, 3, 1, 2, 0), -300, "2023-02-28 21:00:00"},
      {At(2024, 3, 1, 2, 0), -300, "2024-02-29 21:00:00"},
      {At(2024, 1, 1, 2, 0), -300, "2023-12-31 21:00:00"},
      {At(2023, 6, 10, 10, 0), -300, "2023-06-10 05:00:00"},
      {At(2023, 4, 30, 23, 0), 120, "2023-05-01 01:00:00"},
      {At(2023, 6, 10, 10, 15), 0, "2023-06-10 10:15:00"},
      {At(2023, 6, 10, 10, 15), 330, "2023-06-10 15:45:00"},
  };
  for (const auto& c : cases) {
    CalendarTime t = c.utc;
    engine::dates::ShiftToLocalTime(t, c.offset);
    EXPECT_EQ(Text(t), c.local) << Text(c.utc) << " " << c.offset;
  }
}

TEST(TimeZoneOffset, NegatesSecondsWestAndRounds) {
  const std::pair<long, int> cases[] = {{-3600, 60},   {18000, -300}, {0, 0},
                                        {-19800, 330}, {-1769, 29},   {-1771, 30}};
  for (auto [west, minutes] : cases) {
    FixedClock clock;
    clock.secondsWest = west;
    EXPECT_EQ(engine::dates::OffsetMinutesFromSecondsWest(clock.TimeZoneSecondsWest()), minutes)
        << west;
  }
}

TEST(TimeZoneOffset, FollowsTheSystemZone) {
  std::optional<std::string> old;
  if (const char* tz = std::getenv("TZ")) old = tz;
  const std::pair<const char*, int> cases[] = {{"UTC-1", 60}, {"UTC+5", -300}};
  for (auto [zone, minutes] : cases) {
    setenv("TZ", zone, 1);
    tzset();
    platform::SystemClock clock;
    EXPECT_EQ(engine::dates::OffsetMinutesFromSecondsWest(clock.TimeZoneSecondsWest()), minutes)
        << zone;
  }
  old ? setenv("TZ", old->c_str(), 1) : unsetenv("TZ");
  tzset();
}

TEST(DateToJDN, KnownDaysAndConsecutiveNumbers) {
  EXPECT_EQ(engine::dates::DateToJDN(2000, 1, 1), 2451545);
  EXPECT_EQ(engine::dates::DateToJDN(0, 0, 0), 1721028);
  EXPECT_EQ(engine::dates::DateToJDN(2024, 3, 1) - engine::dates::DateToJDN(2024, 2, 28), 2);
  EXPECT_EQ(engine::dates::DateToJDN(2023, 3, 1) - engine::dates::DateToJDN(2023, 2, 28), 1);
  EXPECT_EQ(engine::dates::DateToJDN(2024, 1, 1) - engine::dates::DateToJDN(2023, 12, 31), 1);
}

TEST(TodayJDN, IsTheClocksLocalDate) {
  FixedClock clock;
  clock.now = 946771200;  // 2000-01-02 00:00 UTC
  EXPECT_EQ(engine::dates::TodayJDN(clock), 2451546);
  clock.secondsWest = 3600;  // still 1 January an hour west
  EXPECT_EQ(engine::dates::TodayJDN(clock), 2451545);
}

TEST(DaysInMonth, GregorianLengths) {
  const struct {
    int month, year, days;
  } cases[] = {{2, 1900, 28}, {2, 2000, 29}, {2, 2023, 28}, {2, 2024, 29},  {13, 2000, 0},
               {0, 2000, 0},  {1, 2023, 31}, {4, 2023, 30}, {12, 2023, 31}, {11, 2023, 30}};
  for (const auto& c : cases)
    EXPECT_EQ(engine::dates::DaysInMonth(c.month, c.year), c.days) << c.month << "/" << c.year;
  EXPECT_TRUE(engine::dates::IsLeapYear(2000));
  EXPECT_FALSE(engine::dates::IsLeapYear(2100));
}

}  // namespace
