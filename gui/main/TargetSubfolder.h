// SPDX-License-Identifier: GPL-3.0-or-later
// "Create subfolder": a new folder one level inside the target, named by the
// user (the source folder's name is offered), and offered as the new target.
#pragma once

#include <string>

#include "gui/main/FolderChoice.h"
#include "gui/main/FolderContext.h"

class QWidget;

namespace gui {

class TargetSubfolder {
 public:
  TargetSubfolder(const FolderContext& context, FolderChoice& choice);

 private:
  void cmdCreateSubFolder_MouseUp();
  bool TargetMayTakeSubfolder(const std::string& caption);
  std::string AskSubfolderName(const std::string& caption);
  bool MakeSubfolder(const std::string& path, const std::string& caption);
  void OfferSubfolderAsTarget(const std::string& path, const std::string& caption);
  std::string GetText(int number) const { return ctx_.services.texts.GetText(number); }

  FolderContext ctx_;
  FolderChoice& choice_;
};

}  // namespace gui
