// Choosing the source and the target: the folder dialog, the refusals in their
// order, the applied folder's tool tip, the offer to choose the other folder,
// the hint on the folder boxes, and their Clear buttons.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <exception>

#include "common/Messages.h"
#include "common/text/Text.h"
#include "folders/DiskSpace.h"
#include "folders/FolderServices.h"
#include "folders/FolderText.h"
#include "gui/main/FolderPanel.h"
#include "gui/main/MainWindowDesign.h"
#include "gui/widgets/ButtonRelease.h"
#include "gui/widgets/FormRoutines.h"
#include "platform/qt/WidgetText.h"
#include "setup/FolderRefusal.h"
#include "setup/SetupModel.h"

namespace gui {

namespace {

constexpr const char* kAskNewTarget = "Do you wish to specify a new target disk or folder";
constexpr const char* kAskNewSource = "Do you wish to specify a new source disk or folder";

constexpr int kSource = 0;
constexpr int kTarget = 1;

}  // namespace

std::string FolderPanel::Caption(int index) const {
  return ProgramText(cmdSpecifyDirectory[index]->text());
}

void FolderPanel::cmdSpecifyDirectory_MouseUp(int index) {
  if (releases_.Ignoring()) return;
  platform::Prompts& prompts = services_.prompts;
  try {
    std::string path = folders::BrowseForFolder(
        prompts, GetText(index == kSource ? msg::kChooseSourceFolder : msg::kChooseTargetFolder));
    if (folders::IsRecycleBinPath(services_.fs, path, folders::kRecycleBinNames)) {
      prompts.Inform(setup::kRecycleBinText, Caption(index), platform::Icon::Exclamation);
      return;
    }
    if (!path.empty()) {
      path = folders::EnsureTrailingSeparator(path);
      if (!MayBecomeFolder(index, path)) return;
      ApplyChosenFolder(index, path);
    }
    SetFolderToolTip(index);
    OfferTheOtherFolder(index);
  } catch (const std::exception& failure) {
    askingForOtherFolder_ = false;
    prompts.Inform(failure.what(), GetText(msg::kError), platform::Icon::Exclamation);
  }
}

bool FolderPanel::MayBecomeFolder(int index, const std::string& path) {
  platform::Prompts& prompts = services_.prompts;
  if (index == kTarget) {
    if (const folders::WriteProbe probe = folders::DiskIsWriteProtected(services_.fs, path)) {
      prompts.Inform(probe.Says(setup::kWriteProtectedText), setup::kWriteProtectedTitle,
                     platform::Icon::Information);
      return false;
    }
    return ValidateTarget(path);
  }
  const std::string target = Target();
  if (target.empty()) return true;
  if (path == target) {
    prompts.Inform(GetText(msg::kSourceIsTarget), Caption(kSource), platform::Icon::Exclamation);
    return false;
  }
  if (text::StartsWith(path, target)) {
    prompts.Inform(path + "\r\n\r\n" + GetText(msg::kSourceInsideTarget), Caption(kSource),
                   platform::Icon::Exclamation);
    return false;
  }
  return true;
}

bool FolderPanel::ValidateTarget(const std::string& path) {
  const std::string source = Source();
  if (source == path) {
    services_.prompts.Inform(GetText(msg::kTargetIsSource), Caption(kTarget),
                             platform::Icon::Exclamation);
    return false;
  }
  if (text::StartsWith(source, path)) {
    services_.prompts.Inform(path + "\r\n\r\n" + GetText(msg::kTargetHoldsSource), Caption(kTarget),
                             platform::Icon::Exclamation);
    return false;
  }
  return true;
}

void FolderPanel::ApplyChosenFolder(int index, const std::string& path) {
  SetPath(txbDirectory[index], path);
  if (index == kSource) {
    // The included subfolders and the source's own files belonged to the old source.
    cboIncludedFolders->clear();
    SetCheckValue(chkExcludeFilesInSourceFolder, 0);
    RefreshSourceFolderDisplay();
    return;
  }
  RefreshTargetFolderDisplay(true);
  // Whether the disk holding the target takes writes. The probe goes into the
  // target folder itself: the folder of a mount point such as / or /home is
  // closed to an ordinary user on many a writable disk, so probing it would warn
  // about nearly every target.
  const std::string target = Target();
  if (!folders::FolderExists(services_.fs, target)) return;
  if (const folders::WriteProbe probe = folders::DiskIsWriteProtected(services_.fs, target))
    services_.prompts.Inform(probe.Says(GetText(msg::kTargetDiskWriteProtected)), Caption(kTarget),
                             platform::Icon::Exclamation);
}

void FolderPanel::OfferTheOtherFolder(int index) {
  platform::Prompts& prompts = services_.prompts;
  const int noByDefault = 2;
  const int other = index == kSource ? kTarget : kSource;
  const char* question = index == kSource ? kAskNewTarget : kAskNewSource;
  if (!PathOf(txbDirectory[other]).empty() && !askingForOtherFolder_ &&
      prompts.AskYesNo(question, Caption(index), platform::Icon::None, noByDefault)) {
    askingForOtherFolder_ = true;
    cmdSpecifyDirectory_MouseUp(other);
  }
  askingForOtherFolder_ = false;
}

void FolderPanel::SetFolderToolTip(int index) {
  txbDirectory[index]->setToolTip(WidgetText(
      setup::ToolTipForLongText(PathOf(txbDirectory[index]), design::kMaxLenWithoutToolTip)));
}

void FolderPanel::cmdClearFolder_Click(int index) {
  SetPath(txbDirectory[index], "");
  // The included list stays: the display hides it without a source, and the
  // next source chosen empties it.
  if (index == kSource)
    RefreshSourceFolderDisplay();
  else
    RefreshTargetFolderDisplay(true);
  txbDirectory[index]->setToolTip(QString());
}

void FolderPanel::txbDirectory_MouseUp(int index) {
  if (releases_.Ignoring()) return;
  const std::string kind = index == kSource ? "Source" : "Target";
  const std::string lowerKind = index == kSource ? "source" : "target";
  services_.prompts.ShowMessage(
      {"Specify a " + lowerKind + " folder by clicking on the '" + kind + " folder' button.",
       "How to specify a folder", platform::Icon::None, platform::Buttons::Ok, 1});
}

}  // namespace gui
