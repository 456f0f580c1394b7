// SPDX-License-Identifier: GPL-3.0-or-later
// Only onto the disk that was meant: a back-up whose target folder is found on
// another mount than its last back-up's, or below an fstab mount point with
// nothing mounted on it, is asked about before anything is written, and so is
// the making of a missing target folder. The mounts are faked through files of
// the test's own; the folders are real.
#include "engine/TargetDisk.h"

#include <filesystem>
#include <utility>
#include <vector>

#include "engine/Texts.h"
#include "tests/engine/EngineFixture.h"

namespace engine_tests {
namespace {

using Mounted = std::vector<std::pair<std::string, std::string>>;  // mount point, source

bool Contains(const std::vector<std::string>& calls, const std::string& prefix) {
  for (const std::string& call : calls)
    if (call.starts_with(prefix)) return true;
  return false;
}

class TargetDiskTest : public EngineTest {
 protected:
  TargetDiskTest() {
    tree.File("src/a.txt", "alpha");
    disk = platform::ResolvedPath(tree.Folder("disk"));
    backup = tree.Folder("disk/backup") + "/";
    setup.targetFolder = backup;
    mounts.mountInfo = tree.Path("mountinfo");
    mounts.fstab = tree.Path("fstab");
    Mount({{"/", "/dev/vda"}, {disk, "/dev/sdb1"}});
  }

  // The mountinfo file as the kernel would write it for these mounts.
  void Mount(const Mounted& mounted) {
    std::string text;
    int id = 20;
    for (const auto& [point, device] : mounted)
      text += std::to_string(++id) + " 1 8:1 / " + platform::EscapeField(point) +
              " rw,relatime shared:1 - ext4 " + device + " rw\n";
    tree.File("mountinfo", text);
  }

  // Runs the back-up and forgets what the host and the hooks were asked.
  bool BackUp(Operation operation = Operation::BackupModifiedFiles) {
    host.calls.clear();
    hooks.calls.clear();
    host.diskQuestion.clear();
    return Run(operation);
  }

  bool Asked() const { return Contains(host.calls, "AgreeToTargetDisk"); }

