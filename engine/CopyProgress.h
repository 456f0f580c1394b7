// The report window's progress labels during a walk: the file now being
// copied, the bytes and files copied so far, and the target's free space. They
// change with every file, but the window shows them at most every 50 ms, so
// their texts are made only when that much time has passed since they were last
// shown, and once more whenever the user may look: before a question or a
// pause, and when the walk ends.
#pragma once

#include <cstdint>
#include <string>

#include "engine/OperationContext.h"
#include "engine/ReportWording.h"
#include "engine/TargetFreeSpace.h"

namespace engine {

inline constexpr std::int64_t kProgressLabelMs = 50;

class CopyProgress {
 public:
  CopyProgress(OperationContext& ctx, ReportWording& wording, TargetFreeSpace& freeSpace);

  // The folder pair was shown, which empties lblFileHeading and lblFileName.
  void FolderShown();
  // The main pass of a folder begins: the free space is due.
  void MainPassStarting(const std::string& strTargetDrive);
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
  void ShowTotals();

  OperationContext& ctx_;
  ReportWording& wording_;
  TargetFreeSpace& freeSpace_;
  std::string drive_;
  std::int64_t shownAt_ = 0;
  bool everShown_ = false;
  bool label1Empty_ = true;
  bool nameShown_ = false;
  const std::string* copying_ = nullptr;  // the source path while its copy runs
  bool totalsDue_ = false;
  bool freeSpaceDue_ = false;
};

}  // namespace engine
