// The main window: every setup field, folder action and operation is reached
// from it, and most of the program's state lives in its public members.
//
// Methods are defined in files by concern; each section below names its file.
// A later concern adds its own section and its own file (for example
// gui/main/MainWindowFolderChoice.cpp) and attaches its button handlers in
// ConnectEvents (gui/main/MainWindow.cpp).
#pragma once

#include <QColor>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/RunState.h"
#include "gui/main/Services.h"
#include "gui/report/ReportHost.h"
#include "setup/Setup.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace gui {

class ButtonRelease;
class ConfirmOperationDialog;
class FocusFollowsMouse;
class PopUpNotice;
class ReportWindow;

class MainWindow : public QWidget {
  Q_OBJECT

 public:
  explicit MainWindow(const Services& services, QWidget* parent = nullptr);

  const Services& services() const { return services_; }
  std::string GetText(int number) const { return services_.texts.GetText(number); }

  // --- Start-up and quitting (gui/main/MainWindowStartup.cpp) ---------------------------
  // The load event: everything from the fixed texts to blnStartupCompleted. The
  // catalogue is loaded before the window is made (app/ProgramText.h).
  void Form_Load(const std::string& commandLine);
  void Clock_Timer();
  // Ignores button releases for the next second (after a file dialog closes).
  void StartIgnoringMouseUp();
  // Whether Quit is to write the last-run setup first.
  bool SetupToBeSavedOnQuit() const;
  void cmdQuit_MouseUp();
  // Ends the program at once: every window closed, no further events.
  void EndProgram();

  // --- Arrangement (gui/main/MainWindow.cpp) --------------------------------------------
  void InitialiseMainWindow();
  void ArrangeMainWindow();
  void PlaceWindow();  // top, centred left, height from the menu frame
  void ShowLowerArea();

  // --- Focus and hints (gui/main/MainWindowFocus.cpp) -----------------------------------
  void FocusNextStep();
  void txbDirectory_MouseUp(int index);  // how to specify a folder

  // --- Setup fields (gui/main/MainWindowSetupFields.cpp) ------------------------------
  Setup ReadSetup() const;
  void WriteSetup(const Setup& setup);
  void ClearSetup();
  void RememberSetup();  // fills setupSnapshot
  void FillModifiedSinceList();
  void txbFileExtension_LostFocus();
  void txbExcludedFilepaths_LostFocus();
  void chkSuppressDetailedReports_Click();
  void cboModifiedSince_Click();
  void cboIncludedFolders_Click();

  // --- Folder choice and displays (gui/main/MainWindowFolderChoice.cpp,
  //     gui/main/MainWindowDisplays.cpp) ---------------------------------------------
  // The folder buttons' release: browse, check, apply, then offer the other folder.
  void cmdSpecifyDirectory_MouseUp(int index);
  // The target rules; false (after telling the user) when path may not be the target.
  bool ValidateTarget(const std::string& path);
  void RefreshSourceFolderDisplay();
  // With the flag, a target that cannot be read leads to AskToClearMissingTarget.
  void RefreshTargetFolderDisplay(bool blnMessageIfTargetFolderPathNotFound = false);
  void CheckTargetFolderState(bool blnMessageIfTargetFolderPathNotFound);
  void DisplayTargetFreeSpace();
  void AskToClearMissingTarget(const std::string& errorText);
  bool RefreshTargetEmptyLabel();  // true when the target is empty (or not set)
  void chkIncludeSubfolders_Click();

  // --- Setup files (gui/main/MainWindowSetupFiles.cpp) --------------------------------
  // Writes the setup in the controls to path; on failure the file is as it was.
  bool SaveSetupFile(const std::string& path, bool showNotice);
  // 0 when the whole file was read, 62 when it ended early, else the error number.
  std::int16_t LoadOperationFile(const std::string& strOperationFilePath);
  void LoadSetupFromLastRun();
  // qmb.usr in the program's subfolder of the per-user data folder, or "".
  std::string LastRunSetupFilePath();

