// The report window's controls, its load and unload, and its layout rules.
#include "gui/report/ReportWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "common/Messages.h"
#include "gui/main/MainWindow.h"
#include "gui/widgets/FormRoutines.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/Twips.h"
#include "platform/qt/WidgetText.h"

namespace gui {

namespace {

using platform::TwipsRect;

const QColor kReportBackColour{255, 255, 192};

// A control's top within the main window, whether or not it sits in a frame.
int TopInWindow(const QWidget* control, const QWidget* window) {
  return platform::PixelsToTwips(control->mapTo(window, QPoint(0, 0)).y());
}

int ScreenWidth(const QWidget* window) {
  const QScreen* screen = window->screen();
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  return platform::PixelsToTwips(screen != nullptr ? screen->geometry().width() : 0);
}

void RestoreIfMinimised(QWidget* window) {
  if (window->isMinimized()) window->showNormal();
}

// Right-aligned with the text box.
void AlignRightWith(QWidget* control, const QWidget* box) {
  twips::SetLeft(control, twips::Left(box) + twips::Width(box) - twips::Width(control));
}

}  // namespace

ReportWindow::ReportWindow(MainWindow& main) : QWidget(&main, Qt::Window), main_(main) {
  CreateControls();
  ConnectEvents();
  LoadDesign();
  Form_Load();
}

void ReportWindow::CreateControls() {
  lblSourceDirpath = new QLabel(this);
  lblTargetDirpath = new QLabel(this);
  lblFileHeading = new QLabel(this);
  lblFileName = new QLabel(this);
  txbText = new QPlainTextEdit(this);
  // Read-only keeps the box and the report in step; selecting still works.
  txbText->setReadOnly(true);
  txbText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  txbText->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  txbText->setFont(platform::FontByName(txbText->font(), "Courier New"));
  QPalette white = txbText->palette();
  white.setColor(QPalette::Base, Qt::white);
  txbText->setPalette(white);
  lblBytesCopied = new QLabel(this);
  lblFreeSpace = new QLabel(this);
  lblFreeSpace->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  cmdCopyToClipboard = new QPushButton(this);
  cmdPauseContinue = new QPushButton(this);
  cmdCancelClose = new QPushButton(this);
  for (QPushButton* button : {cmdCopyToClipboard, cmdPauseContinue, cmdCancelClose})
    button->setAutoDefault(false);
  chkSuppressDisplayOfReport = new QCheckBox(this);
  labelFlush_ = new QTimer(this);
  labelFlush_->setSingleShot(true);
}

void ReportWindow::ConnectEvents() {
  connect(cmdPauseContinue, &QPushButton::clicked, this, [this] { cmdPauseContinue_Click(); });
  connect(cmdCancelClose, &QPushButton::clicked, this, &ReportWindow::cmdCancelClose_Click);
  connect(cmdCopyToClipboard, &QPushButton::clicked, this, &ReportWindow::cmdCopyToClipboard_Click);
  connect(chkSuppressDisplayOfReport, &QCheckBox::clicked, this,
          &ReportWindow::chkSuppressDisplayOfReport_Click);
  connect(labelFlush_, &QTimer::timeout, this, &ReportWindow::FlushLabels);
  txbText->viewport()->installEventFilter(this);
  // The layout step runs when the window is activated coming from the main
  // window, not on a return from a message box or from another program.
  connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focused) {
    if (focused != nullptr && focused == main_.windowHandle()) otherWindowWasActive_ = true;
  });
}

void ReportWindow::LoadDesign() {
  struct Place {
    QWidget* control;
    int left, top, width, height;
  };
  const Place places[] = {
      {lblSourceDirpath, 240, 120, 8100, 360},
      {lblTargetDirpath, 240, 450, 8100, 360},
      {lblFileHeading, 240, 780, 2500, 360},
      {lblFileName, 2400, 780, 5900, 360},
      {txbText, 210, 1200, 8100, 4305},
      {lblBytesCopied, 210, 5670, 5055, 225},
      {lblFreeSpace, 5460, 5670, 2850, 225},
      {cmdCopyToClipboard, 210, 5985, 3165, 330},
      {cmdPauseContinue, 3675, 5985, 1215, 330},
      {cmdCancelClose, 6360, 5985, 2000, 330},
      {chkSuppressDisplayOfReport, 2400, 6480, 2985, 330},
  };
  for (const Place& place : places) {
    place.control->setGeometry(TwipsRect(place.left, place.top, place.width, place.height));
    place.control->show();
  }
  resize(platform::TwipsToPixels(8700), platform::TwipsToPixels(7200));
  for (ShownLabel& label : labels_) label = ShownLabel{"", true};
  SetLabelText(engine::ReportLabel::lblSourceDirpath, "");
  SetLabelText(engine::ReportLabel::lblTargetDirpath, "");
  SetLabelText(engine::ReportLabel::lblFileHeading, "File now being copied: ");
  SetLabelText(engine::ReportLabel::lblFileName, "");
  SetReportText("");
  cmdCopyToClipboard->setText(QStringLiteral("Copy selected text to clipboard"));
  cmdPauseContinue->setText(QString::fromUtf8(kContinueCaption));
  cmdCancelClose->setText(QString::fromUtf8(kCancelCaption));
  chkSuppressDisplayOfReport->setText(QStringLiteral("Suppress display of report"));
}

void ReportWindow::Form_Load() {
  SetLabelText(engine::ReportLabel::lblFreeSpace, "");
  SetLabelText(engine::ReportLabel::lblBytesCopied, "");
  FlushLabels();
  SetFontName(this, "Arial");
  SetBackColors(this, kReportBackColour);
  intPauseInSeconds = 15;
  SetCheckValue(chkSuppressDisplayOfReport, 0);
}

