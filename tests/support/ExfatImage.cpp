// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/ExfatImage.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "tests/support/ShellCommand.h"

namespace testing_support {

ExfatImage::ExfatImage(TestTree& tree) {
  if (geteuid() != 0) {
    why_ = "mounting an image needs root";
  } else if (access("/dev/fuse", R_OK | W_OK) != 0) {
    why_ = "/dev/fuse is not present";
  } else if (!Runs("command -v mkfs.exfat mount.exfat-fuse losetup")) {
    why_ = "exfatprogs, exfat-fuse or losetup is not installed (scripts/prepare.sh installs them)";
  } else {
    Mount(tree);
  }
}

ExfatImage::~ExfatImage() {
  if (mounted_) Runs("umount '" + mountPoint_ + "'");
  if (!loop_.empty()) Runs("losetup -d " + loop_);
}

void ExfatImage::Mount(TestTree& tree) {
  const std::string image = tree.SparseFile("exfat.img", 32 * 1024 * 1024);
  mountPoint_ = tree.Folder("mnt");
  if (!Runs("mkfs.exfat '" + image + "'")) {
    why_ = "mkfs.exfat failed";
    return;
  }
  loop_ = Output("losetup -f --show '" + image + "'");
  if (loop_.empty()) {
    why_ = "no loop device could be set up";
    return;
  }
  mounted_ = Runs("mount.exfat-fuse " + loop_ + " '" + mountPoint_ + "'");
  if (!mounted_) why_ = "mount.exfat-fuse failed";
}

}  // namespace testing_support
