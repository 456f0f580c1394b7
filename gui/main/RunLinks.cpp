// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/main/RunLinks.h"

#include <QPushButton>
#include <utility>

#include "gui/main/FolderPanel.h"
#include "gui/main/InformationPanel.h"
#include "gui/main/OptionsPanel.h"
#include "gui/main/SetupFiles.h"
#include "gui/main/WindowSetup.h"
#include "gui/widgets/FormRoutines.h"

namespace gui {

RunLinks::RunLinks(MainWindowParts& parts, const WindowSetup& setup, std::function<void()> quit)
    : parts_(parts), setup_(setup), quit_(std::move(quit)) {}

setup::Setup RunLinks::ReadSetup() const {
  return setup_.ReadSetup();
}

void RunLinks::ShowFileExtension(const std::string& extension) {
  parts_.options->ShowFileExtension(extension);
}

void RunLinks::FillChoices(engine::OperationChoices& choices) const {
  parts_.options->FillChoices(choices);
  choices.droppedNames = setup_.DroppedNames();
}

bool RunLinks::DetailedReportsSuppressed() const {
  return parts_.options->DetailedReportsSuppressed();
}

void RunLinks::ClearSourceFolder() {
  parts_.folders->ClearSource();
}

void RunLinks::ShowFileExistenceNote(const std::string& note) {
  parts_.information->ShowFileExistenceNote(note);
}

void RunLinks::RestoreFileExistenceNote() {
  parts_.information->RestoreFileExistenceNote();
}

void RunLinks::ForgetSetupFile() {
  parts_.setupFiles->ClearSetupFileName();
}

void RunLinks::BeginWalk(const std::string& trimmedSkipList) {
  parts_.options->SetSkipList(trimmedSkipList);
  parts_.folders->HideTargetLines();
  SetControlsEnabled(&parts_.window, false, {.alsoLabels = true});
  parts_.cmdQuit->setEnabled(true);
}

void RunLinks::EndWalk() {
  SetControlsEnabled(&parts_.window, true, {.alsoLabels = true});
  parts_.options->RefreshPauseAfterFirstCopy();
}

void RunLinks::RefreshFolderDisplays() {
  parts_.folders->RefreshSourceFolderDisplay();
  parts_.folders->RefreshTargetFolderDisplay();
}

}  // namespace gui
