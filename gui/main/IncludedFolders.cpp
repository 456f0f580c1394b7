// The included-subfolder list: filled by the selection window, emptied item by
// item with Remove.
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include "engine/OperationDriver.h"
#include "gui/main/FolderPanel.h"
#include "gui/main/MainWindowDesign.h"
#include "gui/select/SubfolderChoices.h"
#include "gui/select/SubfolderSelectionWindow.h"
#include "gui/widgets/ButtonRelease.h"
#include "platform/qt/Twips.h"
#include "platform/qt/WidgetText.h"

namespace gui {

using namespace design;

void FolderPanel::cmdSelectSubfolders_MouseUp() {
  if (releases_.Ignoring()) return;
  if (Source().empty()) {
    services_.prompts.Inform(engine::kSourceNotSpecified, ProgramText(cmdSelectSubfolders->text()),
                             platform::Icon::Information);
    return;
  }
  Setup current;
  ReadInto(current);
  SubfolderSelectionRequest request;
  request.sourceFolder = current.sourceFolder;
  request.targetFolder = current.targetFolder;
  request.includedFolders = FolderNamesText(current.includedFolders);

  SubfolderSelectionWindow& selection = SelectionWindow();
  PlaceSelectionWindow();
  chkIncludeSubfolders->hide();
  const SubfolderSelectionResult result = selection.Select(request);
  if (result.accepted) {
    cboIncludedFolders->clear();
    for (const std::string& name : FolderNamesOf(result.chosenFolders))
      AddPathItem(cboIncludedFolders, name);
  }
  RefreshSourceFolderDisplay();
  host_.FocusNextStep();
}

SubfolderSelectionWindow& FolderPanel::SelectionWindow() {
  // Made on first use, so that it takes the window's icon as it is by then.
  if (selection_ == nullptr)
    selection_ =
        new SubfolderSelectionWindow({services_.fs, services_.events, services_.prompts}, &window_);
  return *selection_;
}

// Below the list button, reaching to the main window's right and bottom edges.
void FolderPanel::PlaceSelectionWindow() {
  const int left = twips::Left(&window_) + kMenuLeft + 40;
  const int top = twips::Top(&window_) + kMenuTop + kListTop + 600;
  const int width = twips::Left(&window_) + twips::Width(&window_) - left - 150;
  const int height = twips::Top(&window_) + twips::Height(&window_) - top - 200;
  selection_->Place(left, top, width, height);
}

void FolderPanel::cmdRemoveSubfolder_Click() {
  const int selected = cboIncludedFolders->currentIndex();
  if (selected < 0) return;
  cboIncludedFolders->removeItem(selected);
  if (cboIncludedFolders->count() == 0) {
    cboIncludedFolders->setCurrentIndex(-1);
    cboIncludedFolders->hide();
    cmdRemoveSubfolder->hide();
  } else {
    cboIncludedFolders->setCurrentIndex(0);
  }
  RefreshSourceFolderDisplay();
}

}  // namespace gui
