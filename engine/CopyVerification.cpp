// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/CopyVerification.h"

#include <cstdint>

#include "common/text/Text.h"
#include "engine/Texts.h"

namespace engine {

namespace {

bool SourceUnchanged(OperationContext& ctx, const CopiedFile& copied) {
  platform::FileStatus now;
  platform::FsError error;
  if (!ctx.fs.Stat(copied.source, now, error)) return false;
  return now.size == copied.size && now.modified.tv_sec == copied.modified.tv_sec &&
         now.modified.tv_nsec == copied.modified.tv_nsec;
}

void CopyError(OperationContext& ctx, const std::string& line) {
  EndOpenLine(ctx);
  ctx.report.Output(line, true);
  ++ctx.run.stats.lngTotalNumCopyErrors;
}

// Dating the copy back keeps it in the target (nothing the user had there is
// removed) while the modified rule sees it as older than its source.
void CopyDiffers(OperationContext& ctx, const CopiedFile& copied) {
  platform::FsError error;
  if (ctx.fs.MarkCopyOutOfDate(copied.target, error)) {
    CopyError(ctx, CopyDiffersFromSource(copied.target));
  } else {
    CopyError(ctx, CopyDiffersNotDated(copied.target, error.description));
  }
}

}  // namespace

void VerifyCopies(OperationContext& ctx) {
  std::int32_t compared = 0;
  for (const CopiedFile& copied : ctx.run.copiedFiles) {
    if (ctx.run.blnStop) break;
    if (!SourceUnchanged(ctx, copied)) continue;
    platform::FsError error;
    switch (ctx.fs.CompareContents(copied.source, copied.target, error)) {
      case platform::ContentMatch::Same: break;
      case platform::ContentMatch::Differs: CopyDiffers(ctx, copied); break;
      case platform::ContentMatch::SourceUnreadable:
        CopyError(ctx, CopyNotVerified(copied.source, error.description));
        break;
      case platform::ContentMatch::TargetUnreadable:
        CopyError(ctx, CopyNotVerified(copied.target, error.description));
        break;
    }
    ++compared;
  }
  ctx.run.copiedFiles.clear();
  EndOpenLine(ctx);
  ctx.report.Output(kCopiesReadBack + text::FormatGrouped(compared, 0), true);
}

}  // namespace engine
