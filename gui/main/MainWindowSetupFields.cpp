// The main window's setup fields: reading and writing a whole setup, the reset
// to defaults, the snapshot, and the rules applied as the user edits a field.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>

#include "gui/main/MainWindow.h"
#include "gui/widgets/FormRoutines.h"
#include "platform/qt/WidgetText.h"
#include "setup/SetupModel.h"

namespace gui {

Setup MainWindow::ReadSetup() const {
  Setup setup;
  setup.sourceFolder = PathOf(txbDirectory[0]);
  setup.targetFolder = PathOf(txbDirectory[1]);
  for (int i = 0; i < intNumIncludedFolders && i < cboIncludedFolders->count(); ++i)
    setup.includedFolders.push_back(PathItem(cboIncludedFolders, i));
  setup.includeSubfolders = CheckValue(chkIncludeSubfolders);
  setup.excludeFilesInSourceFolder = CheckValue(chkExcludeFilesInSourceFolder);
  setup.fileExtension = TextOf(txbFileExtension);
  setup.excludedFilepaths = TextOf(txbExcludedFilepaths);
  setup.modifiedSince = cboModifiedSince->currentIndex();
  setup.pauseAfterFirstCopy = CheckValue(chkPauseAfterFirstCopy);
  setup.suppressDetailedReports = CheckValue(chkSuppressDetailedReports);
  setup.saveSetupOnQuit = CheckValue(chkSaveSetupOnQuit);
  return setup;
}

void MainWindow::WriteSetup(const Setup& setup) {
  SetText(txbExcludedFilepaths, setup.excludedFilepaths);
  SetText(txbFileExtension, setup.fileExtension);
  SetPath(txbDirectory[0], setup.sourceFolder);
  SetPath(txbDirectory[1], setup.targetFolder);
  cboIncludedFolders->clear();
  for (const std::string& name : setup.includedFolders) AddPathItem(cboIncludedFolders, name);
  cboIncludedFolders->setCurrentIndex(-1);
  intNumIncludedFolders = static_cast<std::int16_t>(cboIncludedFolders->count());
  // Field 10 before field 9, as a setup file has them: checking 10 clears 9.
  SetCheckValue(chkSuppressDetailedReports, setup.suppressDetailedReports);
  SetCheckValue(chkSaveSetupOnQuit, setup.saveSetupOnQuit);
  SetCheckValue(chkPauseAfterFirstCopy, setup.pauseAfterFirstCopy);
  SetCheckValue(chkExcludeFilesInSourceFolder, setup.excludeFilesInSourceFolder);
  SetCheckValue(chkIncludeSubfolders, setup.includeSubfolders);
  cboModifiedSince->setCurrentIndex(setup.modifiedSince);
}

void MainWindow::ClearSetup() {
  txbExcludedFilepaths->clear();
  txbFileExtension->clear();
  SetPath(txbDirectory[0], "");
  SetPath(txbDirectory[1], "");
  SetCheckValue(chkExcludeFilesInSourceFolder, 0);
  cboIncludedFolders->clear();
  cboIncludedFolders->setCurrentIndex(-1);
  cboModifiedSince->setCurrentIndex(0);
  SetCheckValue(chkSuppressDetailedReports, 0);
  SetCheckValue(chkPauseAfterFirstCopy, 0);
  SetCheckValue(chkSaveSetupOnQuit, 0);
  SetCheckValue(chkIncludeSubfolders, 0);
  fraSaveSetup->hide();
  fraMenu->setEnabled(true);
  ShowLowerArea();
  chkPauseAfterFirstCopy->setEnabled(true);
  chkExcludeFilesInSourceFolder->hide();
  chkIncludeSubfolders->hide();
  intNumIncludedFolders = 0;
}

void MainWindow::RememberSetup() {
  setupSnapshot = ReadSetup();
  intSavedPauseAfterFirstCopy = static_cast<std::int16_t>(setupSnapshot.pauseAfterFirstCopy);
}

void MainWindow::FillModifiedSinceList() {
  cboModifiedSince->clear();
  for (const setup::ModifiedSinceItem& item : setup::ModifiedSinceItems(services_.texts))
    cboModifiedSince->addItem(WidgetText(item.text), item.itemData);
}

void MainWindow::txbFileExtension_LostFocus() {
  if (txbFileExtension->text().isEmpty()) return;
  const setup::ExtensionCheck check = setup::CheckFileExtension(TextOf(txbFileExtension));
  SetText(txbFileExtension, check.text);
  if (check.tellUser)
    services_.prompts.Inform(setup::kFileExtensionMessage, setup::kFileExtensionTitle,
                             platform::Icon::Information);
}

void MainWindow::txbExcludedFilepaths_LostFocus() {
  txbExcludedFilepaths->setToolTip(
      WidgetText(setup::ToolTipForLongText(TextOf(txbExcludedFilepaths), intMaxLenWithoutToolTip)));
}

void MainWindow::chkSuppressDetailedReports_Click() {
  const int suppress = CheckValue(chkSuppressDetailedReports);
  if (suppress == 1) {
    intSavedPauseAfterFirstCopy = static_cast<std::int16_t>(CheckValue(chkPauseAfterFirstCopy));
    SetCheckValue(chkPauseAfterFirstCopy, 0);
    chkPauseAfterFirstCopy->setEnabled(false);
  } else if (suppress == 0) {
    if (intSavedPauseAfterFirstCopy == 1) SetCheckValue(chkPauseAfterFirstCopy, 1);
    chkPauseAfterFirstCopy->setEnabled(true);
  }
}

void MainWindow::cboModifiedSince_Click() {
  if (blnStartupCompleted) FocusNextStep();
}

void MainWindow::cboIncludedFolders_Click() {
  if (blnStartupCompleted) FocusNextStep();
}

}  // namespace gui
