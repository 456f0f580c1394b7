#include "engine/CopyQuestions.h"

#include "common/Messages.h"
#include "platform/ErrorOnFileOpen.h"

namespace engine {

bool AskWhetherToTerminate(OperationContext& ctx, const std::string& message,
                           bool blnEverySixthOnly) {
  const std::int32_t errors = ctx.run.stats.lngTotalNumCopyErrors;
  if (blnEverySixthOnly && !(errors >= 1 && errors % 6 == 0)) return false;
  ctx.report.blnPaused = true;
  ctx.events.Beep();
  const bool yes = ctx.prompts.AskYesNo(message, ctx.texts.GetText(msg::kProblemDuringBackup),
                                        platform::Icon::None);
  ctx.report.blnPaused = false;
  return yes;
}

std::string FileOpenErrorText(const common::MessageCatalogue& texts, const std::string& path) {
  switch (platform::ErrorOnFileOpen(path)) {
    case platform::kOpenNoReadPermission: return texts.GetText(msg::kAccessDeniedOrInUse);
    case platform::kOpenNotFound: return texts.GetText(msg::kFileNotFound);
    default: return texts.GetText(msg::kCopyFailed);
  }
}

}  // namespace engine
