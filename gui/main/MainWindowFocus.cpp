// Where the keyboard focus goes next, and the hint on the folder boxes.
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "gui/main/MainWindow.h"
#include "gui/widgets/ButtonRelease.h"
#include "gui/widgets/FormRoutines.h"
#include "platform/qt/WidgetText.h"

namespace gui {

void MainWindow::FocusNextStep() {
  if (!isVisible() || !fraMenu->isEnabledTo(this)) return;
  if (PathOf(txbDirectory[0]).empty()) {
    FocusIfPossible(cmdSpecifyDirectory[0]);
  } else if (PathOf(txbDirectory[1]).empty()) {
    FocusIfPossible(cmdSpecifyDirectory[1]);
  } else if (cmdBackupModifiedFiles->isEnabled()) {
    FocusIfPossible(cmdBackupModifiedFiles);
  }
}

void MainWindow::txbDirectory_MouseUp(int index) {
  if (releases_->Ignoring()) return;
  const std::string kind = index == 0 ? "Source" : "Target";
  const std::string lowerKind = index == 0 ? "source" : "target";
  services_.prompts.ShowMessage(
      {"Specify a " + lowerKind + " folder by clicking on the '" + kind + " folder' button.",
       "How to specify a folder", platform::Icon::None, platform::Buttons::Ok, 1});
}

}  // namespace gui
