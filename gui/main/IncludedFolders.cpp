// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/main/IncludedFolders.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include "engine/OperationDriver.h"
#include "gui/main/MainWindowDesign.h"
#include "gui/select/SubfolderChoices.h"
#include "gui/select/SubfolderSelectionWindow.h"
#include "gui/widgets/ButtonRelease.h"
#include "gui/widgets/Mnemonics.h"
#include "platform/qt/Twips.h"
#include "platform/qt/WidgetText.h"

namespace gui {

using namespace design;

IncludedFolders::IncludedFolders(const FolderContext& context) : ctx_(context) {
  ctx_.releases.Attach(ctx_.controls.cmdSelectSubfolders,
                       [this] { cmdSelectSubfolders_MouseUp(); });
  QObject::connect(ctx_.controls.cmdRemoveSubfolder, &QPushButton::clicked,
                   ctx_.controls.cmdRemoveSubfolder, [this] { cmdRemoveSubfolder_Click(); });
  QObject::connect(ctx_.controls.chkIncludeSubfolders, &QCheckBox::clicked,
                   ctx_.controls.chkIncludeSubfolders,
                   [this] { ctx_.displays.RefreshSourceFolderDisplay(); });
  QObject::connect(ctx_.controls.cboIncludedFolders, &QComboBox::activated,
                   ctx_.controls.cboIncludedFolders, [this] { cboIncludedFolders_Click(); });
}

void IncludedFolders::cmdSelectSubfolders_MouseUp() {
  if (ctx_.releases.Ignoring()) return;
  if (ctx_.controls.Source().empty()) {
    ctx_.services.prompts.Inform(engine::kSourceNotSpecified,
                                 CaptionText(*ctx_.controls.cmdSelectSubfolders),
                                 platform::Icon::Information);
    return;
  }
  SubfolderSelectionRequest request;
  request.sourceFolder = ctx_.controls.Source();
  request.targetFolder = ctx_.controls.Target();
  request.includedFolders = FolderNamesText(ctx_.controls.IncludedFolders());

  SubfolderSelectionWindow& selection = SelectionWindow();
  PlaceSelectionWindow();
  ctx_.controls.chkIncludeSubfolders->hide();
  const SubfolderSelectionResult result = selection.Select(request);
  if (result.accepted) {
    ctx_.controls.cboIncludedFolders->clear();
    for (const std::string& name : FolderNamesOf(result.chosenFolders))
      AddPathItem(ctx_.controls.cboIncludedFolders, name);
  }
  ctx_.displays.RefreshSourceFolderDisplay();
  ctx_.host.FocusNextStep();
}

SubfolderSelectionWindow& IncludedFolders::SelectionWindow() {
  // Made on first use, so that it takes the window's icon as it is by then.
  if (selection_ == nullptr)
    selection_ = new SubfolderSelectionWindow(
        {ctx_.services.fs, ctx_.services.events, ctx_.services.prompts}, &ctx_.window);
  return *selection_;
}

// Below the list button, reaching to the main window's right and bottom edges.
void IncludedFolders::PlaceSelectionWindow() {
  const int left = twips::Left(&ctx_.window) + kMenuLeft + kSelectionInsetLeft;
  const int top = twips::Top(&ctx_.window) + kMenuTop + kListTop + kSelectionBelowList;
  const int width =
      twips::Left(&ctx_.window) + twips::Width(&ctx_.window) - left - kSelectionInsetRight;
  const int height =
      twips::Top(&ctx_.window) + twips::Height(&ctx_.window) - top - kSelectionInsetBottom;
  selection_->Place(left, top, width, height);
}

void IncludedFolders::cmdRemoveSubfolder_Click() {
  QComboBox* list = ctx_.controls.cboIncludedFolders;
  const int selected = list->currentIndex();
  if (selected < 0) return;
  list->removeItem(selected);
  if (list->count() == 0) {
    list->setCurrentIndex(-1);
    list->hide();
    ctx_.controls.cmdRemoveSubfolder->hide();
  } else {
    list->setCurrentIndex(0);
  }
  ctx_.displays.RefreshSourceFolderDisplay();
}

void IncludedFolders::cboIncludedFolders_Click() {
  if (ctx_.host.StartupCompleted()) ctx_.host.FocusNextStep();
}

}  // namespace gui
