#include "engine/TargetInUse.h"

#include "common/LineBreak.h"
#include "engine/Texts.h"

namespace engine {

std::string TargetInUseText(const std::string& target, pid_t holder) {
  const std::string process = holder > 0 ? HeldByProcess(static_cast<long>(holder)) : "";
  return TargetInUse(target, process) + common::kCrLf + kTryAgainLater;
}

bool LockTargetForRun(OperationContext& ctx, platform::TargetLock& lock) {
  if (!IsBackup(ctx.run.intOperation)) return true;
  platform::FsError error;
  if (lock.Take(ctx.setup.targetFolder, error) != platform::TargetLock::Result::HeldByAnother)
    return true;
  ctx.prompts.Inform(TargetInUseText(ctx.setup.targetFolder, lock.Holder()),
                     ctx.run.strWindowCaption, platform::Icon::Exclamation);
  return false;
}

}  // namespace engine
