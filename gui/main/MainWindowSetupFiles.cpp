// The main window's setup files: saving the setup in the controls with its
// "Setup saved" notice, loading one with its folder checks, and the last-run
// setup that start-up reads.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "common/Messages.h"
#include "folders/FolderServices.h"
#include "gui/main/MainWindow.h"
#include "gui/widgets/PopUpNotice.h"
#include "platform/qt/Twips.h"
#include "platform/qt/WidgetText.h"
#include "setup/SetupFile.h"

namespace gui {

namespace {

using platform::PixelsToTwips;

constexpr const char* kSetupSaved = "Setup saved";
constexpr std::uint16_t kSetupSavedMilliseconds = 2000;

}  // namespace

PopUpNotice& MainWindow::PopUpWindow() {
  if (popUp_ == nullptr) popUp_ = new PopUpNotice(this);
  return *popUp_;
}

std::string MainWindow::LastRunSetupFilePath() {
  return folders::PerUserDataFilePath(services_.fs, setup::kLastRunSetupFileName,
                                      GetText(msg::kPublisherName));
}

bool MainWindow::SaveSetupFile(const std::string& path, bool showNotice) {
  platform::FsError error;
  if (!setup::WriteSetupFile(services_.fs, path, ReadSetup(), error)) return false;
  if (showNotice) {
    const QPoint window = frameGeometry().topLeft();
    PopUpWindow().PopUp(kSetupSaved, PixelsToTwips(cmdSetup->width()),
                        PixelsToTwips(cmdSetup->height()), kSetupSavedMilliseconds,
                        PixelsToTwips(cmdSetup->y()) + PixelsToTwips(window.y()) + 500,
                        PixelsToTwips(cmdSetup->x()) + PixelsToTwips(window.x()) + 160);
  }
  return true;
}

std::int16_t MainWindow::LoadOperationFile(const std::string& strOperationFilePath) {
  ClearSetup();
  Setup setup = ReadSetup();
  const int result = setup::ReadSetupFile(services_.fs, strOperationFilePath, setup);
  WriteSetup(setup);

  const std::string source = PathOf(txbDirectory[0]);
  if (!source.empty() && !folders::FolderExists(services_.fs, source)) {
    if (blnStartupCompleted)
      services_.prompts.Inform("Source folder " + source + " does not exist.", "Error",
                               platform::Icon::Exclamation);
    SetPath(txbDirectory[0], "");
    intNumIncludedFolders = 0;
    cboIncludedFolders->clear();
  }
  const std::string target = PathOf(txbDirectory[1]);
  if (!target.empty() && !folders::FolderExists(services_.fs, target)) {
    if (!blnStartupCompleted)
      SetPath(txbDirectory[1], "");
    else
      AskToClearMissingTarget("Target folder " + target + " does not exist.");
  }
  cboIncludedFolders->setCurrentIndex(cboIncludedFolders->count() > 0 ? 0 : -1);
  return static_cast<std::int16_t>(result);
}

void MainWindow::LoadSetupFromLastRun() {
  if (!strLastRunSetupFile.empty() && services_.fs.FileExists(strLastRunSetupFile))
    LoadOperationFile(strLastRunSetupFile);
  RefreshSourceFolderDisplay();
  RefreshTargetFolderDisplay(false);
  RememberSetup();
  blnSetupJustStored = true;
  intTicksSinceSetupStored = 0;
}

}  // namespace gui
