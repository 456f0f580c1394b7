// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/VersionsRoom.h"

#include "common/PathSeparator.h"
#include "engine/KeptVersions.h"
#include "engine/ReportWording.h"
#include "engine/Texts.h"

namespace engine {

VersionsRoom::VersionsRoom(OperationContext& ctx, const platform::VersionsFolder* versions)
    : ctx_(ctx), versions_(versions) {}

bool VersionsRoom::RemoveOldest() {
  if (versions_ == nullptr) return false;
  const std::string own = versions_->RunName();
  for (const std::string& run : RunsOldestFirst(versions_->Runs())) {
    if (run == own) continue;
    const std::string path = Visible(ctx_.setup.targetFolder + platform::kVersionsFolderName +
                                     common::kPathSeparator + run);
    const int failure = versions_->RemoveRun(run);
    EndOpenLine(ctx_);
    if (failure != 0) {
      ctx_.report.Output("      " + kVersionsNotRemovedForRoom + path + "  " +
                             platform::ErrorFromErrno(failure).description,
                         true);
      return false;
    }
    ++ctx_.run.stats.versionRunsRemoved;
    ctx_.report.Output("      " + kVersionsRemovedForRoom + path, true);
    return true;
  }
  return false;
}

}  // namespace engine