  // --- Pop-up notices (gui/widgets/PopUpNotice.h) -----------------------------------------
  // The one pop-up window, made on first use and afterwards only hidden.
  PopUpNotice& PopUpWindow();

  // --- Operations (gui/main/MainWindowOperations.cpp) -----------------------------------
  // The four operation buttons act on release; cmdBackupModifiedFiles_MouseUp is
  // also the unattended run's entry.
  void cmdListSubFolders_MouseUp();
  void cmdCheckBackupState_MouseUp();
  void cmdBackupAllFiles_MouseUp();
  void cmdBackupModifiedFiles_MouseUp();
  void cmdReportScreen_MouseUp();  // "Display report screen"
  void ShowFolderNotSpecified(const std::string& title);
  // Runs run.intOperation from its checks to its summary; one run at a time.
  void RunOperation();
  bool ConfirmOperation();  // the modal confirm dialog; true on Yes
  bool OperationRunning() const { return operationRunning_; }
  // The report window, loaded at its first use and kept.
  ReportWindow& ReportScreen();
  // The Clock's rule: enabled exactly when the report holds text (not during a run).
  void RefreshReportScreenButton();
  // Operation code, run flags, skip list and statistics of the run under way.
  engine::RunState run;

  // --- Start-up state -----------------------------------------------------------
  bool blnStartupCompleted = false;
  bool blnScheduledTask = false;  // true only while the unattended back-up runs
  std::string strCommandLine;     // the whole command line, never parsed
  std::string strProgramTextFile;
  std::string strLastRunSetupFile;
  std::string strProgramName;  // message 1
  std::string strVersion;      // "1.06" for version 1.0
  bool blnSetupJustStored = false;
  std::int16_t intTicksSinceSetupStored = 0;
  // Index 0 empty, then the names a recycle bin has as the first folder below a
  // drive root; filled at start-up.
  std::array<std::string, 4> strRecycleBinNames{};

  // --- Working constants --------------------------------------------------------
  static constexpr std::int16_t intMaxSizeForSmallReportWindow = 500;
  static constexpr std::int32_t lngMaxSizeTextboxContents = 61440;
  static constexpr std::int16_t intMaxLenWithoutToolTip = 70;
  // The operation codes, the walk's constants and the skip list of the operation
  // under way belong to the run state (engine/RunState.h, member `run`).
  static inline const QColor kBackColour{224, 247, 228};

  // --- Setup state --------------------------------------------------------------
  std::int16_t intNumIncludedFolders = 0;  // always the number of cboIncludedFolders' items
  std::int16_t intSavedPauseAfterFirstCopy = 0;
  Setup setupSnapshot;  // for "Restore setup"

  // --- Controls: the menu frame -------------------------------------------------
  QGroupBox* fraMenu = nullptr;
  std::array<QPushButton*, 2> cmdSpecifyDirectory{};  // 0 source, 1 target
  QPushButton* cmdSelectSubfolders = nullptr;
  QPushButton* cmdCreateSubFolder = nullptr;
  QPushButton* cmdListSubFolders = nullptr;
  QPushButton* cmdCheckBackupState = nullptr;
  QPushButton* cmdBackupAllFiles = nullptr;
  QPushButton* cmdBackupModifiedFiles = nullptr;
  QPushButton* cmdReportScreen = nullptr;
  QPushButton* cmdSetup = nullptr;
  QPushButton* cmdHelp = nullptr;
  QPushButton* cmdQuit = nullptr;

  // --- Controls: the setup menu's frames (hidden until "Setup") ------------------
  QGroupBox* fraSetup = nullptr;
  QPushButton* cmdLoadSetup = nullptr;
  QPushButton* cmdSaveSetup = nullptr;
  QPushButton* cmdClearSetup = nullptr;
  QPushButton* cmdRestoreSetup = nullptr;
  QPushButton* cmdKeepSetup = nullptr;
  QGroupBox* fraSaveSetup = nullptr;
  QPushButton* cmdSaveSetupForNextRun = nullptr;
  QPushButton* cmdSaveSetupAsOperationFile = nullptr;
  QPushButton* cmdSaveSetupInBothWays = nullptr;
  QPushButton* cmdDontSaveSetup = nullptr;

