// SPDX-License-Identifier: GPL-3.0-or-later
// The window's question when a back-up's target folder is not on the disk its
// last back-up went to: a warning with No as the default, nothing written on
// No, and on Yes the back-up there and the new place kept.
#include "engine/TargetDisk.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <filesystem>
#include <optional>
#include <string>

#include "common/Messages.h"
#include "engine/Texts.h"
#include "platform/MountPointRecord.h"
#include "tests/gui/main/OperationsWindow.h"
#include "tests/support/MountedHere.h"

namespace {

using testing_support::OperationsWindow;
using testing_support::Press;

TEST(TargetDiskQuestion, ABackUpToATargetOnAnotherDiskAsksFirstAndNoIsTheDefault) {
  OperationsWindow w;
  w.tree.File("src/a.txt", "alpha");
  w.tree.Folder("tgt");
  w.SetFolders(w.tree.Path("src"), w.tree.Path("tgt"));
  const std::string target = w.tree.Path("tgt/");
  if (!testing_support::MountTableHolds(target))
    GTEST_SKIP() << testing_support::kNoMountHoldsTheTree;
  const std::string absent = "/media/quillmere-test-absent/Backup";
  platform::FsError error;
  ASSERT_TRUE(platform::WriteMountPointRecord(engine::MountPointRecordFolder(), target,
                                              {absent, "/dev/sdx9", "exfat"}, error));
  const std::optional<engine::TargetDiskChange> change =
      engine::JudgeTargetDisk(target, {}, engine::MountPointRecordFolder());
  ASSERT_TRUE(change.has_value());

  w.prompts.No();
  Press(w.Get("cmdBackupModifiedFiles"));
  ASSERT_EQ(w.prompts.Asked().size(), 1U);
  const testing_support::AskedPrompt& asked = w.prompts.Last();
  EXPECT_EQ(asked.text, engine::TargetDiskQuestion(target, *change, false));
  EXPECT_NE(asked.text.find(engine::LastBackupWentTo(absent, "/dev/sdx9")), std::string::npos);
  EXPECT_EQ(asked.title, "Back up new and modified (" + w.Text(msg::kAtAnyTime) + ")");
  EXPECT_EQ(asked.icon, platform::Icon::Exclamation);
  EXPECT_EQ(asked.buttons, platform::Buttons::YesNo);
  EXPECT_EQ(asked.defaultButton, 2);
  EXPECT_FALSE(w.ReportShown());
  EXPECT_FALSE(std::filesystem::exists(target + "a.txt"));

  w.prompts.Clear();
  w.prompts.Yes();
  w.AnswerConfirmation(true);
  Press(w.Get("cmdBackupModifiedFiles"));
  EXPECT_EQ(w.tree.Read("tgt/a.txt"), "alpha");
  // The place where it went is the target's now: the next back-up asks nothing.
  w.prompts.Clear();
  w.tree.File("src/b.txt", "bravo");
  w.AnswerConfirmation(true);
  Press(w.Get("cmdBackupModifiedFiles"));
  EXPECT_TRUE(w.prompts.Asked().empty());
  EXPECT_EQ(w.tree.Read("tgt/b.txt"), "bravo");
}

}  // namespace
