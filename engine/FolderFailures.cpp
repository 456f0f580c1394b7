#include "engine/FolderFailures.h"

#include "common/LineBreak.h"
#include "common/Messages.h"
#include "common/text/Text.h"
#include "engine/CopyQuestions.h"
#include "engine/ReportWording.h"
#include "engine/Texts.h"

namespace engine {

namespace {

using common::kCrLf;

// The folder's "cannot access" line with the error, on a line of its own.
void WriteCannotAccess(OperationContext& ctx, const std::string& strFolder,
                       const platform::FsError& error) {
  EndOpenLine(ctx);
  ctx.report.Output("      " + ctx.texts.GetText(msg::kCannotAccess) + " " + Visible(strFolder) +
                        "  " + error.description,
                    true);
  ctx.report.Repaint();
}

}  // namespace

// A refused folder's files are neither copied nor checked: left unsaid, a run
// would look complete. One line, even in a summary-only report, and one error,
// but no question, so that an unattended run goes on.
void ReportRefusedFolder(OperationContext& ctx, const std::string& strFolder,
                         const platform::FsError& error) {
  WriteCannotAccess(ctx, strFolder, error);
  ++ctx.run.stats.lngTotalNumCopyErrors;
}

// The question leaves no trace once it is closed, so the report says it too
// (except in the search pass, which leaves the previous report as it was).
void HandleFolderFailure(OperationContext& ctx, ProgressLabels& progress,
                         const std::string& strFolder, const platform::FsError& error) {
  RunStatistics& stats = ctx.run.stats;
  ++stats.lngTotalNumCopyErrors;
  progress.ShowNow();
  if (ctx.run.intOperation != Operation::CheckForFile) WriteCannotAccess(ctx, strFolder, error);
  std::string message = kErrorPrefix + error.description;
  if (error.number == platform::kErrorBadFileName) {
    message += std::string(kCrLf) + kCrLf + kInvalidCharacterInPath + kCrLf + Visible(strFolder) +
               kCrLf + kRenameOrDeleteFile;
  }
  message += std::string(kCrLf) + kCrLf + ctx.texts.GetText(msg::kErrorsSoFar) +
             std::to_string(stats.lngTotalNumCopyErrors) + "." + kCrLf +
             ctx.texts.GetText(msg::kAskStopOperation);
  if (AskWhetherToTerminate(ctx, message, false)) ctx.run.blnStop = true;
}

}  // namespace engine
