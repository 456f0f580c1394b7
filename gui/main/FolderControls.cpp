#include "gui/main/FolderControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "gui/Texts.h"
#include "gui/main/MainWindowDesign.h"
#include "gui/widgets/FormRoutines.h"
#include "platform/qt/Twips.h"
#include "platform/qt/WidgetText.h"
#include "setup/FolderRefusal.h"

namespace gui {

using namespace design;

FolderControls::FolderControls(QWidget& window, QGroupBox& menu) {
  cmdSpecifyDirectory[kSourceIndex] =
      MenuButton(&menu, "cmdSpecifyDirectory(0)", setup::kSourceButtonCaption, kSourceTop);
  cmdSpecifyDirectory[kTargetIndex] =
      MenuButton(&menu, "cmdSpecifyDirectory(1)", setup::kTargetButtonCaption, kTargetTop);
  cmdSelectSubfolders =
      MenuButton(&menu, "cmdSelectSubfolders", texts::kSelectSubfoldersCaption, kSelectTop);
  cmdCreateSubFolder =
      MenuButton(&menu, "cmdCreateSubFolder", texts::kCreateSubfolderCaption, kCreateTop);

  // Each box beside its menu button, the facts about the folders below.
  const char* const boxNames[] = {"txbDirectory(0)", "txbDirectory(1)"};
  const char* const clearNames[] = {"cmdClearFolder(0)", "cmdClearFolder(1)"};
  for (int i : {kSourceIndex, kTargetIndex}) {
    const int row = BesideMenuRow(i == kSourceIndex ? kSourceTop : kTargetTop);
    txbDirectory[i] = ReadOnlyBox(&window, boxNames[i], kRight, row + kFolderBoxOffset,
                                  kClearLeft - kFolderBoxGap - kRight);
    txbDirectory[i]->setFocusPolicy(Qt::NoFocus);
    cmdClearFolder[i] =
        Button(&window, clearNames[i], texts::kClearCaption, kClearLeft, row, kClearWidth);
  }
  const int selectRow = BesideMenuRow(kSelectTop);
  const int createRow = BesideMenuRow(kCreateTop);
  const int lineWidth = kClearLeft + kClearWidth - kHalf;
  cboIncludedFolders = Named(new QComboBox(&window), "cboIncludedFolders");
  cboIncludedFolders->setGeometry(
      platform::TwipsRect(kRight, selectRow + kIncludedListOffset, kIncludedListWidth, kBoxHeight));
  cmdRemoveSubfolder = Button(&window, "cmdRemoveSubfolder", texts::kRemoveCaption, kRemoveLeft,
                              selectRow, kRemoveWidth);
  lblFreeSpace = Label(&window, "lblFreeSpace", "", kHalf, selectRow + kFolderLineOffset, lineWidth,
                       kLineHeight);
  lblNumSubfolders = Label(&window, "lblNumSubfolders", "", kRight, createRow + kFolderLineOffset,
                           kHalf - kSubfolderLineGap - kRight, kLineHeight);
  lblTargetFolderIsEmpty = Label(&window, "lblTargetFolderIsEmpty", "", kHalf,
                                 createRow + kFolderLineOffset, lineWidth, kLineHeight);
  lblIntro = Label(&window, "lblIntro", "", kRight, selectRow, kRightWidth, kIntroHeight);
  chkIncludeSubfolders = CheckBox(&window, "chkIncludeSubfolders",
                                  texts::IncludeSubfoldersOf(33).c_str(), kIncludeSubfoldersTop);
  chkExcludeFilesInSourceFolder = CheckBox(&window, "chkExcludeFilesInSourceFolder",
                                           texts::kExcludeFilesCaption, kExcludeFilesTop);
}

std::string FolderControls::Source() const {
  return Folder(kSourceIndex);
}

std::string FolderControls::Target() const {
  return Folder(kTargetIndex);
}

std::string FolderControls::Folder(int index) const {
  return PathOf(txbDirectory[index]);
}

void FolderControls::SetFolder(int index, const std::string& path) {
  SetPath(txbDirectory[index], path);
}

std::vector<std::string> FolderControls::IncludedFolders() const {
  std::vector<std::string> names;
  for (int i = 0; i < cboIncludedFolders->count(); ++i)
    names.push_back(PathItem(cboIncludedFolders, i));
  return names;
}

}  // namespace gui
