// The main window's folders: the source and target boxes with their buttons,
// the included-subfolder list, the two check boxes about the source's subfolders
// and files, and the lines that describe the source and the target.
#pragma once

#include <QObject>
#include <array>
#include <string>

#include "gui/main/ListOffer.h"
#include "gui/main/PartHost.h"
#include "gui/main/Services.h"
#include "setup/Setup.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace setup {
struct FolderRefusal;
}

namespace gui {

class ButtonRelease;
class FocusFollowsMouse;
class SubfolderSelectionWindow;

class FolderPanel final : public QObject {
  Q_OBJECT

 public:
  // What the panel asks of the window it is part of.
  class Host : public virtual PartHost {
   public:
    // The whole setup back to its defaults (a target unreadable at start-up).
    virtual void ClearSetup() = 0;
    virtual bool ReportShown() const = 0;
    virtual void RefreshReportScreenButton() = 0;
    virtual void ShowListOffer(const ListOffer& offer) = 0;
    // The skip list's label, and its Clear button while it holds text.
    virtual void ShowSkipList() = 0;
    // The setup no longer is the file's: the setup-file box is emptied.
    virtual void ClearSetupFileName() = 0;
  };

  FolderPanel(QWidget& window, QGroupBox& menu, Host& host, const Services& services,
              ButtonRelease& releases, FocusFollowsMouse& focus);

  // Start-up: empty lines, the introduction's text, the boxes of the source's
  // subfolders hidden; then the arrangement for a window `windowWidth` twips wide.
  void Initialise();
  void ArrangeIntroduction(int windowWidth);
  void StartDisabled();  // "Select included subfolders" waits for the first display

  // The setup's folder fields.
  void ReadInto(Setup& setup) const;
  void Write(const Setup& setup);
  void Clear();

  // Focus on the button of the first folder not yet chosen; false when both are.
  bool FocusMissingFolder();

  void RefreshSourceFolderDisplay();
  // With the flag, a target that cannot be read leads to the offer to forget it.
  void RefreshTargetFolderDisplay(bool askIfUnreadable = false);
  // The empty or not-empty line; true when the target is empty (or not set).
  bool RefreshTargetEmptyLabel();
  // The target's line says it is empty.
  bool TargetShownEmpty() const { return targetShownEmpty_; }
  // The target's lines go while an operation runs.
  void HideTargetLines();
  // The user agreed to drop a missing source.
  void ClearSource();
  // After a setup file is read: a folder the folder dialog would refuse, then
  // folders that are gone, are dropped; silently during start-up, else with the
  // dialog's message, a message or a question.
  void DropFoldersNotToUse();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::string Source() const;
  std::string Target() const;

  // Choosing a folder (gui/main/FolderChoice.cpp).
  void cmdSpecifyDirectory_MouseUp(int index);
  bool MayBecomeFolder(int index, const std::string& path);  // setup::RefusedChoice's answer
  bool ValidateTarget(const std::string& path);
  bool ShowRefusal(const setup::FolderRefusal& refusal);  // false after its message
  void ApplyChosenFolder(int index, const std::string& path);
  void OfferTheOtherFolder(int index);
  void txbDirectory_MouseUp(int index);  // how to specify a folder
  std::string Caption(int index) const;  // of a folder button
  void SetFolderToolTip(int index);      // the whole text when it is long
  void cmdClearFolder_Click(int index);  // source or target forgotten

  // The included list (gui/main/IncludedFolders.cpp).
  void cmdSelectSubfolders_MouseUp();
  SubfolderSelectionWindow& SelectionWindow();
  void PlaceSelectionWindow();
  void cmdRemoveSubfolder_Click();

  // A new subfolder of the target (gui/main/TargetSubfolder.cpp).
  void cmdCreateSubFolder_MouseUp();
  bool TargetMayTakeSubfolder(const std::string& caption);
  std::string AskSubfolderName(const std::string& caption);
  bool MakeSubfolder(const std::string& path, const std::string& caption);
  void OfferSubfolderAsTarget(const std::string& path, const std::string& caption);

  // Loading (gui/main/FolderPanel.cpp).
  void DropRefusedFolder();
  void DropMissingFolders();

  // The displays (gui/main/FolderDisplays.cpp).
  void ShowNoSource();
  void ShowSourceWithoutSubfolders(int errorNumber);  // 0: read, none there
  void ShowIncludeSubfoldersBox(const std::string& source, int included);
  void CheckTargetFolderState(bool askIfUnreadable);
  void DisplayTargetFreeSpace();
  void ShowTargetEmptyLine(const std::string& caption, bool empty);
  void AskToClearMissingTarget(const std::string& errorText);
  void chkIncludeSubfolders_Click();
  void cboIncludedFolders_Click();

  std::string GetText(int number) const { return services_.texts.GetText(number); }

  QWidget& window_;
  Host& host_;
  Services services_;
  ButtonRelease& releases_;
  // True only while the follow-up question runs the other folder button's
  // handler, so that the nested run does not ask again.
  bool askingForOtherFolder_ = false;
  bool targetShownEmpty_ = false;
  SubfolderSelectionWindow* selection_ = nullptr;  // made at its first use, then kept

  std::array<QPushButton*, 2> cmdSpecifyDirectory{};  // 0 source, 1 target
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
