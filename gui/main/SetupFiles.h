// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's setup files: the setup-file box, the last-run setup file
// with its just-stored flag, the snapshot for "Restore setup", the writing of a
// setup with its "Setup saved" notice; the setup menu (SetupMenus) acts on them.
#pragma once

#include <QObject>
#include <cstdint>
#include <memory>
#include <string>

#include "gui/main/Services.h"
#include "gui/main/SetupFilesHost.h"
#include "setup/Setup.h"

class QGroupBox;
class QWidget;

namespace gui {

class ButtonRelease;
class FocusFollowsMouse;
class PopUpNotice;
struct SetupControls;
class SetupMenus;

class SetupFiles final : public QObject {
  Q_OBJECT

 public:
  using Host = SetupFilesHost;

  SetupFiles(QWidget& window, QGroupBox& menu, Host& host, const Services& services,
             ButtonRelease& releases, FocusFollowsMouse& focus);
  ~SetupFiles() override;

  // Start-up: the box empty and hidden; where the last-run setup file lies.
  void Initialise();
  // qmb.usr in the program's subfolder of the per-user data folder, or "".
  const std::string& LastRunSetupFile() const { return lastRunSetupFile_; }

  // Whether the last-run setup file, which exists, can be loaded. One that
  // cannot be read or holds no setup (a binary file) is not: a message says
  // so, names the file and gives the reason.
  bool LastRunSetupLoadable();

  // Writes setup to path; on failure the file is as it was. The notice pops up
  // beside the Setup button.
  bool SaveSetupFile(const std::string& path, const setup::Setup& setup, bool showNotice);
  // The window's setup in the last-run setup file; false, after the message
  // that it was not saved, when it fails.
  bool SaveLastRunSetup(bool showNotice);

  // The last-run setup has just been loaded or saved: Quit does not save it
  // again within the next 11 ticks.
  void SetupStored();
  bool SetupJustStored() const { return setupJustStored_; }
  // Every second: the box's tool tip, and the count of ticks since storing.
  void Tick();

  void RememberSetup(const setup::Setup& setup) { snapshot_ = setup; }
  const setup::Setup& Snapshot() const { return snapshot_; }

  // The box is shown with the lower area, when it names a file.
  void ShowFileBox(bool lowerAreaShown);
  void HideFileBox();
  void ClearFileName();
  void ClearSetupFileName();  // emptied and hidden
  void HideSaveMenu();
  bool SaveFrameOpen() const;

  // The file the box names, "" when none.
  std::string FileName() const;
  // The box names the file just loaded or saved.
  void ShowFileName(const std::string& path);

 private:
  std::string GetText(int number) const { return services_.texts.GetText(number); }

  QWidget& window_;
  Host& host_;
  Services services_;
  std::unique_ptr<SetupControls> controls_;
  std::unique_ptr<SetupMenus> menus_;
  std::string lastRunSetupFile_;
  bool setupJustStored_ = false;
  std::int16_t ticksSinceSetupStored_ = 0;
  setup::Setup snapshot_;
  PopUpNotice* popUp_ = nullptr;  // made on first use, afterwards only hidden
};

}  // namespace gui
