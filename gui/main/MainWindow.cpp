#include "gui/main/MainWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <algorithm>

#include "common/Messages.h"
#include "gui/widgets/ButtonRelease.h"
#include "gui/widgets/FocusFollowsMouse.h"
#include "gui/widgets/FormRoutines.h"
#include "platform/qt/DriveRoot.h"
#include "platform/qt/Twips.h"
#include "platform/qt/WidgetText.h"

namespace gui {

namespace {

using platform::TwipsToPixels;

constexpr const char* kWarningReFilesInUse =
    "Some applications and system programs restrict access "
    "to files they are using. "
    "If possible, close any program which is using a file to be backed up "
    "before performing a backup operation.";

using twips::Height;
using twips::Left;
using twips::Top;
using twips::Width;

void SetTwipsGeometry(QWidget* w, int left, int top, int width, int height) {
  w->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width),
                 TwipsToPixels(height));
}

// Focus changes that leave the text box itself: not a menu or another window
// (such as the message box the box's own check shows) taking it for a while.
bool LeavesTheBox(const QEvent* event) {
  const auto reason = static_cast<const QFocusEvent*>(event)->reason();
  return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}

}  // namespace

MainWindow::MainWindow(const Services& services, QWidget* parent)
    : QWidget(parent), services_(services), releases_(new ButtonRelease(this)) {
  CreateControls();
  ConnectEvents();
}

void MainWindow::OnRelease(QAbstractButton* button, void (MainWindow::*handler)()) {
  releases_->Attach(button, [this, handler] { (this->*handler)(); });
}

void MainWindow::ConnectEvents() {
  // Buttons act on the release of a mouse button; each concern attaches its own.
  ConnectOperations();  // the operation buttons, and Quit, which must also work during a run

  auto* focusFollowers = new FocusFollowsMouse(this);
  for (QAbstractButton* button : {cmdSpecifyDirectory[0],
                                  cmdSpecifyDirectory[1],
                                  cmdCreateSubFolder,
                                  cmdSelectSubfolders,
                                  cmdListSubFolders,
                                  cmdCheckBackupState,
                                  cmdBackupAllFiles,
                                  cmdBackupModifiedFiles,
                                  cmdSetup,
                                  cmdHelp,
                                  cmdQuit,
                                  cmdLoadSetup,
                                  cmdSaveSetup,
                                  cmdClearSetup,
                                  cmdRestoreSetup,
                                  cmdKeepSetup,
                                  cmdSaveSetupForNextRun,
                                  cmdSaveSetupAsOperationFile,
                                  cmdSaveSetupInBothWays,
                                  cmdDontSaveSetup,
                                  cmdRemoveSubfolder,
                                  cmdClearFolder[0],
                                  cmdClearFolder[1],
                                  cmdClearFolder[2]})
    focusFollowers->Add(button);
  for (QLineEdit* box : txbDirectory) box->installEventFilter(this);
  txbFileExtension->installEventFilter(this);
  txbExcludedFilepaths->installEventFilter(this);

  // A grey check box (set by a setup file) becomes an ordinary one once clicked.
  for (QCheckBox* box : findChildren<QCheckBox*>())
    connect(box, &QCheckBox::clicked, box, [box] { box->setTristate(false); });
  connect(chkSuppressDetailedReports, &QCheckBox::stateChanged, this,
          &MainWindow::chkSuppressDetailedReports_Click);
  connect(cboModifiedSince, &QComboBox::activated, this, &MainWindow::cboModifiedSince_Click);
  connect(cboIncludedFolders, &QComboBox::activated, this, &MainWindow::cboIncludedFolders_Click);

  connect(Clock, &QTimer::timeout, this, &MainWindow::Clock_Timer);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::MouseButtonRelease) {
    for (int i = 0; i < 2; ++i)
      if (watched == txbDirectory[i]) txbDirectory_MouseUp(i);
  } else if (type == QEvent::FocusOut && LeavesTheBox(event)) {
    if (watched == txbFileExtension) txbFileExtension_LostFocus();
    if (watched == txbExcludedFilepaths) txbExcludedFilepaths_LostFocus();
  }
  return QWidget::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // The close box ends the program and saves nothing. A run under way is on the
  // call stack below this event: stop it, so that the event loop can end once
  // the walk has returned instead of copying on unseen.
  event->accept();
  if (OperationRunning()) StopRunForEnding();
  QCoreApplication::quit();
}

void MainWindow::InitialiseMainWindow() {
  txbFileExtension->clear();
  txbExcludedFilepaths->clear();
  lblNumSubfolders->clear();
  lblTargetFolderIsEmpty->clear();
  lblFreeSpace->clear();
  run.strExcludedFilepaths.clear();
  run.intNumExcludedFilepaths = 0;

  lblIntro->setText(WidgetText(GetText(msg::kIntroduction)));
  lblIntro->hide();
  chkIncludeSubfolders->hide();
  platform::SetCurrentDirectoryToDriveRoot();

  lblWarningReFilesInUse[0]->setText(QString::fromUtf8(kWarningReFilesInUse));
  lblWarningReFilesInUse[0]->hide();
  txbSetupFile->clear();
  txbSetupFile->hide();

  lblCopyrightNotice->setText(QStringLiteral("Copyright © the Quillmere developers"));
  lblPub_URL->setText(WidgetText(GetText(msg::kWebAddress)));
  lblPublisher->setText(QStringLiteral("The Quillmere project"));

  FillModifiedSinceList();
  ClearSetup();
}

void MainWindow::ArrangeMainWindow() {
  const int width = Width(this);
  const int introLeft = Left(txbDirectory[0]);
  SetTwipsGeometry(lblIntro, introLeft, Top(fraMenu) + Top(cmdSelectSubfolders),
                   width - 300 - introLeft, 1000);
  QLabel* warning = lblWarningReFilesInUse[0];
  const int warningLeft = Left(cboModifiedSince);
  SetTwipsGeometry(warning, warningLeft, Top(cmdReportScreen) + 100, width - 200 - warningLeft,
                   Height(warning));
  fraCopyright->move(TwipsToPixels(Left(chkSaveSetupOnQuit) + Width(chkSaveSetupOnQuit) - 200),
                     TwipsToPixels(Top(txbSetupFile) + 500));
  lblPreviousRun->move(TwipsToPixels(Left(chkExcludeFilesInSourceFolder)),
                       TwipsToPixels(Top(chkIncludeSubfolders) + 60));
  // The previous-run line shares its place with the include-all-subfolders box,
  // which must stay in front of it whenever it is shown.
  lblPreviousRun->stackUnder(chkIncludeSubfolders);
}

void MainWindow::PlaceWindow() {
  lblPreviousRun->hide();
  resize(width(), TwipsToPixels(Top(fraMenu) + Height(fraMenu) + 900));
  const QScreen* screen = QGuiApplication::primaryScreen();
  const int screenWidth = screen != nullptr ? screen->geometry().width() : width();
  move((screenWidth - width()) / 2, TwipsToPixels(300));
}

void MainWindow::ShowLowerArea() {
  const bool menuEnabled = fraMenu->isEnabledTo(this);
  txbSetupFile->setVisible(menuEnabled && !txbSetupFile->text().isEmpty());
  fraCopyright->setVisible(menuEnabled);
  lblWarningReFilesInUse[0]->setVisible(menuEnabled);
}

}  // namespace gui
