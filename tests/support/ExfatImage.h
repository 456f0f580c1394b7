// SPDX-License-Identifier: GPL-3.0-or-later
// A real exFAT file system in an image, mounted through FUSE on a loop device:
// a target without unnamed files, permission bits or hard links, whose data
// a file-system flush does not reach, as on a USB disk.
#pragma once

#include <string>

#include "tests/support/TestTree.h"

namespace testing_support {

class ExfatImage {
 public:
  // Mounts a fresh image in the tree's folder "mnt"; WhyNot says why not.
  explicit ExfatImage(TestTree& tree);
  ~ExfatImage();
  ExfatImage(const ExfatImage&) = delete;
  ExfatImage& operator=(const ExfatImage&) = delete;

  bool Mounted() const { return mounted_; }
  const std::string& WhyNot() const { return why_; }
  const std::string& MountPoint() const { return mountPoint_; }

 private:
  void Mount(TestTree& tree);

  std::string why_;
  std::string loop_;
  std::string mountPoint_;
  bool mounted_ = false;
};

}  // namespace testing_support
