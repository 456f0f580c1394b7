// The per-file step's failure paths: each with its report line, its count and,
// where it matters, the question whether to end the operation.
#include "common/LineBreak.h"
#include "common/Messages.h"
#include "common/PathSeparator.h"
#include "common/text/Text.h"
#include "engine/CopyQuestions.h"
#include "engine/FileAttributes.h"
#include "engine/FolderWalk.h"

namespace engine {

namespace {

using common::kCrLf;

std::string ErrorsSoFar(const OperationContext& ctx) {
  return ctx.texts.GetText(msg::kErrorsSoFar) +
         std::to_string(ctx.run.stats.lngTotalNumCopyErrors) + "." + kCrLf +
         ctx.texts.GetText(msg::kAskStopOperation);
}

}  // namespace

void FolderWalk::LineBreakFix() {
  if (!ctx_.report.blnReportBufferFull && !ctx_.report.ReportEndsWithLineBreak()) {
    ctx_.report.AppendToReport(kCrLf);
  }
}

FolderWalk::FileStepEnd FolderWalk::TargetDriveFull() {
  LineBreakFix();
  ctx_.report.Output("      The target drive is full.", true);
  ctx_.report.Repaint();
  ++ctx_.run.stats.lngTotalNumCopyErrors;
  ctx_.prompts.Inform(std::string("The target drive is full, so this backup operation") + kCrLf +
                          "must be terminated.",
                      ctx_.run.strWindowCaption, platform::Icon::Exclamation);
  ctx_.run.blnStop = true;
  return FileStepEnd::LeaveMainPass;
}

FolderWalk::FileStepEnd FolderWalk::InsufficientSpace(const std::string& S, std::int64_t size) {
  LineBreakFix();
  ctx_.report.Output("      Insufficient space on the target drive for this file.", true);
  ctx_.report.Repaint();
  ++ctx_.run.stats.lngTotalNumCopyErrors;
  const std::string question = ctx_.texts.GetText(msg::kNotEnoughFreeSpace) + kCrLf + S + " (" +
                               text::FormatGrouped(static_cast<double>(size), 0) + " " +
                               ctx_.texts.GetText(msg::kBytes) + ")." + kCrLf + kCrLf +
                               ErrorsSoFar(ctx_);
  if (!AskWhetherToTerminate(ctx_, question, false)) return FileStepEnd::NextFile;
  ctx_.run.blnStop = true;
  return FileStepEnd::EndFolderCall;
}

FolderWalk::FileStepEnd FolderWalk::TargetFolderNotCreated(const std::string& F) {
  if (!ctx_.run.blnSuppressDetailedReports) {
    ctx_.report.Output(kCrLf + std::string("    ") +
                           ctx_.texts.GetText(msg::kCannotCreateTargetFolderTitle) + ": " + F,
                       true);
  }
  std::string question = ctx_.texts.GetText(msg::kTargetFolderNotCreatedText) + " " + F;
  const std::string blocker = text::TrimTrailingCharsOf(F, common::kPathSeparatorText);
  if (engine::FileExists(ctx_.fs, blocker)) {
    question += kCrLf + ctx_.texts.GetText(msg::kAFileNamed) + " " +
                text::GetFileNamePart(blocker, true) + " " +
                ctx_.texts.GetText(msg::kAlreadyExistsIn) + " " +
                text::GetFolderPart(blocker, false) + ".";
  }
  question += std::string(kCrLf) + kCrLf + ctx_.texts.GetText(msg::kAskStopOperation);
  ctx_.report.blnPaused = true;
  if (ctx_.prompts.AskYesNo(question, ctx_.texts.GetText(msg::kTargetFolderNotCreated)))
    ctx_.run.blnStop = true;
  ctx_.report.blnPaused = false;
  return FileStepEnd::EndFolderCall;
}

FolderWalk::FileStepEnd FolderWalk::ReadOnlyTarget(const std::string& T) {
  ++ctx_.run.stats.lngTotalNumCopyErrors;
  if (!ctx_.run.blnSuppressDetailedReports) {
    ctx_.report.Output(
        kCrLf + std::string("    ") + ctx_.texts.GetText(msg::kReadOnlyTargetNotWritable) + " " + T,
        true);
  }
  const std::string question = ctx_.texts.GetText(msg::kReadOnlyTargetNotWritable) + kCrLf + T +
                               kCrLf + ctx_.texts.GetText(msg::kFileNotCopied) + kCrLf + kCrLf +
                               ctx_.texts.GetText(msg::kAskStopOperation);
  ctx_.report.blnPaused = true;
  const bool stop = ctx_.prompts.AskYesNo(question, ctx_.texts.GetText(msg::kReadOnlyTargetFile));
  ctx_.report.blnPaused = false;
  if (!stop) return FileStepEnd::NextFile;
  ctx_.run.blnStop = true;
  return FileStepEnd::EndFolderCall;
}

FolderWalk::FileStepEnd FolderWalk::CopyFailed(const std::string& S) {
  const std::string reason = FileOpenErrorText(ctx_.texts, S);
  ctx_.report.Output(kCrLf + std::string("      ") + ctx_.texts.GetText(msg::kCannotAccess) + " " +
                         S + "  " + reason,
                     true);
  ++ctx_.run.stats.lngTotalNumCopyErrors;
  const std::string question = ctx_.texts.GetText(msg::kFileCouldNotBeCopied) + kCrLf + S + kCrLf +
                               reason + kCrLf + kCrLf + ErrorsSoFar(ctx_);
  if (AskWhetherToTerminate(ctx_, question, true)) {
    ctx_.run.blnStop = true;
    return FileStepEnd::EndFolderCall;
  }
  ctx_.report.Output("", true);
  return FileStepEnd::NextFile;
}

}  // namespace engine
