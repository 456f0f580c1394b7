// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/report/ConfirmOperationDialog.h"

#include <QLabel>
#include <QPushButton>

#include "common/Messages.h"
#include "gui/Texts.h"
#include "gui/report/ConfirmOperationDialogDesign.h"
#include "gui/widgets/FormRoutines.h"
#include "platform/qt/Twips.h"
#include "platform/qt/WidgetText.h"

namespace gui {

namespace {

using platform::TwipsRect;

const QColor kConfirmBackColour{128, 255, 255};
const QColor kNavy{0, 0, 128};

QRect PlaceOf(const confirm_design::Place& place) {
  return TwipsRect(place.left, place.top, place.width, place.height);
}

}  // namespace

ConfirmOperationDialog::ConfirmOperationDialog(QWidget& owner,
                                               const common::MessageCatalogue& texts)
    : QDialog(&owner), texts_(texts) {
  setWindowTitle(WidgetText(kConfirmOperationTitle));
  setModal(true);
  lblDescr = Named(new QLabel(this), "lblDescr");
  lblDescr->setGeometry(PlaceOf(confirm_design::kDescr));
  lblDescr->setWordWrap(true);
  lblDescr->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblPerformOperation =
      Named(new QLabel(WidgetText(kBackUpTheseFiles), this), "lblPerformOperation");
  lblPerformOperation->setGeometry(PlaceOf(confirm_design::kPerformOperation));
  lblPerformOperation->setWordWrap(true);
  cmdYes = Named(new QPushButton(WidgetText(kYesCaption), this), "cmdYes");
  cmdYes->setGeometry(PlaceOf(confirm_design::kYes));
  cmdNo = Named(new QPushButton(WidgetText(kNoCaption), this), "cmdNo");
  cmdNo->setGeometry(PlaceOf(confirm_design::kNo));
  for (QPushButton* button : {cmdYes, cmdNo}) button->setAutoDefault(false);
  cmdYes->setDefault(true);  // Enter answers Yes, the button that has the focus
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
  using namespace confirm_design;
  setFixedSize(platform::TwipsToPixels(kWidth), platform::TwipsToPixels(kHeight));
  twips::SetWidth(lblDescr, kWidth - kDescrRightMargin - twips::Left(lblDescr));
  lblDescr->setText(WidgetText(kCheckSettingsFirst));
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
