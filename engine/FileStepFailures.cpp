// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/FileStepFailures.h"

#include <cerrno>

#include "common/LineBreak.h"
#include "common/Messages.h"
#include "common/PathSeparator.h"
#include "common/text/Text.h"
#include "engine/CopyQuestions.h"
#include "engine/FileAttributes.h"
#include "engine/ReportWording.h"
#include "engine/Texts.h"

namespace engine {

namespace {

using common::kCrLf;

std::string ErrorsSoFar(const OperationContext& ctx) {
  return ctx.texts.GetText(msg::kErrorsSoFar) +
         std::to_string(ctx.run.stats.lngTotalNumCopyErrors) + "." + kCrLf +
         ctx.texts.GetText(msg::kAskStopOperation);
}

// Errors with which a file system refuses a name as such: a character it does
// not take (EINVAL, EILSEQ), a name too long, and the "No such file or
// directory" that exFAT's FUSE driver gives for a name in a folder that does
// exist. In a folder that is gone, ENOENT means just that.
bool RefusesName(platform::FileSystem& fs, const platform::FsError& error,
                 const std::string& folder) {
  switch (error.systemError) {
    case EINVAL:
    case EILSEQ:
    case ENAMETOOLONG: return true;
    case ENOENT: {
      platform::FileStatus status;
      platform::FsError statError;
      return fs.Stat(folder, status, statError) && status.kind == platform::FileKind::Folder;
    }
    default: return false;
  }
}

}  // namespace

FileStepFailures::FileStepFailures(OperationContext& ctx, ProgressLabels& progress)
    : ctx_(ctx), progress_(progress) {}

FileStepEnd FileStepFailures::TargetDriveFull() {
  progress_.ShowNow();
  EndOpenLine(ctx_);
  ctx_.report.Output("      " + kTargetDriveFull, true);
  ctx_.report.Repaint();
  ++ctx_.run.stats.lngTotalNumCopyErrors;
  ctx_.prompts.Inform(kTargetDriveFullLines[0] + kCrLf + kTargetDriveFullLines[1],
                      ctx_.run.strWindowCaption, platform::Icon::Exclamation);
  ctx_.run.blnStop = true;
  return FileStepEnd::LeaveMainPass;
}

FileStepEnd FileStepFailures::InsufficientSpace(const std::string& S, std::int64_t size) {
  progress_.ShowNow();
  EndOpenLine(ctx_);
  ctx_.report.Output("      " + kInsufficientSpace, true);
  ctx_.report.Repaint();
  ++ctx_.run.stats.lngTotalNumCopyErrors;
  const std::string question = ctx_.texts.GetText(msg::kNotEnoughFreeSpace) + kCrLf + Visible(S) +
                               " (" + text::FormatGrouped(static_cast<double>(size), 0) + " " +
                               ctx_.texts.GetText(msg::kBytes) + ")." + kCrLf + kCrLf +
                               ErrorsSoFar(ctx_);
  if (!AskWhetherToTerminate(ctx_, question, false)) return FileStepEnd::NextFile;
  ctx_.run.blnStop = true;
  return FileStepEnd::EndFolderCall;
}

FileStepEnd FileStepFailures::TargetFolderNotCreated(const std::string& F) {
  progress_.ShowNow();
  if (!ctx_.run.blnSuppressDetailedReports) {
    ctx_.report.Output(kCrLf + std::string("    ") +
                           ctx_.texts.GetText(msg::kCannotCreateTargetFolderTitle) + ": " +
                           Visible(F),
                       true);
  }
  std::string question = ctx_.texts.GetText(msg::kTargetFolderNotCreatedText) + " " + Visible(F);
  const std::string blocker = text::TrimTrailingCharsOf(F, common::kPathSeparatorText);
  if (engine::FileExists(ctx_.fs, blocker)) {
    question += kCrLf + ctx_.texts.GetText(msg::kAFileNamed) + " " +
                Visible(text::GetFileNamePart(blocker, true)) + " " +
                ctx_.texts.GetText(msg::kAlreadyExistsIn) + " " +
                Visible(text::GetFolderPart(blocker, false)) + ".";
  }
  question += std::string(kCrLf) + kCrLf + ctx_.texts.GetText(msg::kAskStopOperation);
  if (AskDuringRun(ctx_, question, ctx_.texts.GetText(msg::kTargetFolderNotCreated),
                   platform::Icon::None))
    ctx_.run.blnStop = true;
  return FileStepEnd::EndFolderCall;
}

// Path E: the failure's line, even in a summary-only report, one error, and the
// question at every sixth error.
FileStepEnd FileStepFailures::CopyFailed(const std::string& S, const std::string& line,
                                         const std::string& reason) {
  ctx_.report.Output(kCrLf + std::string("      ") + line, true);
  ++ctx_.run.stats.lngTotalNumCopyErrors;
  const std::string question = ctx_.texts.GetText(msg::kFileCouldNotBeCopied) + kCrLf + Visible(S) +
                               kCrLf + reason + kCrLf + kCrLf + ErrorsSoFar(ctx_);
  if (AskWhetherToTerminate(ctx_, question, true)) {
    ctx_.run.blnStop = true;
    return FileStepEnd::EndFolderCall;
  }
  ctx_.report.Output("", true);
  return FileStepEnd::NextFile;
}

FileStepEnd FileStepFailures::SourceNotCopied(const std::string& S,
                                              const platform::FsError& error) {
  const std::string reason = CopyErrorText(ctx_.texts, error);
  return CopyFailed(S, ctx_.texts.GetText(msg::kCannotAccess) + " " + Visible(S) + "  " + reason,
                    reason);
}

FileStepEnd FileStepFailures::TargetNotWritten(const std::string& S, const std::string& T,
                                               const std::string& reason) {
  return CopyFailed(S, kCannotWrite + Visible(T) + "  " + reason, reason);
}

FileStepEnd FileStepFailures::TargetCopyFailed(const std::string& S, const std::string& T,
                                               const std::string& F,
                                               const platform::FsError& error) {
  return TargetNotWritten(
      S, T,
      RefusesName(ctx_.fs, error, F) ? NameNotAccepted(error.description) : error.description);
}

FileStepEnd FileStepFailures::SourceChanged(const std::string& S) {
  return CopyFailed(S, Visible(S) + kChangedWhileCopiedLine, kChangedWhileCopied);
}

// A link where a target folder should be: nothing of the folder is copied
// through it. One line and one error, no question, so an unattended run goes on.
FileStepEnd FileStepFailures::TargetFolderIsLink(const std::string& F) {
  EndOpenLine(ctx_);
  ctx_.report.Output("      " + kCannotWrite + Visible(F) + "  " + kTargetIsALink, true);
  ctx_.report.Repaint();
  ++ctx_.run.stats.lngTotalNumCopyErrors;
  return FileStepEnd::EndFolderCall;
}

}  // namespace engine