  std::string disk;    // the faked disk's mount point, links resolved
  std::string backup;  // the target folder on it, with its trailing separator
};

TEST_F(TargetDiskTest, ATargetFoundOnAnotherMountIsAskedAboutFirstAndYesRecordsTheNewPlace) {
  ASSERT_TRUE(BackUp());
  EXPECT_FALSE(Asked());
  EXPECT_EQ(tree.Read("disk/backup/a.txt"), "alpha");

  // The disk is gone; its mount point is a plain folder on the root disk now.
  Mount({{"/", "/dev/vda"}});
  tree.File("src/b.txt", "bravo");
  EXPECT_FALSE(BackUp());
  EXPECT_EQ(host.calls, std::vector<std::string>{"AgreeToTargetDisk " + run.strWindowCaption});
  EXPECT_EQ(host.diskQuestion,
            engine::TargetDiskQuestion(backup, {disk, "/dev/sdb1", false, "/"}, false));
  EXPECT_NE(host.diskQuestion.find("mounted at " + disk + " (/dev/sdb1)"), std::string::npos)
      << host.diskQuestion;
  EXPECT_FALSE(std::filesystem::exists(backup + "b.txt"));
  EXPECT_FALSE(Contains(hooks.calls, "StartRunLog"));
  EXPECT_FALSE(BackUp(Operation::BackupAllFiles));

  // Yes: the back-up runs there, after the question and before the confirmation,
  // and the new place is the target's from now on.
  host.agreeToDisk = true;
  ASSERT_TRUE(BackUp());
  EXPECT_EQ(host.calls, (std::vector<std::string>{"AgreeToTargetDisk " + run.strWindowCaption,
                                                  "ConfirmOperation"}));
  EXPECT_EQ(tree.Read("disk/backup/b.txt"), "bravo");
  host.agreeToDisk = false;
  ASSERT_TRUE(BackUp());
  EXPECT_FALSE(Asked());
}

TEST_F(TargetDiskTest, TwoDisksUsedInTurnAtOneMountPointPass) {
  ASSERT_TRUE(BackUp(Operation::BackupAllFiles));
  Mount({{"/", "/dev/vda"}, {disk, "/dev/sdc1"}});
  ASSERT_TRUE(BackUp(Operation::BackupAllFiles));
  Mount({{"/", "/dev/vda"}, {disk, "/dev/sdb1"}});
  ASSERT_TRUE(BackUp());
  EXPECT_FALSE(Asked());
}

TEST_F(TargetDiskTest, AnFstabDiskWithNothingMountedIsRefusedEvenOnTheFirstBackUp) {
  const std::string usb = platform::ResolvedPath(tree.Folder("usb"));
  setup.targetFolder = tree.Folder("usb/backup") + "/";
  tree.File("fstab",
            "UUID=1 / ext4 errors=remount-ro 0 1\n"
            "/swapfile none swap sw 0 0\n"
            "/dev/sdz1 " +
                platform::ResolvedPath(tree.Path()) +
                " ext4 defaults 0 2\n"
                "UUID=77AB " +
                usb + "/ ext4 noauto,user 0 0\n");
  Mount({{"/", "/dev/vda"}});
  EXPECT_FALSE(BackUp());
  EXPECT_EQ(host.diskQuestion,
            engine::TargetDiskQuestion(setup.targetFolder, {usb, "UUID=77AB", true, "/"}, false));
  EXPECT_NE(host.diskQuestion.find(engine::FstabMountsThere(usb, "UUID=77AB")), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(setup.targetFolder + "a.txt"));

  // Mounted, it passes; the unmounted entry above the mount that holds it does not count.
  Mount({{"/", "/dev/vda"}, {usb, "/dev/sdb1"}});
  ASSERT_TRUE(BackUp());
  EXPECT_FALSE(Asked());
  EXPECT_EQ(tree.Read("usb/backup/a.txt"), "alpha");
}

TEST_F(TargetDiskTest, AnFstabMountPointReachedThroughALinkIsKnownWhereTheSystemMountsIt) {
  // /media is a link to /run/media, as on some systems; fstab names the link's path.
  const std::string usb = platform::ResolvedPath(tree.Folder("run/media/usb"));
  tree.Symlink("media", tree.Path("run/media"));
  tree.Folder("run/media/usb/backup");
  setup.targetFolder = tree.Path("media/usb/backup/");
  tree.File("fstab", "LABEL=Backup " + tree.Path("media/usb") + " exfat noauto 0 0\n");
  Mount({{"/", "/dev/vda"}});
  EXPECT_FALSE(BackUp());
  EXPECT_EQ(host.diskQuestion, engine::TargetDiskQuestion(setup.targetFolder,
                                                          {usb, "LABEL=Backup", true, "/"}, false));
  Mount({{"/", "/dev/vda"}, {usb, "/dev/sdb1"}});
  EXPECT_TRUE(BackUp());
}

TEST_F(TargetDiskTest, TheCreateQuestionFollowsTheRuleForTheNearestExistingParent) {
  ASSERT_TRUE(BackUp());
  std::filesystem::remove_all(backup);
  Mount({{"/", "/dev/vda"}});
  // No: no create question, no folder on the disk beneath.
  EXPECT_FALSE(BackUp());
  EXPECT_EQ(host.diskQuestion,
            engine::TargetDiskQuestion(backup, {disk, "/dev/sdb1", false, "/"}, true));
  EXPECT_TRUE(prompts.Asked().empty());
  EXPECT_FALSE(std::filesystem::exists(backup));
  // Yes: the create question comes next, and its own No still makes nothing.
  host.agreeToDisk = true;
  prompts.No();
  EXPECT_FALSE(BackUp());
  ASSERT_EQ(prompts.Asked().size(), 1U);
  EXPECT_EQ(prompts.Last().title, engine::kCreateFolderTitle);
  EXPECT_FALSE(std::filesystem::exists(backup));
}

TEST_F(TargetDiskTest, ACheckOnAnotherDiskRunsWithANoteAndRecordsNothing) {
  ASSERT_TRUE(BackUp());
  Mount({{"/", "/dev/vda"}});
  ASSERT_TRUE(BackUp(Operation::CheckBackupState));
  EXPECT_FALSE(Asked());
  EXPECT_EQ(Count(engine::CheckComparesWithDiskAt("/", disk)), 1U) << report.Text();
  EXPECT_FALSE(BackUp());
  EXPECT_TRUE(Asked());
}

TEST_F(TargetDiskTest, OnlyABackUpThatRanToItsEndIsRecorded) {
  hooks.atWalk = [this] { events.onYield = [this](int) { run.blnStop = true; }; };
  ASSERT_TRUE(BackUp());
  hooks.atWalk = nullptr;
  events.onYield = nullptr;
  Mount({{"/", "/dev/vda"}});
  ASSERT_TRUE(BackUp());  // nothing was recorded, so nothing is known to differ
  EXPECT_FALSE(Asked());
  Mount({{"/", "/dev/vda"}, {disk, "/dev/sdb1"}});
  EXPECT_FALSE(BackUp());  // the run on / has recorded /
  EXPECT_TRUE(Asked());
}

TEST_F(TargetDiskTest, UnreadableMountsLeaveTheBackUpAsItWas) {
  mounts.mountInfo = tree.Path("no-such-file");
  ASSERT_TRUE(BackUp());
  EXPECT_FALSE(Asked());
}

}  // namespace
}  // namespace engine_tests
