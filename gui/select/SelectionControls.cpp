// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/select/SelectionControls.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "gui/Texts.h"
#include "gui/select/SubfolderSelectionDesign.h"
#include "gui/widgets/FormRoutines.h"
#include "gui/widgets/Mnemonics.h"
#include "platform/qt/Twips.h"

namespace gui {

namespace {

using namespace design::selection;
using platform::TwipsToPixels;

QPushButton* Button(QWidget& parent, const char* name, const char* caption) {
  auto* button = new QPushButton(QString::fromUtf8(caption), &parent);
  button->setObjectName(QString::fromLatin1(name));
  button->resize(TwipsToPixels(kButtonWidth), TwipsToPixels(kButtonHeight));
  // Enter accepts wherever the focus is; no other button takes it over.
  button->setAutoDefault(false);
  return button;
}

QLabel* Label(QWidget& parent, const char* name) {
  auto* label = new QLabel(&parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setTextFormat(Qt::PlainText);
  return label;
}

}  // namespace

SelectionControls::SelectionControls(QWidget& window)
    : picSubfolders(Label(window, "picSubfolders")),
      vsbScrollBar(new QScrollBar(Qt::Vertical, &window)),
      cmdAccept(nullptr),
      cmdCancel(nullptr),
      lblNumSubfolders(nullptr) {
  picSubfolders->move(TwipsToPixels(kPictureLeft), TwipsToPixels(kPictureTop));
  picSubfolders->setIndent(TwipsToPixels(kBoxLeft));
  vsbScrollBar->setObjectName(QStringLiteral("vsbScrollBar"));
  vsbScrollBar->hide();
  cmdSelectDeselectAllSubfolders[0] =
      Button(window, "cmdSelectDeselectAllSubfolders(0)", texts::kDeselectAllCaption);
  cmdSelectDeselectAllSubfolders[1] =
      Button(window, "cmdSelectDeselectAllSubfolders(1)", texts::kSelectAllCaption);
  cmdAccept = Button(window, "cmdAccept", texts::kAcceptCaption);
  cmdCancel = Button(window, "cmdCancel", texts::kCancelCaption);
  cmdAccept->setDefault(true);
  lblNumSubfolders = Label(window, "lblNumSubfolders");
  AssignMnemonics(
      {cmdSelectDeselectAllSubfolders[0], cmdSelectDeselectAllSubfolders[1], cmdAccept, cmdCancel});
  twips::SetHeight(lblNumSubfolders, kCaptionLineHeight);
}

void PutInTabOrder(const SelectionControls& controls, const std::vector<QCheckBox*>& boxes) {
  std::vector<QWidget*> order(boxes.begin(), boxes.end());
  for (QWidget* button :
       {static_cast<QWidget*>(controls.cmdSelectDeselectAllSubfolders[0]),
        static_cast<QWidget*>(controls.cmdSelectDeselectAllSubfolders[1]),
        static_cast<QWidget*>(controls.cmdAccept), static_cast<QWidget*>(controls.cmdCancel)})
    order.push_back(button);
  for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

}  // namespace gui
