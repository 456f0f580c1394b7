// SPDX-License-Identifier: GPL-3.0-or-later
// The mount table: mount points read from the kernel's escaped form, and the
// mount point that holds a path found by whole components.
#include "platform/MountTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/TestTree.h"

namespace {

using platform::MountPointHolding;
using platform::ParseMountPoints;

TEST(MountTable, ReadsTheMountPointFieldWithItsEscapesUndone) {
  const std::string table =
      "28 1 254:0 / / rw,relatime shared:1 - ext4 /dev/vda rw\n"
      "40 28 8:17 / /media/ann/My\\040Disk rw,nosuid - vfat /dev/sdb1 rw\n"
      "41 28 8:18 / /mnt/tab\\011and\\012break\\134 rw - ext4 /dev/sdb2 rw\n"
      "short line\n"
      "42 28 8:19 / /mnt/not\\04octal rw - ext4 /dev/sdb3 rw";
  const std::vector<std::string> expected = {"/", "/media/ann/My Disk", "/mnt/tab\tand\nbreak\\",
                                             "/mnt/not\\04octal"};
  EXPECT_EQ(ParseMountPoints(table), expected);
  EXPECT_TRUE(ParseMountPoints("").empty());
}

TEST(MountTable, TheLongestMountPointAboveThePathByWholeComponents) {
  const std::vector<std::string> points = {"/", "/media/usb", "/media/usb/inner", "/media/usb2"};
  const struct {
    const char* path;
    const char* mountPoint;
  } cases[] = {
      {"/media/usb/backup", "/media/usb"},
      {"/media/usb", "/media/usb"},
      {"/media/usb2/backup", "/media/usb2"},
      {"/media/usbx", "/"},
      {"/media/usb/inner/deeper", "/media/usb/inner"},
      {"/home/ann", "/"},
  };
  for (const auto& [path, mountPoint] : cases)
    EXPECT_EQ(MountPointHolding(points, path), mountPoint) << path;
  // Without the root in the table, a path elsewhere has no mount point.
  EXPECT_EQ(MountPointHolding({"/media/usb"}, "/home/ann"), "");
}

TEST(MountTable, ResolvedPathFollowsLinks) {
  testing_support::TestTree tree;
  const std::string folder = platform::ResolvedPath(tree.Folder("disk/backup"));
  tree.Symlink("link", tree.Path("disk"));
  EXPECT_EQ(platform::ResolvedPath(tree.Path("link/./backup/../backup")), folder);
  EXPECT_EQ(platform::ResolvedPath(tree.Path("missing")), "");
}

}  // namespace
