// The controls of the main window's folder part, made on the design grid and
// shared by the classes that handle them: the source and target boxes with
// their buttons, the included-subfolder list, the two check boxes about the
// source, and the lines that describe the folders.
#pragma once

#include <array>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace gui {

// Index 0 is always the source, 1 the target.
inline constexpr int kSourceIndex = 0;
inline constexpr int kTargetIndex = 1;

struct FolderControls {
  FolderControls(QWidget& window, QGroupBox& menu);

  std::string Source() const;
  std::string Target() const;
  std::string Folder(int index) const;
  void SetFolder(int index, const std::string& path);  // the bytes kept
  std::vector<std::string> IncludedFolders() const;

  std::array<QPushButton*, 2> cmdSpecifyDirectory{};
  QPushButton* cmdSelectSubfolders;
  QPushButton* cmdCreateSubFolder;
  std::array<QLineEdit*, 2> txbDirectory{};      // read-only; PathOf/SetPath keep the bytes
  std::array<QPushButton*, 2> cmdClearFolder{};  // source, target
  QComboBox* cboIncludedFolders;                 // AddPathItem/PathItem keep the bytes
  QPushButton* cmdRemoveSubfolder;
  QLabel* lblFreeSpace;
  QLabel* lblNumSubfolders;
  QLabel* lblTargetFolderIsEmpty;
  QLabel* lblIntro;
  QCheckBox* chkIncludeSubfolders;
  QCheckBox* chkExcludeFilesInSourceFolder;
};

}  // namespace gui
