#include "engine/CopyProgress.h"

#include "common/text/Text.h"

namespace engine {

CopyProgress::CopyProgress(OperationContext& ctx, ReportWording& wording,
                           TargetFreeSpace& freeSpace)
    : ctx_(ctx), wording_(wording), freeSpace_(freeSpace) {}

bool CopyProgress::Due() {
  const std::int64_t now = ctx_.clock.SteadyMilliseconds();
  if (everShown_ && now - shownAt_ < kProgressLabelMs) return false;
  everShown_ = true;
  shownAt_ = now;
  return true;
}

void CopyProgress::FolderShown() {
  label1Empty_ = true;
  nameShown_ = false;
}

void CopyProgress::MainPassStarting(const std::string& strTargetDrive) {
  drive_ = strTargetDrive;
  freeSpaceDue_ = true;
  if (Due()) ShowTotals();
}

void CopyProgress::CopyStarting(const std::string& S) {
  ReportSink& report = ctx_.report;
  if (label1Empty_) {
    report.SetLabelText(ReportLabel::lblFileHeading, "File now being copied: ");
    label1Empty_ = false;
  }
  copying_ = &S;
  if (!Due()) return;
  report.SetLabelText(ReportLabel::lblFileName, Visible(text::GetFileNamePart(S, true)));
  nameShown_ = true;
  ShowTotals();
}

void CopyProgress::CopyDone() {
  copying_ = nullptr;
  totalsDue_ = true;
  freeSpaceDue_ = true;
  if (nameShown_) {
    ctx_.report.SetLabelText(ReportLabel::lblFileName, "");
    nameShown_ = false;
  }
  if (Due()) ShowTotals();
}

void CopyProgress::CopyFailed() {
  ShowNow();
  copying_ = nullptr;
}

void CopyProgress::ShowNow() {
  if (copying_ != nullptr && !nameShown_) {
    ctx_.report.SetLabelText(ReportLabel::lblFileName,
                             Visible(text::GetFileNamePart(*copying_, true)));
    nameShown_ = true;
  }
  ShowTotals();
}

void CopyProgress::ShowTotals() {
  if (totalsDue_) {
    const RunStatistics& stats = ctx_.run.stats;
    const std::int32_t n = stats.lngTotalNumFilesCopied;
    ctx_.report.SetLabelText(ReportLabel::lblBytesCopied,
                             "Copied: " + text::FormatBytesAndMb(stats.dblTotalFilesize, false) +
                                 " in " + text::FormatGrouped(n, 0) + " file" +
                                 (n == 1 ? "" : "s"));
    ctx_.report.SetLabelVisible(ReportLabel::lblBytesCopied, true);
    totalsDue_ = false;
  }
  if (freeSpaceDue_) {
    wording_.DisplayFreeSpace(drive_, freeSpace_.Current());
    freeSpaceDue_ = false;
  }
}

}  // namespace engine
