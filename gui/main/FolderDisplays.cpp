// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/main/FolderDisplays.h"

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
#include "gui/Texts.h"
#include "gui/widgets/FormRoutines.h"
#include "platform/qt/WidgetText.h"

namespace gui {

namespace {

constexpr int kSource = kSourceIndex;
constexpr int kTarget = kTargetIndex;

void SetCaption(QAbstractButton* control, const std::string& text) {
  control->setText(WidgetText(text));
}
void SetCaption(QLabel* label, const std::string& text) {
  label->setText(WidgetText(text));
}

// The error's number, or 0 for a source read without subfolders.
std::string UnreadableSourceCaption(int errorNumber) {
  if (errorNumber == 0) return texts::kNoSubfolders;
  if (errorNumber == platform::kErrorPermissionDenied) return texts::kPermissionDenied;
  if (errorNumber == platform::kErrorPathNotFound) return texts::kPathNotFound;
  return texts::kErrorTitle;
}

}  // namespace

FolderDisplays::FolderDisplays(QWidget& window, FolderControls& controls, FolderPanelHost& host,
                               const Services& services)
    : window_(window), c_(controls), host_(host), services_(services) {}

void FolderDisplays::Clear() {
  c_.lblNumSubfolders->clear();
  c_.lblTargetFolderIsEmpty->clear();
  targetShownEmpty_ = false;
  c_.lblFreeSpace->clear();
}

void FolderDisplays::RefreshSourceFolderDisplay() {
  if (c_.Source().empty()) {
    ShowNoSource();
    return;
  }
  host_.ShowSkipList();
  c_.lblIntro->hide();
  const std::string source = folders::EnsureTrailingSeparator(c_.Source());
  c_.SetFolder(kSource, source);

  platform::FsError error;
  long subfolders = 0;
  const bool listed = folders::CountSubfolders(services_.fs, source, subfolders, error);
  long files = 0;
  platform::FsError filesError;
  // Files that cannot be counted may still be there: the box stays usable.
  const bool noFiles =
      folders::CountAllFiles(services_.fs, source, files, filesError) && files == 0;

  c_.chkExcludeFilesInSourceFolder->show();
  if (noFiles) SetCheckValue(c_.chkExcludeFilesInSourceFolder, setup::CheckBox::Clear);
  c_.chkExcludeFilesInSourceFolder->setEnabled(!noFiles);
  c_.cmdClearFolder[kSource]->show();

  if (!listed || subfolders == 0) {
    ShowSourceWithoutSubfolders(listed ? 0 : error.number);
    return;
  }
  const int included = c_.cboIncludedFolders->count();
  SetCaption(c_.lblNumSubfolders, texts::SubfolderLine(subfolders, included));
  // With nothing included the list button is about the source's own files.
  host_.ShowListOffer({.sourceFiles = included == 0});
  c_.cmdSelectSubfolders->setEnabled(true);
  c_.cboIncludedFolders->setVisible(included > 0);
  c_.cmdRemoveSubfolder->setVisible(included > 0);
  ShowIncludeSubfoldersBox(source, included);
  c_.cboIncludedFolders->setCurrentIndex(included > 0 ? 0 : -1);
  if (!host_.ReportShown()) host_.FocusNextStep();
}

void FolderDisplays::ShowNoSource() {
  host_.ShowListOffer({});
  c_.cmdClearFolder[kSource]->hide();
  c_.cmdSelectSubfolders->show();
  c_.cmdSelectSubfolders->setEnabled(true);
  host_.RefreshReportScreenButton();
  c_.cboIncludedFolders->hide();
  c_.cmdRemoveSubfolder->hide();
  c_.chkIncludeSubfolders->hide();
  c_.chkExcludeFilesInSourceFolder->hide();
  c_.lblIntro->show();
  c_.lblIntro->raise();
  if (window_.isVisible() && c_.cmdSpecifyDirectory[kSource]->isEnabled())
    c_.cmdSpecifyDirectory[kSource]->setFocus();
}

void FolderDisplays::ShowSourceWithoutSubfolders(int errorNumber) {
  c_.chkIncludeSubfolders->hide();
  SetCaption(c_.lblNumSubfolders, UnreadableSourceCaption(errorNumber));
  // A source that cannot be read at all has no files to list either.
  const bool unreadable = errorNumber == platform::kErrorPermissionDenied ||
                          errorNumber == platform::kErrorPathNotFound;
  c_.cmdSelectSubfolders->setEnabled(false);
  c_.cboIncludedFolders->hide();
  c_.cmdRemoveSubfolder->hide();
  host_.ShowListOffer({.sourceFiles = true, .enabled = !unreadable});
  host_.FocusNextStep();
}

// The box means something only when an included subfolder has subfolders of
// its own; only the first level of each is read, in list order, until one has.
void FolderDisplays::ShowIncludeSubfoldersBox(const std::string& source, int included) {
  long below = 0;
  platform::FsError error;
  if (included == 0) {
    c_.chkIncludeSubfolders->hide();
    return;
  }
  if (included == 1) {
    // One that cannot be read may have subfolders: the box stays.
    const bool listed = folders::CountSubfolders(
        services_.fs, source + PathItem(c_.cboIncludedFolders, 0), below, error);
    SetCaption(c_.chkIncludeSubfolders, texts::kIncludeSubfoldersOfOne);
    c_.chkIncludeSubfolders->setVisible(!listed || below != 0);
    return;
  }
  bool anyHasSubfolders = false;
  for (int i = 0; i < included && !anyHasSubfolders; ++i)
    anyHasSubfolders =
        folders::CountSubfolders(services_.fs, source + PathItem(c_.cboIncludedFolders, i), below,
                                 error) &&
        below >= 1;
  SetCaption(c_.chkIncludeSubfolders, texts::IncludeSubfoldersOf(included));
  c_.chkIncludeSubfolders->setVisible(anyHasSubfolders);
}

void FolderDisplays::RefreshTargetFolderDisplay(bool askIfUnreadable) {
  const bool hasTarget = !c_.Target().empty();
  c_.cmdClearFolder[kTarget]->setVisible(hasTarget);
  c_.cmdCreateSubFolder->setEnabled(true);
  if (!hasTarget) {
    HideTargetLines();
    c_.txbDirectory[kTarget]->resize(c_.txbDirectory[kSource]->width(),
                                     c_.txbDirectory[kTarget]->height());
    c_.lblFreeSpace->clear();
    return;
  }
  c_.SetFolder(kTarget, folders::EnsureTrailingSeparator(c_.Target()));
  CheckTargetFolderState(askIfUnreadable);
}

void FolderDisplays::HideTargetLines() {
  c_.lblTargetFolderIsEmpty->hide();
  targetShownEmpty_ = false;
  c_.lblFreeSpace->hide();
}

void FolderDisplays::CheckTargetFolderState(bool askIfUnreadable) {
  c_.lblTargetFolderIsEmpty->hide();
  targetShownEmpty_ = false;
  const std::string target = c_.Target();
  long subfolders = 0;
  platform::FsError error;
  if (!folders::CountSubfolders(services_.fs, target, subfolders, error)) {
    ForgetUnreadableSetup(askIfUnreadable, error.description);
    c_.lblFreeSpace->clear();
    return;
  }
  if (subfolders == 0) {
    long files = 0;
    if (!folders::CountAllFiles(services_.fs, target, files, error)) {
      AskToClearMissingTarget(error.description);
      c_.lblFreeSpace->clear();
      return;
    }
    if (files == 0) {
      QFont font = c_.lblTargetFolderIsEmpty->font();
      font.setBold(false);
      c_.lblTargetFolderIsEmpty->setFont(font);
      ShowTargetEmptyLine(GetText(msg::kTargetFolderIsEmpty), true);
    }
  }
  DisplayTargetFreeSpace();
}

// At start-up the whole setup goes; later the user is asked, when the window
// is up and the caller allows it.
void FolderDisplays::ForgetUnreadableSetup(bool askIfUnreadable, const std::string& errorText) {
  if (!host_.StartupCompleted()) {
    host_.ClearSetup();
    // Describe the cleared setup rather than the one just dropped.
    RefreshSourceFolderDisplay();
    RefreshTargetFolderDisplay(false);
  } else if (!window_.isMinimized() && askIfUnreadable) {
    AskToClearMissingTarget(errorText);
  }
}

void FolderDisplays::ShowTargetEmptyLine(const std::string& caption, bool empty) {
  SetCaption(c_.lblTargetFolderIsEmpty, caption);
  c_.lblTargetFolderIsEmpty->show();
  targetShownEmpty_ = empty;
}

void FolderDisplays::DisplayTargetFreeSpace() {
  const std::string target = c_.Target();
  if (target.empty()) {
    c_.lblFreeSpace->clear();
    return;
  }
  // The drive is the mount point that holds the target, and texts name it.
  std::string drive = folders::DriveOfPath(services_.fs, target);
  if (drive.empty()) drive = target;
  double freeBytes = 0;
  double totalBytes = 0;
  platform::FsError error;
  if (!folders::GetFreeDiskSpace(services_.fs, drive, freeBytes, totalBytes, error))
    SetCaption(c_.lblFreeSpace, GetText(msg::kCannotReadFreeSpaceOn) + " " + drive + ".");
  else
    SetCaption(c_.lblFreeSpace, GetText(msg::kFreeSpaceOn) + " " + drive + " " +
                                    text::FormatDiskSize(freeBytes, false));
  c_.lblFreeSpace->show();
}

void FolderDisplays::AskToClearMissingTarget(const std::string& errorText) {
  const std::string question = GetText(msg::kCannotAccess) + " " + c_.Target() + "\r\n" +
                               errorText + "\r\n\r\n" + GetText(msg::kAskClearTarget);
  if (!services_.prompts.AskYesNo(question, GetText(msg::kTargetNotAvailable))) return;
  host_.ClearSetupFileName();
  c_.SetFolder(kTarget, "");
  RefreshTargetFolderDisplay(true);
}

bool FolderDisplays::RefreshTargetEmptyLabel() {
  const std::string target = c_.Target();
  if (target.empty()) {
    c_.lblTargetFolderIsEmpty->clear();
    targetShownEmpty_ = false;
    return true;
  }
  DisplayTargetFreeSpace();
  const bool empty = folders::FolderIsEmpty(services_.fs, target);
  ShowTargetEmptyLine(texts::TargetEmptyLine(folders::IsWholeDisk(services_.fs, target), empty),
                      empty);
  return empty;
}

}  // namespace gui
