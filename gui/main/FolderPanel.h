// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's folder part: its controls (FolderControls) and the classes
// that handle them: the folder choice, the displays, the included list and
// "Create subfolder"; here the setup's folder fields and the checks of a
// loaded setup's folders.
#pragma once

#include <QObject>
#include <memory>

#include "gui/main/FolderContext.h"
#include "gui/main/FolderPanelHost.h"
#include "gui/main/Services.h"
#include "setup/Setup.h"

class QGroupBox;
class QWidget;

namespace gui {

class ButtonRelease;
class FocusFollowsMouse;
class FolderChoice;
class IncludedFolders;
class TargetSubfolder;

class FolderPanel final : public QObject {
  Q_OBJECT

 public:
  using Host = FolderPanelHost;

  FolderPanel(QWidget& window, QGroupBox& menu, Host& host, const Services& services,
              ButtonRelease& releases, FocusFollowsMouse& focus);
  ~FolderPanel() override;

  // Start-up: empty lines, the introduction's text, the boxes of the source's
  // subfolders hidden; then the arrangement for a window `windowWidth` twips wide.
  void Initialise();
  void ArrangeIntroduction(int windowWidth);
  void StartDisabled();  // "Select included subfolders" waits for the first display

  // The setup's folder fields.
  void ReadInto(setup::Setup& setup) const;
  void Write(const setup::Setup& setup);
  void Clear();

  // Focus on the button of the first folder not yet chosen; false when both are.
  bool FocusMissingFolder();

  // The displays' refreshes, as the rest of the window asks for them.
  void RefreshSourceFolderDisplay();
  void RefreshTargetFolderDisplay(bool askIfUnreadable = false);
  bool RefreshTargetEmptyLabel();
  bool TargetShownEmpty() const;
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
  void DropRefusedFolder();
  void DropMissingFolders();

  Host& host_;
  Services services_;
  std::unique_ptr<FolderControls> controls_;
  std::unique_ptr<FolderDisplays> displays_;
  FolderContext context_;  // what the classes below work with
  std::unique_ptr<FolderChoice> choice_;
  std::unique_ptr<IncludedFolders> included_;
  std::unique_ptr<TargetSubfolder> subfolder_;
};

}  // namespace gui
