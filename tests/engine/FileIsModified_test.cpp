// The modified rule: sizes, then minutes with the one-minute, half-hour and
// month tolerances.
#include "engine/FileIsModified.h"

#include <gtest/gtest.h>

#include "tests/support/TestTree.h"

namespace {

using testing_support::UtcTime;

struct Case {
  const char* name;
  std::int64_t sourceSize;
  timespec source;
  std::int64_t targetSize;
  timespec target;
  bool modified;
};

TEST(FileIsModified, Table) {
  const timespec ten = UtcTime(2024, 5, 15, 10, 0, 0);
  const Case cases[] = {
      {"identical", 5, ten, 5, ten, false},
      {"seconds only", 5, UtcTime(2024, 5, 15, 10, 0, 5), 5, UtcTime(2024, 5, 15, 10, 0, 50),
       false},
      {"10:00:31 vs 10:01:00", 5, UtcTime(2024, 5, 15, 10, 0, 31), 5,
       UtcTime(2024, 5, 15, 10, 1, 0), false},
      {"one minute", 5, ten, 5, UtcTime(2024, 5, 15, 10, 1, 0), false},
      {"two minutes", 5, ten, 5, UtcTime(2024, 5, 15, 10, 2, 0), true},
      {"one hour", 5, ten, 5, UtcTime(2024, 5, 15, 11, 0, 0), false},
      {"90 minutes", 5, ten, 5, UtcTime(2024, 5, 15, 11, 30, 0), false},
      {"45 minutes", 5, ten, 5, UtcTime(2024, 5, 15, 10, 45, 0), true},
      {"eight hours", 5, ten, 5, UtcTime(2024, 5, 15, 18, 0, 0), false},
      {"510 minutes", 5, ten, 5, UtcTime(2024, 5, 15, 18, 30, 0), true},
      {"25 days", 5, UtcTime(2024, 5, 2, 10, 0, 0), 5, UtcTime(2024, 5, 27, 10, 0, 0), true},
      {"month boundary", 5, UtcTime(2024, 6, 30, 23, 59, 0), 5, UtcTime(2024, 7, 1, 0, 0, 0), true},
      {"sizes differ", 5, ten, 6, ten, true},
      {"newer target of another size", 5, ten, 4, UtcTime(2025, 1, 1, 0, 0, 0), true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine::FileIsModified(c.sourceSize, c.source, c.targetSize, c.target), c.modified)
        << c.name;
    EXPECT_EQ(engine::FileIsModified(c.targetSize, c.target, c.sourceSize, c.source), c.modified)
        << c.name << " (swapped)";
  }
}

// Where both file systems keep times exactly: any other second is modified,
// fractions of a second are not (a file system may keep none).
TEST(FileIsModified, ExactTimesCompareTheSecond) {
  const timespec ten = UtcTime(2024, 5, 15, 10, 0, 0, 100);
  const Case cases[] = {
      {"identical", 5, ten, 5, ten, false},
      {"fractions only", 5, ten, 5, UtcTime(2024, 5, 15, 10, 0, 0, 999999999), false},
      {"one second", 5, ten, 5, UtcTime(2024, 5, 15, 10, 0, 1), true},
      {"one hour", 5, ten, 5, UtcTime(2024, 5, 15, 11, 0, 0), true},
      {"before 1970", 5, UtcTime(1969, 12, 31, 23, 59, 59), 5, UtcTime(1970, 1, 1, 0, 0, 0), true},
      {"sizes differ", 5, ten, 6, ten, true},
  };
  for (const Case& c : cases) {
    for (bool swapped : {false, true}) {
      const bool modified = swapped
                                ? engine::FileIsModified(c.targetSize, c.target, c.sourceSize,
                                                         c.source, engine::TimeComparison::Exact)
                                : engine::FileIsModified(c.sourceSize, c.source, c.targetSize,
                                                         c.target, engine::TimeComparison::Exact);
      EXPECT_EQ(modified, c.modified) << c.name << (swapped ? " (swapped)" : "");
    }
  }
}

}  // namespace
