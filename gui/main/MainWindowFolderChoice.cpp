// Choosing the source and the target: the folder dialog, the refusals in their
// order, the applied folder's tool tip and the offer to choose the other folder.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <exception>
#include <vector>

#include "common/Messages.h"
#include "common/text/Text.h"
#include "folders/DiskSpace.h"
#include "folders/FolderServices.h"
#include "folders/FolderText.h"
#include "gui/main/MainWindow.h"
#include "gui/widgets/ButtonRelease.h"
#include "gui/widgets/FormRoutines.h"
#include "platform/qt/WidgetText.h"
#include "setup/SetupModel.h"

namespace gui {

namespace {

constexpr const char* kRecycleBinRefused = "A recycle bin cannot be a backup source or target.";
constexpr const char* kWriteProtected = "The target folder is on a write-protected disk.";
constexpr const char* kWriteProtectedTitle = "Disk is write-protected";
constexpr const char* kAskNewTarget = "Do you wish to specify a new target disk or folder";
constexpr const char* kAskNewSource = "Do you wish to specify a new source disk or folder";

constexpr int kSource = 0;
constexpr int kTarget = 1;

std::string Caption(const QPushButton* button) {
  return ProgramText(button->text());
}

}  // namespace

void MainWindow::ConnectFolderEvents() {
  for (int index : {kSource, kTarget})
    releases_->Attach(cmdSpecifyDirectory[index],
                      [this, index] { cmdSpecifyDirectory_MouseUp(index); });
  connect(chkIncludeSubfolders, &QCheckBox::clicked, this, &MainWindow::chkIncludeSubfolders_Click);
}

void MainWindow::cmdSpecifyDirectory_MouseUp(int index) {
  if (releases_->Ignoring()) return;
  platform::Prompts& prompts = services_.prompts;
  try {
    std::string path = folders::BrowseForFolder(
        prompts, GetText(index == kSource ? msg::kChooseSourceFolder : msg::kChooseTargetFolder));
    const std::vector<std::string> recycleBins(strRecycleBinNames.begin(),
                                               strRecycleBinNames.end());
    if (folders::IsRecycleBinPath(services_.fs, path, recycleBins)) {
      prompts.Inform(kRecycleBinRefused, Caption(cmdSpecifyDirectory[index]),
                     platform::Icon::Exclamation);
      return;
    }
    if (!path.empty()) {
      path = folders::EnsureTrailingSeparator(path);
      if (!MayBecomeFolder(index, path)) return;
      ApplyChosenFolder(index, path);
    }
    txbDirectory[index]->setToolTip(WidgetText(
        setup::ToolTipForLongText(PathOf(txbDirectory[index]), intMaxLenWithoutToolTip)));
    OfferTheOtherFolder(index);
  } catch (const std::exception& failure) {
    blnAskingForOtherFolder = false;
    prompts.Inform(failure.what(), GetText(msg::kError), platform::Icon::Exclamation);
  }
}

bool MainWindow::MayBecomeFolder(int index, const std::string& path) {
  platform::Prompts& prompts = services_.prompts;
  if (index == kTarget) {
    std::string errorText;
    if (folders::DiskIsWriteProtected(services_.fs, path, errorText)) {
      prompts.Inform(kWriteProtected, kWriteProtectedTitle, platform::Icon::Information);
      return false;
    }
    return ValidateTarget(path);
  }
  const std::string target = PathOf(txbDirectory[kTarget]);
  if (target.empty()) return true;
  const std::string title = Caption(cmdSpecifyDirectory[kSource]);
  if (path == target) {
    prompts.Inform(GetText(msg::kSourceIsTarget), title, platform::Icon::Exclamation);
    return false;
  }
  if (text::StartsWith(path, target)) {
    prompts.Inform(path + "\r\n\r\n" + GetText(msg::kSourceInsideTarget), title,
                   platform::Icon::Exclamation);
    return false;
  }
  return true;
}

bool MainWindow::ValidateTarget(const std::string& path) {
  const std::string source = PathOf(txbDirectory[kSource]);
  const std::string title = Caption(cmdSpecifyDirectory[kTarget]);
  if (source == path) {
    services_.prompts.Inform(GetText(msg::kTargetIsSource), title, platform::Icon::Exclamation);
    return false;
  }
  if (text::StartsWith(source, path)) {
    services_.prompts.Inform(path + "\r\n\r\n" + GetText(msg::kTargetHoldsSource), title,
                             platform::Icon::Exclamation);
    return false;
  }
  return true;
}

void MainWindow::ApplyChosenFolder(int index, const std::string& path) {
  SetPath(txbDirectory[index], path);
  if (index == kSource) {
    // The included subfolders and the source's own files belonged to the old source.
    cboIncludedFolders->clear();
    intNumIncludedFolders = 0;
    SetCheckValue(chkExcludeFilesInSourceFolder, 0);
    RefreshSourceFolderDisplay();
    return;
  }
  RefreshTargetFolderDisplay(true);
  // Whether the disk holding the target takes writes. The probe goes into the
  // target folder itself: the folder of a mount point such as / or /home is
  // closed to an ordinary user on many a writable disk, so probing it would warn
  // about nearly every target.
  const std::string target = PathOf(txbDirectory[kTarget]);
  std::string errorText;
  if (folders::FolderExists(services_.fs, target) &&
      folders::DiskIsWriteProtected(services_.fs, target, errorText))
    services_.prompts.Inform(GetText(msg::kTargetDiskWriteProtected),
                             Caption(cmdSpecifyDirectory[kTarget]), platform::Icon::Exclamation);
}

void MainWindow::OfferTheOtherFolder(int index) {
  platform::Prompts& prompts = services_.prompts;
  const int noByDefault = 2;
  if (index == kSource && !PathOf(txbDirectory[kTarget]).empty() && !blnAskingForOtherFolder &&
      prompts.AskYesNo(kAskNewTarget, Caption(cmdSpecifyDirectory[kSource]), platform::Icon::None,
                       noByDefault)) {
    blnAskingForOtherFolder = true;
    cmdSpecifyDirectory_MouseUp(kTarget);
  }
  if (index == kTarget && !PathOf(txbDirectory[kSource]).empty() && !blnAskingForOtherFolder &&
      prompts.AskYesNo(kAskNewSource, Caption(cmdSpecifyDirectory[kTarget]), platform::Icon::None,
                       noByDefault)) {
    blnAskingForOtherFolder = true;
    cmdSpecifyDirectory_MouseUp(kSource);
  }
  blnAskingForOtherFolder = false;
}

}  // namespace gui
