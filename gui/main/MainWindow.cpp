// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's assembly: its parts made in the order their controls take
// when tabbing, the links between them, the load event with the unattended run
// that may follow it, the refresh every second, and the ways the program ends.
#include "gui/main/MainWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <algorithm>

#include "common/Messages.h"
#include "common/PreviousRunRecord.h"
#include "common/VersionText.h"
#include "gui/Texts.h"
#include "gui/main/FolderLinks.h"
#include "gui/main/FolderPanel.h"
#include "gui/main/InformationPanel.h"
#include "gui/main/MainWindowDesign.h"
#include "gui/main/MainWindowMnemonics.h"
#include "gui/main/OperationRunner.h"
#include "gui/main/OptionsPanel.h"
#include "gui/main/OverdueBackupLine.h"
#include "gui/main/RunLinks.h"
#include "gui/main/SetupFiles.h"
#include "gui/main/ShutdownCountdown.h"
#include "gui/main/WindowSetup.h"
#include "gui/widgets/ButtonRelease.h"
#include "gui/widgets/FocusFollowsMouse.h"
#include "gui/widgets/FormRoutines.h"
#include "gui/widgets/ProgramIcon.h"
#include "gui/widgets/ScreenFit.h"
#include "gui/widgets/ScrollingSurface.h"
#include "platform/qt/DriveRoot.h"
#include "platform/qt/Twips.h"
#include "platform/qt/WidgetText.h"

namespace gui {

using namespace design;

namespace {

// How long the notice after an unattended run offers to cancel the shutdown.
constexpr std::uint16_t kShutdownNoticeMilliseconds = 60000;

}  // namespace

MainWindow::MainWindow(const Services& services, QWidget* parent)
    : QWidget(parent),
      services_(services),
      parts_{.window = *this, .services = services_},
      releases_(new ButtonRelease(this)),
      focus_(new FocusFollowsMouse(this)),
      setup_(std::make_unique<WindowSetup>(parts_)),
      folderLinks_(std::make_unique<FolderLinks>(parts_, *setup_)),
      runLinks_(std::make_unique<RunLinks>(parts_, *setup_, [this] { cmdQuit_MouseUp(); })),
      refreshTimer(Named(new QTimer(this), "refreshTimer")) {
  QGroupBox& menu = *Frame(this, "fraMenu", kMenuLeft, kMenuTop, kMenuWidth, kMenuHeight);
  parts_.fraMenu = &menu;
  // The information's labels lie under the folders' check boxes: made first.
  parts_.information = new InformationPanel(*this, menu, services_, *releases_, *focus_);
  parts_.folders = new FolderPanel(*this, menu, *folderLinks_, services_, *releases_, *focus_);
  parts_.operations = new OperationRunner(*this, menu, *runLinks_, services_, *releases_, *focus_);
  parts_.options = new OptionsPanel(*this, *setup_, services_, *focus_);
  parts_.setupFiles = new SetupFiles(*this, menu, *setup_, services_, *releases_, *focus_);
  shutdown_ = new ShutdownCountdown(*this, services_);
  parts_.cmdQuit = MenuButton(&menu, "cmdQuit", texts::kQuitCaption, kQuitTop);
  MakeOverdueBackupLine(*this);
  resize(platform::TwipsToPixels(kWindowWidth), platform::TwipsToPixels(kMenuTop + kMenuHeight));
  PutOnScrollingSurface(*this, QSize(platform::TwipsToPixels(kWindowWidth),
                                     platform::TwipsToPixels(kMenuTop + kMenuHeight + kBelowMenu)));
  // The program's other windows lie over this one and take its icon.
  setWindowIcon(ProgramIcon());
  PutMenuFirstInTabOrder();
  AssignMainWindowMnemonics(*this);
  ConnectEvents();
}

MainWindow::~MainWindow() {
  // The parts go before the controls they work on, so that no event of a
  // control being destroyed reaches a part.
  delete shutdown_;
  delete parts_.setupFiles;
  delete parts_.options;
  delete parts_.operations;
  delete parts_.folders;
  delete parts_.information;
  delete focus_;
  delete releases_;
}

void MainWindow::PutMenuFirstInTabOrder() {
  QList<QPushButton*> buttons =
      parts_.fraMenu->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly);
  std::sort(buttons.begin(), buttons.end(),
            [](const QWidget* a, const QWidget* b) { return a->y() < b->y(); });
  for (qsizetype i = 1; i < buttons.size(); ++i) QWidget::setTabOrder(buttons[i - 1], buttons[i]);
}

void MainWindow::ConnectEvents() {
  focus_->Add(parts_.cmdQuit);
  // Quit must also work during a run.
  releases_->Attach(parts_.cmdQuit, [this] { cmdQuit_Released(); });
  // A grey check box (set by a setup file) becomes an ordinary one once clicked.
  for (QCheckBox* box : findChildren<QCheckBox*>())
    connect(box, &QCheckBox::clicked, box, [box] { box->setTristate(false); });
  connect(refreshTimer, &QTimer::timeout, this, &MainWindow::RefreshEverySecond);
}

