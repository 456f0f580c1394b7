#include "gui/main/IncludedFolders.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include "engine/OperationDriver.h"
#include "gui/main/MainWindowDesign.h"
#include "gui/select/SubfolderChoices.h"
#include "gui/select/SubfolderSelectionWindow.h"
#include "gui/widgets/ButtonRelease.h"
#include "platform/qt/Twips.h"
#include "platform/qt/WidgetText.h"

namespace gui {

using namespace design;

IncludedFolders::IncludedFolders(QWidget& window, FolderControls& controls,
                                 FolderDisplays& displays, FolderPanelHost& host,
                                 const Services& services, ButtonRelease& releases)
    : window_(window),
      c_(controls),
      displays_(displays),
      host_(host),
      services_(services),
      releases_(releases) {
  releases.Attach(c_.cmdSelectSubfolders, [this] { cmdSelectSubfolders_MouseUp(); });
  QObject::connect(c_.cmdRemoveSubfolder, &QPushButton::clicked, c_.cmdRemoveSubfolder,
                   [this] { cmdRemoveSubfolder_Click(); });
  QObject::connect(c_.chkIncludeSubfolders, &QCheckBox::clicked, c_.chkIncludeSubfolders,
                   [this] { displays_.RefreshSourceFolderDisplay(); });
  QObject::connect(c_.cboIncludedFolders, &QComboBox::activated, c_.cboIncludedFolders,
                   [this] { cboIncludedFolders_Click(); });
}

void IncludedFolders::cmdSelectSubfolders_MouseUp() {
  if (releases_.Ignoring()) return;
  if (c_.Source().empty()) {
    services_.prompts.Inform(engine::kSourceNotSpecified,
                             ProgramText(c_.cmdSelectSubfolders->text()),
                             platform::Icon::Information);
    return;
  }
  SubfolderSelectionRequest request;
  request.sourceFolder = c_.Source();
  request.targetFolder = c_.Target();
  request.includedFolders = FolderNamesText(c_.IncludedFolders());

  SubfolderSelectionWindow& selection = SelectionWindow();
  PlaceSelectionWindow();
  c_.chkIncludeSubfolders->hide();
  const SubfolderSelectionResult result = selection.Select(request);
  if (result.accepted) {
    c_.cboIncludedFolders->clear();
    for (const std::string& name : FolderNamesOf(result.chosenFolders))
      AddPathItem(c_.cboIncludedFolders, name);
  }
  displays_.RefreshSourceFolderDisplay();
  host_.FocusNextStep();
}

SubfolderSelectionWindow& IncludedFolders::SelectionWindow() {
  // Made on first use, so that it takes the window's icon as it is by then.
  if (selection_ == nullptr)
    selection_ =
        new SubfolderSelectionWindow({services_.fs, services_.events, services_.prompts}, &window_);
  return *selection_;
}

// Below the list button, reaching to the main window's right and bottom edges.
void IncludedFolders::PlaceSelectionWindow() {
  const int left = twips::Left(&window_) + kMenuLeft + kSelectionInsetLeft;
  const int top = twips::Top(&window_) + kMenuTop + kListTop + kSelectionBelowList;
  const int width = twips::Left(&window_) + twips::Width(&window_) - left - kSelectionInsetRight;
  const int height = twips::Top(&window_) + twips::Height(&window_) - top - kSelectionInsetBottom;
  selection_->Place(left, top, width, height);
}

void IncludedFolders::cmdRemoveSubfolder_Click() {
  QComboBox* list = c_.cboIncludedFolders;
  const int selected = list->currentIndex();
  if (selected < 0) return;
  list->removeItem(selected);
  if (list->count() == 0) {
    list->setCurrentIndex(-1);
    list->hide();
    c_.cmdRemoveSubfolder->hide();
  } else {
    list->setCurrentIndex(0);
  }
  displays_.RefreshSourceFolderDisplay();
}

void IncludedFolders::cboIncludedFolders_Click() {
  if (host_.StartupCompleted()) host_.FocusNextStep();
}

}  // namespace gui
