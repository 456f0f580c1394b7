// SPDX-License-Identifier: GPL-3.0-or-later
// The mount tables as the kernel and the system's fstab write them, the mount
// that holds a path, and the record of where a target folder's back-up went.
#include "platform/MountTable.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/MountPointRecord.h"
#include "tests/support/TestTree.h"

namespace {

using platform::Mount;
using testing_support::TestTree;

std::vector<std::string> MountPoints(const std::vector<Mount>& mounts) {
  std::vector<std::string> points;
  for (const Mount& mount : mounts) points.push_back(mount.mountPoint);
  return points;
}

TEST(MountTable, MountInfoLinesWithOptionalFieldsEscapesAndDamage) {
  TestTree tree;
  const std::string path = tree.File(
      "mountinfo",
      "28 1 254:0 / / rw,relatime shared:1 - ext4 /dev/vda rw\n"
      "60 28 8:17 / /media/anna/My\\040Backup rw,nosuid shared:40 master:3 - exfat /dev/sdb1 rw\n"
      "61 28 0:50 /sub /srv/bound/ rw - ext4 /dev/sdc1 rw\n"
      "garbage line\n"
      "62 28 0:51 / /no/separator rw shared:2\n"
      "63 28 0:52 / relative rw - ext4 /dev/sdd1 rw\n");
  std::vector<Mount> mounts;
  ASSERT_TRUE(platform::ReadMountInfo(path, mounts));
  EXPECT_EQ(MountPoints(mounts),
            (std::vector<std::string>{"/", "/media/anna/My Backup", "/srv/bound"}));
  EXPECT_EQ(mounts[1].source, "/dev/sdb1");
  EXPECT_EQ(mounts[1].type, "exfat");
  EXPECT_FALSE(platform::ReadMountInfo(tree.Path("missing"), mounts));
  EXPECT_TRUE(mounts.empty());
}

TEST(MountTable, FstabKeepsTheDisksEvenNoautoAndLeavesOutSwapAndPseudoFileSystems) {
  TestTree tree;
  const std::string path =
      tree.File("fstab",
                "# <file system> <mount point> <type> <options> <dump> <pass>\n"
                "UUID=1111 / ext4 errors=remount-ro 0 1\n"
                "\n"
                "UUID=2222 none swap sw 0 0\n"
                "/swapfile swap swap defaults 0 0\n"
                "proc /proc proc defaults 0 0\n"
                "tmpfs /tmp tmpfs defaults 0 0\n"
                "LABEL=Backup /media/anna/My\\040Backup/ ext4 noauto,user 0 0  # the USB disk\n"
                "/srv/data /home/anna/data none bind 0 0\n"
                "/dev/sr0 /media/cdrom0 udf,iso9660 user,noauto 0 0\n"
                "server:/export /mnt/nfs nfs defaults 0 0\n"
                "broken-line-with-two fields\n");
  const std::vector<Mount> entries = platform::ReadFstab(path);
  EXPECT_EQ(MountPoints(entries),
            (std::vector<std::string>{"/", "/media/anna/My Backup", "/home/anna/data",
                                      "/media/cdrom0", "/mnt/nfs"}));
  EXPECT_EQ(entries[1].source, "LABEL=Backup");
  EXPECT_TRUE(platform::ReadFstab(tree.Path("missing")).empty());
}

TEST(MountTable, TheHoldingMountIsTheDeepestByWholeComponentsAndTheLatestAtOnePoint) {
  const std::vector<Mount> mounts = {{"/", "/dev/vda", "ext4"},
                                     {"/media/anna/Backup", "/dev/sdb1", "ext4"},
                                     {"/media/anna/Backup", "/dev/sdc1", "ext4"},
                                     {"/media", "tmpfs", "tmpfs"}};
  struct Case {
    const char* path;
    const char* source;
  } cases[] = {
      {"/", "/dev/vda"},
      {"/home/anna", "/dev/vda"},
      {"/media/anna/Backup", "/dev/sdc1"},
      {"/media/anna/Backup/docs", "/dev/sdc1"},
      {"/media/anna/Backup2", "tmpfs"},
      {"/mediabox", "/dev/vda"},
  };
  for (const Case& c : cases) {
    const Mount* holder = platform::MountHolding(mounts, c.path);
    ASSERT_NE(holder, nullptr) << c.path;
    EXPECT_EQ(holder->source, c.source) << c.path;
  }
  EXPECT_EQ(platform::MountHolding({}, "/home"), nullptr);
}

TEST(MountTable, AResolvedPathFollowsLinksAndKeepsTheMissingRestAsGiven) {
  TestTree tree;
  tree.Folder("disk/backup");
  tree.Symlink("link", tree.Path("disk"));
  const std::string disk = std::filesystem::canonical(tree.Path("disk")).string();
  EXPECT_EQ(platform::ResolvedPath(tree.Path("link/backup/")), disk + "/backup");
  EXPECT_EQ(platform::ResolvedPath(tree.Path("link/not/yet")), disk + "/not/yet");
  EXPECT_EQ(platform::ResolvedPath(tree.Path("link/not/../yet/./there")), disk + "/yet/there");
  EXPECT_EQ(platform::ResolvedPath("/"), "/");
  EXPECT_EQ(platform::ResolvedPath("relative/path"), "");
  EXPECT_EQ(platform::ResolvedPath(""), "");
}

TEST(MountTable, EscapedFieldsComeBackAsTheyWere) {
  const std::vector<std::string> texts = {"/media/My Backup", "tab\there",
                                          "line\nbreak",      "back\\slash",
                                          "Zürich",           std::string("nul\0byte", 8)};
  for (const std::string& text : texts) {
    const std::string escaped = platform::EscapeField(text);
    EXPECT_EQ(escaped.find_first_of(" \t\n"), std::string::npos) << escaped;
    EXPECT_EQ(platform::UnescapeField(escaped), text);
  }
  EXPECT_EQ(platform::UnescapeField("a\\040b\\9x\\04"), "a b\\9x\\04");
}

TEST(MountPointRecord, WrittenWholeReadBackAndKeptApartFromOtherTargets) {
  TestTree tree;
  const std::string folder = tree.Path("state/quillmere/mount-points");
  const std::string target = "/media/anna/My Backup/line\nbreak/";
  Mount read;
  EXPECT_FALSE(platform::ReadMountPointRecord(folder, target, read));
  platform::FsError error;
  ASSERT_TRUE(platform::WriteMountPointRecord(
      folder, target, {"/media/anna/My Backup", "/dev/sdb1", "exfat"}, error))
      << error.description;
  ASSERT_TRUE(platform::WriteMountPointRecord(folder, target, {"/", "/dev/vda", "ext4"}, error));
  // The same record again is not written again (its flush would wait for the disk).
  const std::string record = folder + "/" + platform::MountPointRecordName(target);
  struct stat before {};
  struct stat after {};
  ASSERT_EQ(stat(record.c_str(), &before), 0);
  ASSERT_TRUE(platform::WriteMountPointRecord(folder, target, {"/", "/dev/vda", "ext4"}, error));
  ASSERT_EQ(stat(record.c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  // Trailing separators name the same folder.
  ASSERT_TRUE(platform::ReadMountPointRecord(folder, "/media/anna/My Backup/line\nbreak", read));
  EXPECT_EQ(read.mountPoint, "/");
  EXPECT_EQ(read.source, "/dev/vda");
  EXPECT_EQ(read.type, "ext4");
  // One file per target, no temporary file left beside it, private to the user.
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{platform::MountPointRecordName(target)});
  EXPECT_EQ(std::filesystem::status(folder).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_all);
  // A file of that name that records another target is not this target's.
  tree.File("state/quillmere/mount-points/" + platform::MountPointRecordName("/other"),
            "quillmere mount point 1\ntarget /else\nmount-point /media/else\n");
  EXPECT_FALSE(platform::ReadMountPointRecord(folder, "/other", read));
  EXPECT_FALSE(platform::WriteMountPointRecord("", target, read, error));
}

}  // namespace