  // --- Controls: folders --------------------------------------------------------
  std::array<QLineEdit*, 2> txbDirectory{};      // read-only; PathOf/SetPath keep the bytes
  std::array<QPushButton*, 3> cmdClearFolder{};  // source, target, skip list
  QComboBox* cboIncludedFolders = nullptr;       // AddPathItem/PathItem keep the bytes
  QPushButton* cmdRemoveSubfolder = nullptr;
  QLabel* lblNumSubfolders = nullptr;
  QLabel* lblFreeSpace = nullptr;
  QLabel* lblTargetFolderIsEmpty = nullptr;

  // --- Controls: options --------------------------------------------------------
  QCheckBox* chkIncludeSubfolders = nullptr;
  QCheckBox* chkExcludeFilesInSourceFolder = nullptr;
  QLabel* lblBackupOnlyExtension = nullptr;
  QLineEdit* txbFileExtension = nullptr;
  QLabel* lblSkipFilepaths = nullptr;
  QLineEdit* txbExcludedFilepaths = nullptr;
  QComboBox* cboModifiedSince = nullptr;  // item data: the largest age in days, -1 any
  QCheckBox* chkPauseAfterFirstCopy = nullptr;
  QCheckBox* chkSuppressDetailedReports = nullptr;
  QCheckBox* chkSaveSetupOnQuit = nullptr;

  // --- Controls: information and the lower area ---------------------------------
  QLabel* lblIntro = nullptr;
  QLabel* lblPreviousRun = nullptr;
  std::array<QLabel*, 1> lblWarningReFilesInUse{};
  QLineEdit* txbSetupFile = nullptr;  // read-only; PathOf/SetPath
  QGroupBox* fraCopyright = nullptr;
  QLabel* lblCopyrightNotice = nullptr;
  QLabel* lblPub_URL = nullptr;
  QLabel* lblPublisher = nullptr;

  // --- Timers -------------------------------------------------------------------
  QTimer* Clock = nullptr;  // every 1000 ms once started

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateControls();  // design-time controls and positions (gui/main/MainWindowControls.cpp)
  void ConnectEvents();
  void ShowPreviousRun();
  void OnRelease(QAbstractButton* button, void (MainWindow::*handler)());
  void ConnectOperations();  // gui/main/MainWindowOperations.cpp
  void cmdQuit_Released();   // Quit during a run stops the run and quits after it
  void StopRunForEnding();   // the program is ending: stop the walk, ask nothing more

  std::unique_ptr<ReportHost> reportHost_;
  ReportWindow* report_ = nullptr;  // owned as a child window
  ConfirmOperationDialog* confirm_ = nullptr;
  bool operationRunning_ = false;
  bool quitWhenRunEnds_ = false;
  bool endingDuringRun_ = false;  // Quit or the close box came while a run was going

  Services services_;
  ButtonRelease* releases_ = nullptr;
  // True only while the follow-up question runs the other folder button's
  // handler, so that the nested run does not ask again.
  bool blnAskingForOtherFolder = false;
  PopUpNotice* popUp_ = nullptr;
  // The folder buttons and the include-all-subfolders box (gui/main/MainWindowFolderChoice.cpp).
  void ConnectFolderEvents();
  bool MayBecomeFolder(int index, const std::string& path);  // the refusals, in order
  void ApplyChosenFolder(int index, const std::string& path);
  void OfferTheOtherFolder(int index);
  // Parts of the source display (gui/main/MainWindowDisplays.cpp).
  void ShowNoSource();
  void ShowSourceWithoutSubfolders(long subfolders, int errorNumber);
  void ShowIncludeSubfoldersBox(const std::string& source, int included);
};

}  // namespace gui
