// The walk's answers to a source folder it cannot open or list: the report
// line, the error count and, for a failure other than a refused access, the
// question whether to end the operation.
#pragma once

#include <string>

#include "engine/OperationContext.h"
#include "engine/ProgressLabels.h"

namespace engine {

// A folder whose listing was refused in check-backup-state or a back-up.
void ReportRefusedFolder(OperationContext& ctx, const std::string& strFolder,
                         const platform::FsError& error);
// The folder-level failure handler for a failure other than a refused access.
void HandleFolderFailure(OperationContext& ctx, ProgressLabels& progress,
                         const std::string& strFolder, const platform::FsError& error);

}  // namespace engine
