// SPDX-License-Identifier: GPL-3.0-or-later
// A back-up holds its target for the run; a target that another run holds
// refuses the back-up with one message naming the holder.
#include "engine/TargetInUse.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "tests/engine/EngineFixture.h"

namespace engine_tests {
namespace {

using platform::TargetLock;

class TargetInUseTest : public EngineTest {
 protected:
  bool Lock(Operation operation, TargetLock& lock) {
    run.intOperation = operation;
    run.strWindowCaption = engine::GetOperationCaption(operation, choices);
    engine::OperationContext ctx = Context();
    return engine::LockTargetForRun(ctx, lock);
  }
  platform::FsError error;
};

TEST_F(TargetInUseTest, ABackUpHoldsItsTargetUntilItLetsGo) {
  for (Operation operation : {Operation::BackupAllFiles, Operation::BackupModifiedFiles}) {
    TargetLock lock;
    ASSERT_TRUE(Lock(operation, lock));
    TargetLock other;
    EXPECT_EQ(other.Take(target, error), TargetLock::Result::HeldByAnother);
    lock.Release();
    EXPECT_EQ(other.Take(target, error), TargetLock::Result::Taken);
  }
  EXPECT_TRUE(prompts.Asked().empty());
}

TEST_F(TargetInUseTest, AHeldTargetRefusesABackUpAndNamesTheHolder) {
  TargetLock holder;
  ASSERT_EQ(holder.Take(target, error), TargetLock::Result::Taken);
  for (Operation operation : {Operation::BackupAllFiles, Operation::BackupModifiedFiles}) {
    prompts.Ok();
    TargetLock lock;
    EXPECT_FALSE(Lock(operation, lock));
    EXPECT_EQ(prompts.Last().text,
              "The target folder " + target + " is in use by another backup run (process " +
                  std::to_string(getpid()) + ").\r\nTry again when that run has ended.");
    EXPECT_EQ(prompts.Last().title, run.strWindowCaption);
    EXPECT_EQ(prompts.Last().icon, platform::Icon::Exclamation);
  }
  EXPECT_EQ(engine::TargetInUseText("/t/", 0),
            "The target folder /t/ is in use by another backup run.\r\n"
            "Try again when that run has ended.");
}

TEST_F(TargetInUseTest, ChecksAndListsNeitherTakeNorMeetTheLock) {
  TargetLock holder;
  ASSERT_EQ(holder.Take(target, error), TargetLock::Result::Taken);
  for (Operation operation : {Operation::CheckBackupState, Operation::ListFolders}) {
    TargetLock lock;
    EXPECT_TRUE(Lock(operation, lock));
  }
  EXPECT_TRUE(prompts.Asked().empty());
}

TEST_F(TargetInUseTest, ATargetWithoutLocksDoesNotStopTheRun) {
  setup.targetFolder = Tgt("missing/");
  TargetLock lock;
  EXPECT_TRUE(Lock(Operation::BackupAllFiles, lock));
  EXPECT_TRUE(prompts.Asked().empty());
}

}  // namespace
}  // namespace engine_tests
