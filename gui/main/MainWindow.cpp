// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's assembly: its parts made in the order their controls take
// when tabbing, the setup read from and written to the parts, and what one part
// asks of another.
#include "gui/main/MainWindow.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

#include "common/Messages.h"
#include "gui/Texts.h"
#include "gui/main/InformationPanel.h"
#include "gui/main/MainWindowDesign.h"
#include "gui/main/SetupFiles.h"
#include "gui/main/ShutdownCountdown.h"
#include "gui/widgets/ButtonRelease.h"
#include "gui/widgets/FocusFollowsMouse.h"
#include "gui/widgets/FormRoutines.h"
#include "gui/widgets/ProgramIcon.h"
#include "platform/qt/Twips.h"
#include "setup/SetupFile.h"

namespace gui {

using namespace design;

MainWindow::MainWindow(const Services& services, QWidget* parent)
    : QWidget(parent),
      services_(services),
      releases_(new ButtonRelease(this)),
      focus_(new FocusFollowsMouse(this)),
      fraMenu(Frame(this, "fraMenu", kMenuLeft, kMenuTop, kMenuWidth, kMenuHeight)),
      // The information's labels lie under the folders' check boxes: made first.
      information_(new InformationPanel(*this, *fraMenu, services, *releases_, *focus_)),
      folders_(new FolderPanel(*this, *fraMenu, *this, services, *releases_, *focus_)),
      operations_(new OperationRunner(*this, *fraMenu, *this, services, *releases_, *focus_)),
      options_(new OptionsPanel(*this, *this, services, *focus_)),
      setupFiles_(new SetupFiles(*this, *fraMenu, *this, services, *releases_, *focus_)),
      shutdown_(new ShutdownCountdown(*this, services)),
      cmdQuit(MenuButton(fraMenu, "cmdQuit", texts::kQuitCaption, kQuitTop)),
      refreshTimer(Named(new QTimer(this), "refreshTimer")) {
  resize(platform::TwipsToPixels(kWindowWidth), platform::TwipsToPixels(kMenuTop + kMenuHeight));
  // The program's other windows lie over this one and take its icon.
  setWindowIcon(ProgramIcon());
  PutMenuFirstInTabOrder();
  ConnectEvents();
}

MainWindow::~MainWindow() {
  // The parts go before the controls they work on, so that no event of a
  // control being destroyed reaches a part.
  delete shutdown_;
  delete setupFiles_;
  delete options_;
  delete operations_;
  delete folders_;
  delete information_;
  delete focus_;
  delete releases_;
}

void MainWindow::PutMenuFirstInTabOrder() {
  QList<QPushButton*> buttons = fraMenu->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly);
  std::sort(buttons.begin(), buttons.end(),
            [](const QWidget* a, const QWidget* b) { return a->y() < b->y(); });
  for (qsizetype i = 1; i < buttons.size(); ++i) QWidget::setTabOrder(buttons[i - 1], buttons[i]);
}

void MainWindow::ConnectEvents() {
  focus_->Add(cmdQuit);
  // Quit must also work during a run.
  releases_->Attach(cmdQuit, [this] { cmdQuit_Released(); });
  // A grey check box (set by a setup file) becomes an ordinary one once clicked.
  for (QCheckBox* box : findChildren<QCheckBox*>())
    connect(box, &QCheckBox::clicked, box, [box] { box->setTristate(false); });
  connect(refreshTimer, &QTimer::timeout, this, &MainWindow::RefreshEverySecond);
}

setup::Setup MainWindow::ReadSetup() const {
  setup::Setup setup;
  folders_->ReadInto(setup);
  options_->ReadInto(setup);
  return setup;
}

void MainWindow::WriteSetup(const setup::Setup& setup) {
  options_->Write(setup);
  folders_->Write(setup);
}

void MainWindow::ClearSetup() {
  ClearSetupFields();
  setupFiles_->HideSaveMenu();
  fraMenu->setEnabled(true);
  ShowLowerArea();
}

