// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/CopyQuestions.h"

#include <cerrno>

#include "common/Messages.h"

namespace engine {

bool AskDuringRun(OperationContext& ctx, const std::string& question, const std::string& title,
                  platform::Icon icon) {
  ctx.fs.DiscardPreparedCopies();
  ctx.run.blnPaused = true;
  const bool yes = ctx.prompts.AskYesNo(question, title, icon);
  ctx.run.blnPaused = false;
  return yes;
}

bool AskWhetherToTerminate(OperationContext& ctx, const std::string& message,
                           bool blnEverySixthOnly) {
  const std::int32_t errors = ctx.run.stats.lngTotalNumCopyErrors;
  if (blnEverySixthOnly && !(errors >= 1 && errors % 6 == 0)) return false;
  ctx.events.Beep();
  return AskDuringRun(ctx, message, ctx.texts.GetText(msg::kProblemDuringBackup),
                      platform::Icon::None);
}

std::string CopyErrorText(const common::MessageCatalogue& texts, const platform::FsError& error) {
  switch (error.systemError) {
    case EACCES:
    case EPERM: return texts.GetText(msg::kAccessDeniedOrInUse);
    case ENOENT:
    case ENOTDIR: return texts.GetText(msg::kFileNotFound);
    default: return error.description;
  }
}

}  // namespace engine
