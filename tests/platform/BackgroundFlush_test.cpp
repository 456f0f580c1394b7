// SPDX-License-Identifier: GPL-3.0-or-later
// The flush from a thread of its own: it flushes at its pace until it goes,
// goes at once whatever its pace, and holds its own descriptor.
#include "platform/BackgroundFlush.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <thread>

#include "platform/PosixFileSystem.h"
#include "tests/support/TestTree.h"

namespace {

using namespace std::chrono_literals;

TEST(BackgroundFlush, FlushesAtItsPaceWithADescriptorOfItsOwn) {
  testing_support::TestTree tree;
  platform::PosixFileSystem fs;
  platform::OpenFolder folder;
  platform::FsError error;
  ASSERT_TRUE(fs.OpenFolderPath(tree.Folder("target"), folder, error));
  std::unique_ptr<platform::BackgroundFlush> flush = fs.FlushInBackground(folder, 1ms);
  ASSERT_NE(flush, nullptr);
  folder = platform::OpenFolder();  // the caller's descriptor goes; the flushes go on
  const int before = flush->Flushes();
  // Waits for the thread, not for a time: it must flush a few times more.
  for (int i = 0; i < 100000 && flush->Flushes() < before + 3; ++i)
    std::this_thread::sleep_for(1ms);
  EXPECT_GE(flush->Flushes(), before + 3);
}

TEST(BackgroundFlush, GoesAtOnceAndWithoutAFolderDoesNothing) {
  testing_support::TestTree tree;
  const int fd = open(tree.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  {
    platform::BackgroundFlush hourly(fd, 1h);
    EXPECT_EQ(hourly.Flushes(), 0);
  }  // does not wait out the hour
  close(fd);
  platform::BackgroundFlush none(-1, 1ms);
  EXPECT_EQ(none.Flushes(), 0);
}

}  // namespace
