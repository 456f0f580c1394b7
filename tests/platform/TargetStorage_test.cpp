// SPDX-License-Identifier: GPL-3.0-or-later
// The kind of storage a folder lies on, read from a stand-in for the system's
// /sys/dev/block made in the test's own folder: a whole disk, a partition
// followed to its disk, a device the system says nothing about, and a virtio
// disk's default word.
#include "platform/TargetStorage.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <string>

#include "tests/support/TestTree.h"

namespace {

using platform::Storage;
using testing_support::TestTree;

class TargetStorageTest : public ::testing::Test {
 protected:
  TargetStorageTest() {
    tree.Folder("target");
    folder_ = open(tree.Path("target").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    struct stat st {};
    EXPECT_EQ(fstat(folder_, &st), 0);
    device_ = std::to_string(major(st.st_dev)) + ":" + std::to_string(minor(st.st_dev));
  }
  ~TargetStorageTest() override { close(folder_); }

  Storage Probe() { return platform::StorageOf(folder_, tree.Path("sys/dev/block")); }

  TestTree tree;
  int folder_ = -1;
  std::string device_;  // the target folder's major:minor
};

TEST_F(TargetStorageTest, AWholeDiskSaysWhetherItRotates) {
  for (const auto& [rotational, storage] :
       {std::pair{"1\n", Storage::Rotating}, std::pair{"0\n", Storage::SolidState}}) {
    tree.File("sys/dev/block/" + device_ + "/queue/rotational", rotational);
    EXPECT_EQ(Probe(), storage) << rotational;
  }
}

TEST_F(TargetStorageTest, APartitionIsFollowedToItsDisk) {
  tree.File("sys/devices/sda/queue/rotational", "1\n");
  tree.File("sys/devices/sda/sda2/partition", "2\n");
  tree.Folder("sys/dev/block");
  tree.Symlink("sys/dev/block/" + device_, "../../devices/sda/sda2");
  EXPECT_EQ(Probe(), Storage::Rotating);
}

TEST_F(TargetStorageTest, ADeviceTheSystemSaysNothingAboutIsUnknown) {
  tree.Folder("sys/dev/block");
  EXPECT_EQ(Probe(), Storage::Unknown);
  tree.File("sys/dev/block/" + device_ + "/queue/rotational", "");
  EXPECT_EQ(Probe(), Storage::Unknown);
}

// A virtio disk is called rotating by default, whatever the host keeps it on;
// another driver's word stands.
TEST_F(TargetStorageTest, AVirtioDiskThatSaysItRotatesIsUnknown) {
  const std::string disk = "sys/dev/block/" + device_;
  tree.File(disk + "/queue/rotational", "1\n");
  tree.Folder(disk + "/device");
  tree.Symlink(disk + "/device/driver", "../../../bus/virtio/drivers/virtio_blk");
  EXPECT_EQ(Probe(), Storage::Unknown);
  tree.File(disk + "/queue/rotational", "0\n");
  EXPECT_EQ(Probe(), Storage::SolidState);
  unlink(tree.Path(disk + "/device/driver").c_str());
  tree.Symlink(disk + "/device/driver", "../../../bus/scsi/drivers/sd");
  tree.File(disk + "/queue/rotational", "1\n");
  EXPECT_EQ(Probe(), Storage::Rotating);
}

}  // namespace
