#include "gui/report/ConfirmOperationDialog.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/Messages.h"
#include "folders/FolderServices.h"
#include "gui/main/MainWindow.h"
#include "gui/widgets/FormRoutines.h"
#include "platform/qt/Twips.h"
#include "platform/qt/WidgetText.h"

namespace gui {

namespace {

using platform::TwipsRect;

const QColor kConfirmBackColour{128, 255, 255};
const QColor kNavy{0, 0, 128};
constexpr int kDialogWidth = 6500;
constexpr int kDialogHeight = 1500;

// A control's place within the main window, whether or not it sits in a frame.
int LeftInWindow(const QWidget* control, const QWidget* window) {
  return platform::PixelsToTwips(control->mapTo(window, QPoint(0, 0)).x());
}

long FilesInSourceFolder(MainWindow& main) {
  return folders::CountAllFiles(main.services().fs, PathOf(main.txbDirectory[0])).count;
}

}  // namespace

ConfirmOperationDialog::ConfirmOperationDialog(MainWindow& main) : QDialog(&main), main_(main) {
  setWindowTitle(QStringLiteral("Confirm operation"));
  setModal(true);
  lblDescr = new QLabel(this);
  lblDescr->setGeometry(TwipsRect(240, 105, 7110, 645));
  lblDescr->setWordWrap(true);
  lblDescr->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblPerformOperation = new QLabel(QStringLiteral("Back up these files?"), this);
  lblPerformOperation->setGeometry(TwipsRect(240, 840, 1995, 435));
  lblPerformOperation->setWordWrap(true);
  cmdYes = new QPushButton(QStringLiteral("Yes"), this);
  cmdYes->setGeometry(TwipsRect(2220, 855, 750, 330));
  cmdNo = new QPushButton(QStringLiteral("No"), this);
  cmdNo->setGeometry(TwipsRect(3060, 855, 750, 330));
  for (QPushButton* button : {cmdYes, cmdNo}) button->setAutoDefault(false);
  connect(cmdYes, &QPushButton::clicked, this, &ConfirmOperationDialog::cmdYes_Click);
  connect(cmdNo, &QPushButton::clicked, this, &ConfirmOperationDialog::cmdNo_Click);
  Form_Load();
}

void ConfirmOperationDialog::Form_Load() {
  SetFontName(this, "Arial");
  SetBackColors(this, kConfirmBackColour);
  for (QLabel* label : {lblDescr, lblPerformOperation}) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, kNavy);
    label->setPalette(palette);
  }
}

void ConfirmOperationDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Form_Activate();
}

void ConfirmOperationDialog::Form_Activate() {
  setFixedSize(platform::TwipsToPixels(kDialogWidth), platform::TwipsToPixels(kDialogHeight));
  twips::SetWidth(lblDescr, kDialogWidth - 100 - twips::Left(lblDescr));
  lblDescr->setText(QStringLiteral("Please check the settings above carefully before proceeding."));
  if (main_.run.blnBackupOperation) {
    const bool singleFile = !main_.run.blnSubfoldersExist && FilesInSourceFolder(main_) == 1;
    lblPerformOperation->setText(
        WidgetText(main_.GetText(singleFile ? msg::kAskBackUpFile : msg::kAskBackUpFiles)));
  }
  cmdYes->setFocus(Qt::OtherFocusReason);
  const int top = twips::Top(&main_) + twips::Top(main_.fraMenu) + twips::Top(main_.cmdHelp) + 180;
  const int left = twips::Left(&main_) + LeftInWindow(main_.txbSetupFile, &main_) + 120;
  move(platform::TwipsToPixels(left), platform::TwipsToPixels(top));
}

void ConfirmOperationDialog::cmdYes_Click() {
  blnPerformOperation = true;
  accept();
}

void ConfirmOperationDialog::cmdNo_Click() {
  blnPerformOperation = false;
  SetPath(main_.txbSetupFile, "");
  main_.txbSetupFile->hide();
  QDialog::reject();
}

void ConfirmOperationDialog::reject() {
  cmdNo_Click();
}

}  // namespace gui