void MainWindow::RememberSetup() {
  const setup::Setup snapshot = ReadSetup();
  setupFiles_->RememberSetup(snapshot);
  options_->RememberPauseAfterFirstCopy(snapshot.pauseAfterFirstCopy);
}

void MainWindow::ClearSetupFields() {
  options_->Clear();
  folders_->Clear();
}

std::int16_t MainWindow::LoadOperationFile(const std::string& path) {
  // A setup menu that loads ("Load setup from last run") stays open.
  if (setupFiles_->SaveFrameOpen())
    ClearSetupFields();
  else
    ClearSetup();
  setup::Setup setup = ReadSetup();
  const int result = setup::ReadSetupFile(services_.fs, path, setup);
  WriteSetup(setup);
  folders_->DropFoldersNotToUse();
  return static_cast<std::int16_t>(result);
}

void MainWindow::LoadSetupFromLastRun() {
  const std::string& path = setupFiles_->LastRunSetupFile();
  if (!path.empty() && services_.fs.FileExists(path) && setupFiles_->LastRunSetupLoadable())
    LoadOperationFile(path);
  folders_->RefreshSourceFolderDisplay();
  folders_->RefreshTargetFolderDisplay(false);
  setupFiles_->SetupStored();
}

void MainWindow::FocusNextStep() {
  if (!isVisible() || !fraMenu->isEnabledTo(this)) return;
  if (!folders_->FocusMissingFolder()) operations_->FocusBackUpButton();
}

void MainWindow::ShowLowerArea() {
  const bool shown = fraMenu->isEnabledTo(this);
  setupFiles_->ShowFileBox(shown);
  information_->ShowLowerArea(shown);
}

bool MainWindow::ReportShown() const {
  return operations_->ReportShown();
}

void MainWindow::RefreshReportScreenButton() {
  operations_->RefreshReportScreenButton();
}

void MainWindow::ShowListOffer(const ListOffer& offer) {
  operations_->ShowListOffer(offer);
}

void MainWindow::ShowSkipList() {
  options_->ShowSkipList();
}

void MainWindow::ClearSetupFileName() {
  setupFiles_->ClearFileName();
}

void MainWindow::ShowFileExtension(const std::string& extension) {
  options_->ShowFileExtension(extension);
}

void MainWindow::FillChoices(engine::OperationChoices& choices) const {
  options_->FillChoices(choices);
}

bool MainWindow::DetailedReportsSuppressed() const {
  return options_->DetailedReportsSuppressed();
}

void MainWindow::ClearSourceFolder() {
  folders_->ClearSource();
}

void MainWindow::ShowFileExistenceNote(const std::string& note) {
  information_->ShowFileExistenceNote(note);
}

void MainWindow::RestoreFileExistenceNote() {
  information_->RestoreFileExistenceNote();
}

void MainWindow::ForgetSetupFile() {
  setupFiles_->ClearSetupFileName();
}

void MainWindow::BeginWalk(const std::string& trimmedSkipList) {
  options_->SetSkipList(trimmedSkipList);
  folders_->HideTargetLines();
  SetControlsEnabled(this, false, {.alsoLabels = true});
  cmdQuit->setEnabled(true);
}

void MainWindow::EndWalk() {
  SetControlsEnabled(this, true, {.alsoLabels = true});
  options_->RefreshPauseAfterFirstCopy();
}

void MainWindow::RefreshFolderDisplays() {
  folders_->RefreshSourceFolderDisplay();
  folders_->RefreshTargetFolderDisplay();
}

void MainWindow::QuitAfterRun() {
  cmdQuit_MouseUp();
}

void MainWindow::DescribeFolders(bool askIfTargetUnreadable) {
  folders_->RefreshSourceFolderDisplay();
  folders_->RefreshTargetFolderDisplay(askIfTargetUnreadable);
}

void MainWindow::EnableMenu(bool enabled) {
  fraMenu->setEnabled(enabled);
  ShowLowerArea();
}

void MainWindow::ShowSaveSetupOnQuit(bool shown) {
  options_->ShowSaveSetupOnQuit(shown);
}

}  // namespace gui
