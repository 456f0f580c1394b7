// "Create subfolder": a new folder one level inside the target, named by the
// user (the source folder's name is offered), and offered as the new target.
#pragma once

#include <string>

#include "gui/main/FolderChoice.h"
#include "gui/main/FolderControls.h"
#include "gui/main/FolderDisplays.h"
#include "gui/main/Services.h"

class QWidget;

namespace gui {

class ButtonRelease;

class TargetSubfolder {
 public:
  TargetSubfolder(QWidget& window, FolderControls& controls, FolderDisplays& displays,
                  FolderChoice& choice, const Services& services, ButtonRelease& releases);

 private:
  void cmdCreateSubFolder_MouseUp();
  bool TargetMayTakeSubfolder(const std::string& caption);
  std::string AskSubfolderName(const std::string& caption);
  bool MakeSubfolder(const std::string& path, const std::string& caption);
  void OfferSubfolderAsTarget(const std::string& path, const std::string& caption);
  std::string GetText(int number) const { return services_.texts.GetText(number); }

  QWidget& window_;
  FolderControls& c_;
  FolderDisplays& displays_;
  FolderChoice& choice_;
  Services services_;
  ButtonRelease& releases_;
};

}  // namespace gui