void ReportWindow::Form_Unload() {
  EndPause();
  main_.run.blnStop = true;
  // The window goes with its text; the next use finds it as freshly loaded.
  blnReportBufferFull = false;
  LoadDesign();
  Form_Load();
}

void ReportWindow::closeEvent(QCloseEvent* event) {
  Form_Unload();
  event->accept();
}

bool ReportWindow::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && otherWindowWasActive_) Form_Activate();
  return QWidget::event(event);
}

bool ReportWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == txbText->viewport() && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
    txbText_MouseUp();
  return QWidget::eventFilter(watched, event);
}

void ReportWindow::ShowAndActivate() {
  show();
  raise();
  activateWindow();
  Form_Activate();
}

void ReportWindow::Form_Activate() {
  otherWindowWasActive_ = false;
  RestoreIfMinimised(this);
  const int left = twips::Left(&main_) - 2000;
  twips::SetLeft(this, left <= 0 ? 100 : left);
  const int width = twips::Width(&main_) + 4000;
  const int screenWidth = ScreenWidth(this);
  twips::SetWidth(this, width > screenWidth ? screenWidth - 100 : width);
  twips::SetWidth(txbText, twips::Width(this) - 2 * twips::Left(txbText) - 220);

  if (length_ <= MainWindow::intMaxSizeForSmallReportWindow) {
    const bool listing = main_.run.blnListFolders || ProgramText(main_.cmdListSubFolders->text()) ==
                                                         main_.GetText(msg::kListFilesInSource);
    if (listing) {
      ResizeForm(TopInWindow(main_.cmdListSubFolders, &main_) + 440, 4500);
    } else {
      ResizeForm(TopInWindow(main_.txbDirectory[1], &main_) + 720, 4500);
    }
  }
  AlignRightWith(cmdCancelClose, txbText);
  lblBytesCopied->hide();
  lblFreeSpace->hide();
  AlignRightWith(lblFreeSpace, txbText);
  SetReportButtons2();
  FocusIfPossible(cmdPauseContinue);
  chkSuppressDisplayOfReport->hide();
  twips::SetWidth(lblSourceDirpath, twips::Width(this) - 240);
  twips::SetWidth(lblTargetDirpath, twips::Width(this) - 240);
  twips::SetWidth(lblFileName, twips::Width(this) - 120 - twips::Left(lblFileName));
  Repaint();
}

void ReportWindow::ResizeForm(int intTop, int intHeight) {
  twips::SetTop(this, twips::Top(&main_) + intTop);
  twips::SetHeight(this, intHeight);
  twips::SetHeight(txbText, intHeight - twips::Top(txbText) - 1400);
  const int belowText = twips::Top(txbText) + twips::Height(txbText) + 100;
  twips::SetTop(lblBytesCopied, belowText);
  twips::SetTop(lblFreeSpace, belowText);
  twips::SetLeft(cmdPauseContinue, (twips::Width(this) - twips::Width(cmdPauseContinue)) / 2);
  twips::SetLeft(chkSuppressDisplayOfReport,
                 twips::Left(cmdPauseContinue) + twips::Width(cmdPauseContinue) + 100);
  twips::SetTop(chkSuppressDisplayOfReport, twips::Top(cmdPauseContinue));
}

void ReportWindow::SetReportButtons2() {
  const int row = twips::Top(lblBytesCopied) + twips::Height(lblBytesCopied) + 100;
  for (QWidget* button : {cmdCopyToClipboard, cmdPauseContinue, cmdCancelClose})
    twips::SetTop(button, row);
  twips::SetLeft(chkSuppressDisplayOfReport,
                 twips::Left(cmdPauseContinue) + twips::Width(cmdPauseContinue) + 100);
  twips::SetTop(chkSuppressDisplayOfReport, row);
}

void ReportWindow::SetReportButtons(bool blnCopyToClipboardVisible, bool blnPauseContinueVisible,
                                    const std::string& strPauseContinueCaption,
                                    bool blnCancelCloseVisible,
                                    const std::string& strCancelCloseCaption) {
  if (blnCopyToClipboardVisible) {
    cmdCopyToClipboard->setText(QStringLiteral("Copy to clipboard"));
    twips::SetWidth(cmdCopyToClipboard, 2000);
  }
  cmdCopyToClipboard->setVisible(blnCopyToClipboardVisible);

  if (blnPauseContinueVisible) {
    cmdPauseContinue->setText(WidgetText(strPauseContinueCaption));
    twips::SetLeft(cmdPauseContinue, (twips::Width(this) - twips::Width(cmdPauseContinue)) / 2);
  }
  cmdPauseContinue->setVisible(blnPauseContinueVisible);
  chkSuppressDisplayOfReport->setVisible(blnPauseContinueVisible &&
                                         strPauseContinueCaption == kContinueCaption &&
                                         IsBackupOperation());

  if (blnCancelCloseVisible) {
    cmdCancelClose->setText(WidgetText(strCancelCloseCaption));
    twips::SetWidth(cmdCancelClose, strCancelCloseCaption == kCancelCaption ? 2000 : 1000);
    AlignRightWith(cmdCancelClose, txbText);
  }
  cmdCancelClose->setVisible(blnCancelCloseVisible);

  SetReportButtons2();
  if (!cmdCopyToClipboard->isHidden()) cmdCopyToClipboard->setEnabled(length_ > 0);
  if (isVisible()) Repaint();
}

bool ReportWindow::IsBackupOperation() const {
  const engine::Operation operation = main_.run.intOperation;
  return operation == engine::Operation::BackupAllFiles ||
         operation == engine::Operation::BackupModifiedFiles;
}

}  // namespace gui
