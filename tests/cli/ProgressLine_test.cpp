// SPDX-License-Identifier: GPL-3.0-or-later
// The runner's progress line: what it says before and after a back-up's totals
// are read, and that it keeps to one line of the terminal.
#include "app/cli/ProgressLine.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "common/NumberFormat.h"
#include "common/Utf8.h"

namespace {

engine::RunState RunUnderWay() {
  engine::RunState run;
  run.stats.lngTotalNumFiles = 3000;
  run.stats.lngTotalNumFilesCopied = 1200;
  run.stats.dblTotalFilesize = 3 << 20;
  run.progress.bytesOfFileSoFar = 1 << 20;  // a large file's copy under way
  return run;
}

TEST(ProgressLine, ShowsTotalsAndTimeLeftOnceTheyAreRead) {
  const common::ScopedNumberFormat numbers{",", "."};
  engine::RunState run = RunUnderWay();
  EXPECT_EQ(cli::ProgressText(run, 72'000, "/src/docs/"),
            "1:12  3,000 files, 1,200 copied, 4,194,304 bytes (4.00 Mb)  /src/docs/");
  run.progress.totalsKnown = true;
  run.progress.filesToCopy = 2400;
  run.progress.bytesToCopy = 8 << 20;
  EXPECT_EQ(cli::ProgressText(run, 72'000, "/src/docs/"),
            "1:12  1,200 of 2,400 files, 4.0 Mb of 8.0 Mb, 1:12 left  /src/docs/");
}

TEST(ProgressLine, KeepsToOneLineOfTheTerminal) {
  char* buffer = nullptr;
  std::size_t size = 0;
  std::FILE* terminal = open_memstream(&buffer, &size);
  ASSERT_NE(terminal, nullptr);
  {
    cli::ProgressLine line(terminal, true);
    // A folder deeper than any terminal is wide, with multi-byte names.
    std::string folder = "/src/";
    for (int i = 0; i < 40; ++i) folder += "Übersicht/";
    line.SetFolder(folder);
    line.Tick(RunUnderWay());
  }
  std::fclose(terminal);
  std::string drawn(buffer, size);
  std::free(buffer);
  ASSERT_TRUE(drawn.starts_with("\r"));
  ASSERT_TRUE(drawn.ends_with("\033[K"));
  const std::string text = drawn.substr(1, drawn.size() - 4);
  EXPECT_EQ(text.find('\n'), std::string::npos);
  // Not a terminal here: the width taken is 80, one column kept free.
  EXPECT_EQ(common::utf8::Count(text), 79);
}

}  // namespace
