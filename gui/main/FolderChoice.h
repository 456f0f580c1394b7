// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing the source and the target: the folder dialog, the refusals that
// setup::RefusedChoice decides, the applied folder's tool tip, the offer to
// choose the other folder, the hint on the folder boxes, and their Clear
// buttons.
#pragma once

#include <string>

#include "gui/main/FolderContext.h"

namespace setup {
struct FolderRefusal;
}

namespace gui {

class FolderChoice {
 public:
  explicit FolderChoice(const FolderContext& context);

  // The target rule, also for a subfolder made to become the target; false
  // after the refusal's message.
  bool ValidateTarget(const std::string& path);
  // The refusal's message box; false when there was one.
  bool ShowRefusal(const setup::FolderRefusal& refusal);
  // The whole folder text as its tool tip when it is long.
  void SetFolderToolTip(int index);
  // A release over a folder box: how folders are chosen.
  void txbDirectory_MouseUp(int index);

 private:
  void cmdSpecifyDirectory_MouseUp(int index);
  bool MayBecomeFolder(int index, const std::string& path);
  void ApplyChosenFolder(int index, const std::string& path);
  void WarnIfTargetTakesNoWrites();
  void OfferTheOtherFolder(int index);
  void cmdClearFolder_Click(int index);  // source or target forgotten
  std::string Caption(int index) const;  // of a folder button
  std::string GetText(int number) const { return ctx_.services.texts.GetText(number); }

  FolderContext ctx_;
  // True only while the follow-up question runs the other folder button's
  // handler, so that the nested run does not ask again.
  bool askingForOtherFolder_ = false;
};

}  // namespace gui
