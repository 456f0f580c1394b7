// SPDX-License-Identifier: GPL-3.0-or-later
// The report window's progress labels during a walk: the folder pair, the file
// now being copied, the bytes and files copied so far and the target's free
// space. They change with every folder and file, but the window shows them at
// most every 50 ms, so their texts are made only when that much time has
// passed since they were last shown, and once more whenever the user may look:
// before a question or a failure line, at a pause, and when the walk ends.
#pragma once

#include <cstdint>
#include <string>

#include "engine/OperationContext.h"
#include "engine/ReportWording.h"
#include "engine/TargetFreeSpace.h"

namespace engine {

inline constexpr std::int64_t kProgressLabelMs = 50;

class ProgressLabels {
 public:
  ProgressLabels(OperationContext& ctx, ReportWording& wording, TargetFreeSpace& freeSpace,
                 std::string strTargetDrive);

  // A folder of the walk and its parallel target folder: the labels name them,
  // and lblFileHeading and lblFileName empty.
  void FolderStarting(const std::string& strFolder, const std::string& targetFolder);
  // The main pass of a folder begins: the free space is due.
  void MainPassStarting();
  // Before the copy of S.
  void CopyStarting(const std::string& S);
  // After a successful copy: lblFileName empties, the totals are due.
  void CopyDone();
  // After a failed copy: its file stays named while the failure is reported.
  void CopyFailed();
  // Everything due shown now, lblFileName with the file of a copy under way.
  void ShowNow();

 private:
  bool Due();
  void ShowDue();

  OperationContext& ctx_;
  ReportWording& wording_;
  TargetFreeSpace& freeSpace_;
  std::string drive_;
  std::int64_t shownAt_ = 0;
  bool everShown_ = false;
  std::string folder_;  // the folder pair due
  std::string targetFolder_;
  bool folderDue_ = false;
  bool totalsDue_ = false;
  bool freeSpaceDue_ = false;
  bool label1Empty_ = true;
  bool nameShown_ = false;
  const std::string* copying_ = nullptr;  // the source path while its copy runs
};

}  // namespace engine
