// SPDX-License-Identifier: GPL-3.0-or-later
// The report window's progress labels during a walk: the folder pair, the file
// now being copied, the bytes and files copied so far and the target's free
// space. They change with every folder and file, but the window shows them at
// most every 50 ms, so their texts are made only when that much time has
// passed since they were last shown, and once more whenever the user may look:
// before a question or a failure line, at a pause, and when the walk ends.
// A copying run adds a line with the elapsed time and, once the totals are
// read, the time left (engine/TimeLeft).
#pragma once

#include <cstdint>
#include <string>

#include "engine/OperationContext.h"
#include "engine/ReportWording.h"
#include "engine/RunTotals.h"
#include "engine/TargetFreeSpace.h"

namespace engine {

inline constexpr std::int64_t kProgressLabelMs = 50;

class ProgressLabels {
 public:
  // `totals`: the reading that adds up what the run will copy, if any.
  ProgressLabels(OperationContext& ctx, ReportWording& wording, TargetFreeSpace& freeSpace,
                 std::string strTargetDrive, const RunTotalsReading* totals = nullptr);

  // A folder of the walk and its parallel target folder: the labels name them,
  // and lblFileHeading and lblFileName empty.
  void FolderStarting(const std::string& strFolder, const std::string& targetFolder);
  // The main pass of a folder begins: the free space is due.
  void MainPassStarting();
  // Before the copy of S.
  void CopyStarting(const std::string& S);
  // A step of a large copy: the bytes of it written so far count.
  void CopyStepped(std::int64_t bytesSoFar);
  // After a successful copy: lblFileName empties, the totals are due.
  void CopyDone();
  // After a failed copy: its file stays named while the failure is reported.
  void CopyFailed();
  // Everything due shown now, lblFileName with the file of a copy under way.
  void ShowNow();

 private:
  bool Due();
  void ShowDue();
  void ShowTimeLeft();

  OperationContext& ctx_;
  ReportWording& wording_;
  TargetFreeSpace& freeSpace_;
  std::string drive_;
  const RunTotalsReading* totals_;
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
