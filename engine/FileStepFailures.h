// SPDX-License-Identifier: GPL-3.0-or-later
// The per-file step's failure paths: each with its report line, its count and,
// where it matters, the question whether to end the operation. S is the source
// path, T the target path, F a target folder.
#pragma once

#include <cstdint>
#include <string>

#include "engine/FolderState.h"
#include "engine/OperationContext.h"
#include "engine/ProgressLabels.h"

namespace engine {

class FileStepFailures {
 public:
  FileStepFailures(OperationContext& ctx, ProgressLabels& progress);

  FileStepEnd TargetDriveFull();
  FileStepEnd InsufficientSpace(const std::string& S, std::int64_t size);
  FileStepEnd TargetFolderNotCreated(const std::string& F);
  FileStepEnd TargetFolderIsLink(const std::string& F);
  // The source could not be opened or read: the copy's own error.
  FileStepEnd SourceNotCopied(const std::string& S, const platform::FsError& error);
  // The target refused the copy: a full disk, a name it cannot hold, a link.
  FileStepEnd TargetNotWritten(const std::string& S, const std::string& T,
                               const std::string& reason);
  // The target's file system failed the copy into folder F with this error; a
  // name it does not take is said to be one.
  FileStepEnd TargetCopyFailed(const std::string& S, const std::string& T, const std::string& F,
                               const platform::FsError& error);
  FileStepEnd SourceChanged(const std::string& S);

 private:
  FileStepEnd CopyFailed(const std::string& S, const std::string& line, const std::string& reason);

  OperationContext& ctx_;
  ProgressLabels& progress_;
};

}  // namespace engine
