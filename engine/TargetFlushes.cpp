// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/TargetFlushes.h"

#include <chrono>

#include "engine/Texts.h"

namespace engine {

namespace {

constexpr std::chrono::milliseconds kBackgroundFlushInterval{250};

}  // namespace

void TargetFlushes::Writing() {
  if (wrote_) return;
  wrote_ = true;
  platform::OpenFolder target;
  platform::FsError error;
  if (ctx_.fs.OpenFolderPath(ctx_.setup.targetFolder, target, error))
    background_ = ctx_.fs.FlushInBackground(target, kBackgroundFlushInterval);
}

void TargetFlushes::Finish() {
  background_.reset();
  if (!wrote_) return;
  wrote_ = false;
  platform::OpenFolder target;
  platform::FsError error;
  if (ctx_.fs.OpenFolderPath(ctx_.setup.targetFolder, target, error) &&
      ctx_.fs.FlushFileSystem(target, error)) {
    return;
  }
  EndOpenLine(ctx_);
  ctx_.report.Output("      " + kCopiesNotFlushed + error.description, true);
  ++ctx_.run.stats.lngTotalNumCopyErrors;
}

}  // namespace engine
