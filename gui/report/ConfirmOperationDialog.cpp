#include "gui/report/ConfirmOperationDialog.h"

#include <QLabel>
#include <QPushButton>

#include "common/Messages.h"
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

}  // namespace

ConfirmOperationDialog::ConfirmOperationDialog(QWidget& owner,
                                               const common::MessageCatalogue& texts)
    : QDialog(&owner), texts_(texts) {
  setWindowTitle(QStringLiteral("Confirm operation"));
  setModal(true);
  lblDescr = Named(new QLabel(this), "lblDescr");
  lblDescr->setGeometry(TwipsRect(240, 105, 7110, 645));
  lblDescr->setWordWrap(true);
  lblDescr->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblPerformOperation =
      Named(new QLabel(QStringLiteral("Back up these files?"), this), "lblPerformOperation");
  lblPerformOperation->setGeometry(TwipsRect(240, 840, 1995, 435));
  lblPerformOperation->setWordWrap(true);
  cmdYes = Named(new QPushButton(QStringLiteral("Yes"), this), "cmdYes");
  cmdYes->setGeometry(TwipsRect(2220, 855, 750, 330));
  cmdNo = Named(new QPushButton(QStringLiteral("No"), this), "cmdNo");
  cmdNo->setGeometry(TwipsRect(3060, 855, 750, 330));
  for (QPushButton* button : {cmdYes, cmdNo}) button->setAutoDefault(false);
  connect(cmdYes, &QPushButton::clicked, this, &ConfirmOperationDialog::cmdYes_Click);
  connect(cmdNo, &QPushButton::clicked, this, &ConfirmOperationDialog::cmdNo_Click);
  Form_Load();
}

bool ConfirmOperationDialog::Confirm(const ConfirmRequest& request) {
  request_ = request;
  exec();
  return performOperation_;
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
  if (request_.backupOperation)
    lblPerformOperation->setText(WidgetText(
        texts_.GetText(request_.singleFile ? msg::kAskBackUpFile : msg::kAskBackUpFiles)));
  cmdYes->setFocus(Qt::OtherFocusReason);
  move(platform::TwipsToPixels(request_.topLeft.x()),
       platform::TwipsToPixels(request_.topLeft.y()));
}

void ConfirmOperationDialog::cmdYes_Click() {
  performOperation_ = true;
  accept();
}

void ConfirmOperationDialog::cmdNo_Click() {
  performOperation_ = false;
  QDialog::reject();
}

void ConfirmOperationDialog::reject() {
  cmdNo_Click();
}

}  // namespace gui
