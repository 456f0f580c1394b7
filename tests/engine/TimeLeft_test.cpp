// SPDX-License-Identifier: GPL-3.0-or-later
// The time left from scripted progress, and the line that shows it.
#include "engine/TimeLeft.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "common/NumberFormat.h"

namespace {

using engine::CopyFigures;
using engine::kBytesPerFileCost;

TEST(TimeLeft, FollowsThePaceOfBytesAndFilesSoFar) {
  constexpr std::int64_t kMb = 1 << 20;
  struct Case {
    const char* name;
    CopyFigures figures;
    std::int64_t elapsedMs;
    std::optional<std::int64_t> left;
  };
  const std::vector<Case> cases = {
      {"a quarter of one large file in 10 s", {0, 256 * kMb, 1, 1024 * kMb}, 10'000, 31},
      {"half the small files in 20 s",
       {500, 500 * kBytesPerFileCost, 1000, 1000 * kBytesPerFileCost},
       20'000,
       20},
      // Files cost time besides their bytes: half the bytes in one of ten
      // small files is well short of half the work.
      {"one small file of ten",
       {1, 10 * kBytesPerFileCost, 10, 20 * kBytesPerFileCost},
       10'000,
       18},
      {"too early to tell", {0, kMb, 1, 100 * kMb}, 1'999, std::nullopt},
      {"nothing copied yet", {0, 0, 1, kMb}, 60'000, std::nullopt},
      {"all done", {3, 300, 3, 300}, 5'000, 0},
      {"more done than counted", {4, 400, 3, 300}, 5'000, 0},
      {"nothing to copy", {0, 0, 0, 0}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(engine::SecondsLeft(c.figures, c.elapsedMs), c.left);
  }
}

TEST(TimeLeft, DurationsReadAsClockTimes) {
  EXPECT_EQ(engine::DurationText(0), "0:00");
  EXPECT_EQ(engine::DurationText(725), "12:05");
  EXPECT_EQ(engine::DurationText(3723), "1:02:03");
}

TEST(TimeLeft, TheLineShowsTotalsAndTimeLeftOnlyOnceTheyAreKnown) {
  const common::ScopedNumberFormat numbers{",", "."};
  engine::RunState run;
  run.stats.lngTotalNumFilesCopied = 1200;
  run.stats.dblTotalFilesize = 3 << 20;
  run.progress.bytesOfFileSoFar = 1 << 20;  // a large file under way counts
  EXPECT_EQ(engine::TimeLeftLine(run, 12'000), "Done: 1,200 files, 4.0 Mb   Elapsed: 0:12");
  run.progress.totalsKnown = true;
  run.progress.filesToCopy = 2400;
  run.progress.bytesToCopy = 8 << 20;
  EXPECT_EQ(engine::TimeLeftLine(run, 12'000),
            "Done: 1,200 of 2,400 files, 4.0 Mb of 8.0 Mb   Elapsed: 0:12   Time left: about 0:12");
  EXPECT_EQ(engine::TimeLeftLine(run, 1'000),
            "Done: 1,200 of 2,400 files, 4.0 Mb of 8.0 Mb   Elapsed: 0:01");
}

}  // namespace
