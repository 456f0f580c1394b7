// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/CopyQuestions.h"

#include <cerrno>

#include "common/Messages.h"

namespace engine {

bool AskWhetherToTerminate(OperationContext& ctx, const std::string& message,
                           bool blnEverySixthOnly) {
  const std::int32_t errors = ctx.run.stats.lngTotalNumCopyErrors;
  if (blnEverySixthOnly && !(errors >= 1 && errors % 6 == 0)) return false;
  // The question finds on the disk what one copy at a time has written by
  // now: nothing of the copies made ahead of their turn.
  ctx.fs.DiscardPreparedCopies();
  ctx.run.blnPaused = true;
  ctx.events.Beep();
  const bool yes = ctx.prompts.AskYesNo(message, ctx.texts.GetText(msg::kProblemDuringBackup),
                                        platform::Icon::None);
  ctx.run.blnPaused = false;
  return yes;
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
