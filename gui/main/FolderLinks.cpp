// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/main/FolderLinks.h"

#include "gui/main/MainWindowMnemonics.h"
#include "gui/main/OperationRunner.h"
#include "gui/main/OptionsPanel.h"
#include "gui/main/SetupFiles.h"
#include "gui/main/WindowSetup.h"

namespace gui {

FolderLinks::FolderLinks(MainWindowParts& parts, WindowSetup& setup)
    : parts_(parts), setup_(setup) {}

void FolderLinks::FocusNextStep() {
  gui::FocusNextStep(parts_);
}

void FolderLinks::ClearSetup() {
  setup_.ClearSetup();
}

bool FolderLinks::ReportShown() const {
  return parts_.operations->ReportShown();
}

void FolderLinks::RefreshReportScreenButton() {
  parts_.operations->RefreshReportScreenButton();
}

void FolderLinks::ShowListOffer(const ListOffer& offer) {
  parts_.operations->ShowListOffer(offer);
  AssignMainWindowMnemonics(parts_.window);  // the list button's caption may have changed
}

void FolderLinks::ShowSkipList() {
  parts_.options->ShowSkipList();
}

void FolderLinks::ClearSetupFileName() {
  parts_.setupFiles->ClearFileName();
}

}  // namespace gui
