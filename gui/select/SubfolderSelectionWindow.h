// SPDX-License-Identifier: GPL-3.0-or-later
// The window that picks the included subfolders: it reads every immediate
// subfolder of the source, shows a check box for each with its counts and size,
// ticks the ones already included and hands back the ticked names on Accept.
//
// The main window's part, in order:
//   SubfolderSelectionWindow selection({fs, events, prompts}, this);
//   selection.Place(left, top, width, height);           // twips, on the screen
//   request.includedFolders = gui::FolderNamesText(the included list's items);
//   const SubfolderSelectionResult result = selection.Select(request);   // modal
//   if (result.accepted) the included list := gui::FolderNamesOf(result.chosenFolders);
#pragma once

#include <QDialog>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "gui/select/SelectionControls.h"
#include "gui/select/SubfolderChoices.h"
#include "platform/EventLoop.h"
#include "platform/FileSystem.h"
#include "platform/Prompts.h"

class QCheckBox;
class QTimer;

namespace gui {

class SubfolderList;

// What the window asks through.
struct SelectionServices {
  platform::FileSystem& fs;
  platform::EventLoop& events;  // the reading yields here after each subfolder
  platform::Prompts& prompts;
};

struct SubfolderSelectionRequest {
  std::string caption = gui::kIncludedSubfoldersCaption;  // the window's caption
  std::string sourceFolder;                               // whose immediate subfolders are listed
  std::string targetFolder;                               // never ticked
  int maxCheckboxes = 11;       // boxes shown at once; a scroll bar shows the rest
  std::string includedFolders;  // names ticked in advance, each followed by CR LF
};

struct SubfolderSelectionResult {
  bool accepted = false;      // true only when the window was left with "Accept"
  std::string chosenFolders;  // the ticked names in the window's order, each + CR LF
};

class SubfolderSelectionWindow final : public QDialog {
  Q_OBJECT

 public:
  SubfolderSelectionWindow(const SelectionServices& services, QWidget* parent);
  ~SubfolderSelectionWindow() override;

  // The window's place and size in twips; the height follows the boxes once read.
  void Place(int left, int top, int width, int height);
  // Shows the window modally, reads the disk and returns once it has been left.
  SubfolderSelectionResult Select(const SubfolderSelectionRequest& request);
  // The same without waiting: the reading starts when the event loop next runs,
  // and Result() tells the outcome once the window is hidden.
  void Open(const SubfolderSelectionRequest& request);
  const SubfolderSelectionResult& Result() const { return result_; }

  // The controls, and one box per visible entry, made after reading.
  const SelectionControls& Controls() const { return *c_; }
  const std::vector<QCheckBox*>& chkSubfolder() const;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;  // the close box
  void resizeEvent(QResizeEvent* event) override;
  void reject() override;  // Escape: as "Cancel"
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ConnectEvents();
  // Reads the disk and fills the boxes; runs each time the window is shown.
  void Form_Activate();
  void ShowEntries();
  void chkSubfolder_Click(int box);
  void cmdSelectDeselectAllSubfolders_Click(int index);  // 1 "Select all", 0 "Deselect all"
  void vsbScrollBar_Change();
  void cmdAccept_Click();
  void cmdCancel_Click();  // also ends a reading in progress
  void UpdateSelectionCaption();
  void Leave(bool accepted);

  SelectionServices services_;
  std::unique_ptr<SelectionControls> c_;
  std::unique_ptr<SubfolderList> list_;
  QTimer* activation_ = nullptr;  // runs Form_Activate once the shown window is on the screen
  SubfolderSelectionRequest request_;
  SubfolderSelectionResult result_;
  bool blnBusy = true;  // from the window's showing until the disk has been read
  bool blnCancelled = false;
};

}  // namespace gui
