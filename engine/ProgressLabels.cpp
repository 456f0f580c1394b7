// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ProgressLabels.h"

#include <utility>

#include "common/text/Text.h"
#include "engine/Texts.h"
#include "engine/TimeLeft.h"

namespace engine {

namespace {

std::string Shortened(const std::string& path) {
  bool shortened = false;
  return text::ShortenPath(Visible(path), intMaxDisplayedPathLength, shortened);
}

}  // namespace

ProgressLabels::ProgressLabels(OperationContext& ctx, ReportWording& wording,
                               TargetFreeSpace& freeSpace, std::string strTargetDrive,
                               const RunTotalsReading* totals)
    : ctx_(ctx),
      wording_(wording),
      freeSpace_(freeSpace),
      drive_(std::move(strTargetDrive)),
      totals_(totals) {}

bool ProgressLabels::Due() {
  const std::int64_t now = ctx_.clock.SteadyMilliseconds();
  if (everShown_ && now - shownAt_ < kProgressLabelMs) return false;
  everShown_ = true;
  shownAt_ = now;
  return true;
}

void ProgressLabels::FolderStarting(const std::string& strFolder, const std::string& targetFolder) {
  folder_.assign(strFolder);
  targetFolder_.assign(targetFolder);
  folderDue_ = true;
  if (Due()) ShowDue();
}

void ProgressLabels::MainPassStarting() {
  freeSpaceDue_ = true;
  if (Due()) ShowDue();
}

void ProgressLabels::CopyStarting(const std::string& S) {
  copying_ = &S;
  if (Due()) ShowNow();
}

void ProgressLabels::CopyStepped(std::int64_t bytesSoFar) {
  ctx_.run.progress.bytesOfFileSoFar = bytesSoFar;
  totalsDue_ = true;
  if (Due()) ShowNow();
}

void ProgressLabels::CopyDone() {
  copying_ = nullptr;
  ctx_.run.progress.bytesOfFileSoFar = 0;
  totalsDue_ = true;
  freeSpaceDue_ = true;
  if (nameShown_) {
    ctx_.report.SetLabelText(ReportLabel::lblFileName, "");
    nameShown_ = false;
  }
  if (Due()) ShowDue();
}

void ProgressLabels::CopyFailed() {
  ctx_.run.progress.bytesOfFileSoFar = 0;
  ShowNow();
  copying_ = nullptr;
}

void ProgressLabels::ShowNow() {
  ShowDue();
  if (copying_ == nullptr || nameShown_) return;
  ReportSink& report = ctx_.report;
  if (label1Empty_) {
    report.SetLabelText(ReportLabel::lblFileHeading, kFileNowBeingCopied);
    label1Empty_ = false;
  }
  report.SetLabelText(ReportLabel::lblFileName, Visible(text::GetFileNamePart(*copying_, true)));
  nameShown_ = true;
}

void ProgressLabels::ShowDue() {
  ReportSink& report = ctx_.report;
  if (folderDue_) {
    report.SetLabelText(ReportLabel::lblSourceDirpath, kSourceFolderLabel + Shortened(folder_));
    report.SetLabelText(ReportLabel::lblTargetDirpath,
                        kTargetFolderLabel + Shortened(targetFolder_));
    report.SetLabelText(ReportLabel::lblFileHeading, "");
    report.SetLabelText(ReportLabel::lblFileName, "");
    label1Empty_ = true;
    nameShown_ = false;
    folderDue_ = false;
  }
  if (totalsDue_) {
    const RunStatistics& stats = ctx_.run.stats;
    const std::int32_t n = stats.lngTotalNumFilesCopied;
    const double bytes =
        stats.dblTotalFilesize + static_cast<double>(ctx_.run.progress.bytesOfFileSoFar);
    report.SetLabelText(
        ReportLabel::lblBytesCopied,
        CopiedSoFar(text::FormatBytesAndMb(bytes, false), text::FormatGrouped(n, 0), n == 1));
    report.SetLabelVisible(ReportLabel::lblBytesCopied, true);
    totalsDue_ = false;
  }
  if (freeSpaceDue_) {
    wording_.DisplayFreeSpace(drive_, freeSpace_.Current());
    freeSpaceDue_ = false;
  }
  if (IsBackup(ctx_.run.intOperation)) ShowTimeLeft();
}

void ProgressLabels::ShowTimeLeft() {
  RunProgress& progress = ctx_.run.progress;
  if (!progress.totalsKnown && totals_ != nullptr) {
    if (const std::optional<RunTotals> totals = totals_->Result()) {
      progress.totalsKnown = true;
      progress.filesToCopy = totals->files;
      progress.bytesToCopy = totals->bytes;
    }
  }
  ctx_.report.SetLabelText(
      ReportLabel::lblTimeLeft,
      TimeLeftLine(ctx_.run, ctx_.clock.SteadyMilliseconds() - progress.startedMs));
}

}  // namespace engine