setup::Setup MainWindow::ReadSetup() const {
  return setup_->ReadSetup();
}

void MainWindow::WriteSetup(const setup::Setup& setup) {
  setup_->WriteSetup(setup);
}

void MainWindow::Form_Load() {
  SetFontName(this, "Arial");
  InitialiseMainWindow();
  ArrangeMainWindow();
  PlaceWindow();

  parts_.operations->StartDisabled();
  parts_.folders->StartDisabled();
  SetBackColors(this, kBackColour);
  parts_.information->HidePublisher();
  show();
  setWindowTitle(
      WidgetText(services_.texts.GetText(msg::kProgramName) + " " + common::ProgramVersionText()));

  parts_.information->ShowPreviousRun(common::RecordThisRun(
      services_.records, services_.clock, services_.texts.GetText(msg::kRecordKeyPath),
      services_.texts.GetText(msg::kPreviousRunValueName)));
  setup_->FocusNextStep();
  refreshTimer->start(1000);

  // Keeps Quit from storing the setup again within the next 11 ticks; the
  // snapshot for "Restore setup" is the setup loaded.
  setup_->LoadSetupFromLastRun();
  setup_->RememberSetup();
  parts_.folders->RefreshTargetEmptyLabel();
  ShowOverdueBackup(*findChild<QLabel*>("lblOverdueBackup"), services_, ReadSetup().targetFolder);
  parts_.startupCompleted = true;
}

void MainWindow::StartUnattendedRun(bool shutdownAfter) {
  QTimer::singleShot(0, this, [this, shutdownAfter] { RunUnattended(shutdownAfter); });
}

void MainWindow::RunUnattended(bool shutdownAfter) {
  if (ending_) return;
  show();
  parts_.operations->SetScheduledTask(true);
  parts_.options->TickSaveSetupOnQuit();
  parts_.operations->cmdBackupModifiedFiles_MouseUp();
  parts_.operations->SetScheduledTask(false);
  // Quit or the close box during the back-up ended the program: no shutdown.
  if (shutdownAfter && !ending_) shutdown_->ShutDownComputer(kShutdownNoticeMilliseconds);
}

void MainWindow::InitialiseMainWindow() {
  parts_.folders->Initialise();
  platform::SetCurrentDirectoryToDriveRoot();
  parts_.information->Initialise();
  parts_.setupFiles->Initialise();
  parts_.options->FillModifiedSinceList();
  setup_->ClearSetup();
}

void MainWindow::ArrangeMainWindow() {
  const int width = twips::Width(this);
  parts_.folders->ArrangeIntroduction(width);
  parts_.information->Arrange(width);
}

void MainWindow::PlaceWindow() {
  parts_.information->HidePreviousRun();
  const int height = platform::TwipsToPixels(twips::Top(parts_.fraMenu) +
                                             twips::Height(parts_.fraMenu) + kBelowMenu);
  const QRect screen = AvailableArea(*this);
  QRect wanted((screen.width() - width()) / 2, platform::TwipsToPixels(kWindowTop), width(),
               height);
  // A window too low for the screen scrolls: it is widened by the scroll bar,
  // where there is room, so that it need not scroll sideways too.
  if (FitWithin(wanted, screen, FrameMargins(*this)).height() < height)
    wanted.setWidth(width() + style()->pixelMetric(QStyle::PM_ScrollBarExtent));
  PlaceOnScreen(*this, wanted);
}

void MainWindow::RefreshEverySecond() {
  parts_.setupFiles->Tick();
  parts_.options->RefreshSkipListClearButton();
  parts_.operations->RefreshReportScreenButton();
  services_.events.ProcessEvents();
}

void MainWindow::cmdQuit_Released() {
  if (!parts_.operations->OperationRunning()) {
    cmdQuit_MouseUp();
    return;
  }
  // The walk is on the call stack below this handler: stop it, and quit once
  // RunOperation has returned.
  parts_.operations->StopForQuit();
}

void MainWindow::cmdQuit_MouseUp() {
  if (releases_->Ignoring()) return;
  if (parts_.options->SaveSetupOnQuit() && !parts_.setupFiles->SetupJustStored()) {
    parts_.setupFiles->HideFileBox();
    parts_.setupFiles->SaveLastRunSetup(true);
  }
  EndProgram();
}

void MainWindow::EndProgram() {
  ending_ = true;
  QApplication::closeAllWindows();
  QCoreApplication::quit();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // The close box ends the program and saves nothing. A run under way is on the
  // call stack below this event: stop it, so that the event loop can end once
  // the walk has returned instead of copying on unseen.
  event->accept();
  ending_ = true;
  if (parts_.operations->OperationRunning()) parts_.operations->StopForEnding();
  // Gone before quit() closes the other windows, so that a window open over it
  // (the selection window) knows that the program is ending and asks nothing.
  hide();
  QCoreApplication::quit();
}

}  // namespace gui
