// The descriptions of the chosen folders: the source's subfolders and what is
// included of them, the target's state, its free space, and the offer to forget
// a target that can no longer be read.
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/Messages.h"
#include "common/text/Text.h"
#include "folders/DiskSpace.h"
#include "folders/FolderServices.h"
#include "folders/FolderText.h"
#include "gui/main/FolderPanel.h"
#include "gui/widgets/FormRoutines.h"
#include "platform/qt/WidgetText.h"

namespace gui {

namespace {

constexpr int kSource = 0;
constexpr int kTarget = 1;

void SetCaption(QAbstractButton* control, const std::string& text) {
  control->setText(WidgetText(text));
}
void SetCaption(QLabel* label, const std::string& text) {
  label->setText(WidgetText(text));
}

std::string SubfolderCaption(long subfolders, int included) {
  if (subfolders == 1) return "There is one subfolder";
  std::string caption = "There are " + std::to_string(subfolders) + " subfolders";
  if (included == 0) return caption + ", none selected";
  return caption + ", " + std::to_string(included) + " selected";
}

// The error's number, or 0 for a source read without subfolders.
std::string UnreadableSourceCaption(int errorNumber) {
  if (errorNumber == 0) return "There are no subfolders";
  if (errorNumber == platform::kErrorPermissionDenied) return "Permission denied";
  if (errorNumber == platform::kErrorPathNotFound) return "Path not found";
  return "Error";
}

}  // namespace

void FolderPanel::RefreshSourceFolderDisplay() {
  if (Source().empty()) {
    ShowNoSource();
    return;
  }
  host_.ShowSkipList();
  lblIntro->hide();
  const std::string source = folders::EnsureTrailingSeparator(Source());
  SetPath(txbDirectory[kSource], source);

  platform::FsError error;
  long subfolders = 0;
  const bool listed = folders::CountSubfolders(services_.fs, source, subfolders, error);
  long files = 0;
  platform::FsError filesError;
  // Files that cannot be counted may still be there: the box stays usable.
  const bool noFiles =
      folders::CountAllFiles(services_.fs, source, files, filesError) && files == 0;

  chkExcludeFilesInSourceFolder->show();
  if (noFiles) SetCheckValue(chkExcludeFilesInSourceFolder, 0);
  chkExcludeFilesInSourceFolder->setEnabled(!noFiles);
  cmdClearFolder[kSource]->show();

  if (!listed || subfolders == 0) {
    ShowSourceWithoutSubfolders(listed ? 0 : error.number);
    return;
  }
  const int included = cboIncludedFolders->count();
  SetCaption(lblNumSubfolders, SubfolderCaption(subfolders, included));
  // With nothing included the list button is about the source's own files.
  host_.ShowListOffer({.sourceFiles = included == 0});
  cmdSelectSubfolders->setEnabled(true);
  cboIncludedFolders->setVisible(included > 0);
  cmdRemoveSubfolder->setVisible(included > 0);
  ShowIncludeSubfoldersBox(source, included);
  cboIncludedFolders->setCurrentIndex(included > 0 ? 0 : -1);
  if (!host_.ReportShown()) host_.FocusNextStep();
}

void FolderPanel::ShowNoSource() {
  host_.ShowListOffer({});
  cmdClearFolder[kSource]->hide();
  cmdSelectSubfolders->show();
  cmdSelectSubfolders->setEnabled(true);
  host_.RefreshReportScreenButton();
  cboIncludedFolders->hide();
  cmdRemoveSubfolder->hide();
  chkIncludeSubfolders->hide();
  chkExcludeFilesInSourceFolder->hide();
  lblIntro->show();
  lblIntro->raise();
  if (window_.isVisible() && cmdSpecifyDirectory[kSource]->isEnabled())
    cmdSpecifyDirectory[kSource]->setFocus();
}

void FolderPanel::ShowSourceWithoutSubfolders(int errorNumber) {
  chkIncludeSubfolders->hide();
  SetCaption(lblNumSubfolders, UnreadableSourceCaption(errorNumber));
  // A source that cannot be read at all has no files to list either.
  const bool unreadable = errorNumber == platform::kErrorPermissionDenied ||
                          errorNumber == platform::kErrorPathNotFound;
  cmdSelectSubfolders->setEnabled(false);
  cboIncludedFolders->hide();
  cmdRemoveSubfolder->hide();
  host_.ShowListOffer({.sourceFiles = true, .enabled = !unreadable});
  host_.FocusNextStep();
}

// The box means something only when an included subfolder has subfolders of
// its own; only the first level of each is read, in list order, until one has.
void FolderPanel::ShowIncludeSubfoldersBox(const std::string& source, int included) {
  long below = 0;
  platform::FsError error;
  if (included == 0) {
    chkIncludeSubfolders->hide();
    return;
  }
  if (included == 1) {
    // One that cannot be read may have subfolders: the box stays.
    const bool listed = folders::CountSubfolders(
        services_.fs, source + PathItem(cboIncludedFolders, 0), below, error);
    SetCaption(chkIncludeSubfolders, "Include all subfolders of this subfolder");
    chkIncludeSubfolders->setVisible(!listed || below != 0);
    return;
  }
  bool anyHasSubfolders = false;
  for (int i = 0; i < included && !anyHasSubfolders; ++i)
    anyHasSubfolders = folders::CountSubfolders(
                           services_.fs, source + PathItem(cboIncludedFolders, i), below, error) &&
                       below >= 1;
  SetCaption(chkIncludeSubfolders,
             "Include all subfolders of these " + std::to_string(included) + " subfolders");
  chkIncludeSubfolders->setVisible(anyHasSubfolders);
}

void FolderPanel::RefreshTargetFolderDisplay(bool askIfUnreadable) {
  const bool hasTarget = !Target().empty();
  cmdClearFolder[kTarget]->setVisible(hasTarget);
  cmdCreateSubFolder->setEnabled(true);
  if (!hasTarget) {
    HideTargetLines();
    txbDirectory[kTarget]->resize(txbDirectory[kSource]->width(), txbDirectory[kTarget]->height());
    lblFreeSpace->clear();
    return;
  }
  SetPath(txbDirectory[kTarget], folders::EnsureTrailingSeparator(Target()));
  CheckTargetFolderState(askIfUnreadable);
}

void FolderPanel::HideTargetLines() {
  lblTargetFolderIsEmpty->hide();
  targetShownEmpty_ = false;
  lblFreeSpace->hide();
}

void FolderPanel::CheckTargetFolderState(bool askIfUnreadable) {
  lblTargetFolderIsEmpty->hide();
  targetShownEmpty_ = false;
  const std::string target = Target();
  long subfolders = 0;
  platform::FsError error;
  if (!folders::CountSubfolders(services_.fs, target, subfolders, error)) {
    if (!host_.StartupCompleted()) {
      host_.ClearSetup();
      // Describe the cleared setup rather than the one just dropped.
      RefreshSourceFolderDisplay();
      RefreshTargetFolderDisplay(false);
    } else if (!window_.isMinimized() && askIfUnreadable) {
      AskToClearMissingTarget(error.description);
    }
    lblFreeSpace->clear();
    return;
  }
  if (subfolders == 0) {
    long files = 0;
    if (!folders::CountAllFiles(services_.fs, target, files, error)) {
      AskToClearMissingTarget(error.description);
      lblFreeSpace->clear();
      return;
    }
    if (files == 0) {
      QFont font = lblTargetFolderIsEmpty->font();
      font.setBold(false);
      lblTargetFolderIsEmpty->setFont(font);
      ShowTargetEmptyLine(GetText(msg::kTargetFolderIsEmpty), true);
    }
  }
  DisplayTargetFreeSpace();
}

void FolderPanel::ShowTargetEmptyLine(const std::string& caption, bool empty) {
  SetCaption(lblTargetFolderIsEmpty, caption);
  lblTargetFolderIsEmpty->show();
  targetShownEmpty_ = empty;
}

void FolderPanel::DisplayTargetFreeSpace() {
  const std::string target = Target();
  if (target.empty()) {
    lblFreeSpace->clear();
    return;
  }
  // The drive is the mount point that holds the target, and texts name it.
  std::string drive = folders::DriveOfPath(services_.fs, target);
  if (drive.empty()) drive = target;
  double freeBytes = 0;
  double totalBytes = 0;
  platform::FsError error;
  if (!folders::GetFreeDiskSpace(services_.fs, drive, freeBytes, totalBytes, error))
    SetCaption(lblFreeSpace, GetText(msg::kCannotReadFreeSpaceOn) + " " + drive + ".");
  else
    SetCaption(lblFreeSpace, GetText(msg::kFreeSpaceOn) + " " + drive + " " +
                                 text::FormatDiskSize(freeBytes, false));
  lblFreeSpace->show();
}

void FolderPanel::AskToClearMissingTarget(const std::string& errorText) {
  const std::string question = GetText(msg::kCannotAccess) + " " + Target() + "\r\n" + errorText +
                               "\r\n\r\n" + GetText(msg::kAskClearTarget);
  if (!services_.prompts.AskYesNo(question, GetText(msg::kTargetNotAvailable))) return;
  host_.ClearSetupFileName();
  SetPath(txbDirectory[kTarget], "");
  RefreshTargetFolderDisplay(true);
}

bool FolderPanel::RefreshTargetEmptyLabel() {
  const std::string target = Target();
  if (target.empty()) {
    lblTargetFolderIsEmpty->clear();
    targetShownEmpty_ = false;
    return true;
  }
  DisplayTargetFreeSpace();
  const std::string kind = folders::IsWholeDisk(services_.fs, target) ? "disk" : "folder";
  const bool empty = folders::FolderIsEmpty(services_.fs, target);
  ShowTargetEmptyLine("The target " + kind + (empty ? " is empty." : " is not empty."), empty);
  return empty;
}

}  // namespace gui
