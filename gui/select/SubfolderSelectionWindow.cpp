// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/select/SubfolderSelectionWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>

#include "gui/Texts.h"
#include "gui/select/SelectionControls.h"
#include "gui/select/SubfolderList.h"
#include "gui/select/SubfolderSelectionDesign.h"
#include "gui/widgets/FormRoutines.h"
#include "gui/widgets/ScreenFit.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/Twips.h"
#include "platform/qt/WidgetText.h"

namespace gui {

namespace {

using namespace design::selection;
using platform::TwipsToPixels;

void SetColours(QWidget* window, QLabel* picture, QLabel* captionLine) {
  SetBackColors(window, kLightYellow);
  QPalette list = picture->palette();
  list.setColor(QPalette::Window, kListColour);
  picture->setPalette(list);
  QPalette caption = captionLine->palette();
  caption.setColor(QPalette::WindowText, Qt::black);
  captionLine->setPalette(caption);
}

}  // namespace

SubfolderSelectionWindow::SubfolderSelectionWindow(const SelectionServices& services,
                                                   QWidget* parent)
    : QDialog(parent),
      services_(services),
      c_(std::make_unique<SelectionControls>(*this)),
      list_(std::make_unique<SubfolderList>(services_, *this, *c_,
                                            [this](int k) { chkSubfolder_Click(k); })) {
  if (parent != nullptr) setWindowIcon(parent->windowIcon());
  SetFontName(this, "Arial");
  c_->picSubfolders->installEventFilter(this);
  ConnectEvents();
  resize(TwipsToPixels(kDesignWidth), TwipsToPixels(kDesignHeight));
}

SubfolderSelectionWindow::~SubfolderSelectionWindow() = default;

void SubfolderSelectionWindow::ConnectEvents() {
  for (int index : {0, 1})
    connect(c_->cmdSelectDeselectAllSubfolders[static_cast<std::size_t>(index)],
            &QPushButton::clicked, this,
            [this, index] { cmdSelectDeselectAllSubfolders_Click(index); });
  connect(c_->cmdAccept, &QPushButton::clicked, this, &SubfolderSelectionWindow::cmdAccept_Click);
  connect(c_->cmdCancel, &QPushButton::clicked, this, &SubfolderSelectionWindow::cmdCancel_Click);
  connect(c_->vsbScrollBar, &QScrollBar::valueChanged, this,
          &SubfolderSelectionWindow::vsbScrollBar_Change);

  activation_ = new QTimer(this);
  activation_->setSingleShot(true);
  activation_->setInterval(0);
  connect(activation_, &QTimer::timeout, this, [this] {
    if (isVisible()) Form_Activate();
  });
}

void SubfolderSelectionWindow::Place(int left, int top, int width, int height) {
  PlaceOnScreen(*this, platform::TwipsRect(left, top, width, height));
}

SubfolderSelectionResult SubfolderSelectionWindow::Select(
    const SubfolderSelectionRequest& request) {
  request_ = request;
  result_ = {};
  exec();
  return result_;
}

void SubfolderSelectionWindow::Open(const SubfolderSelectionRequest& request) {
  request_ = request;
  result_ = {};
  setWindowModality(Qt::ApplicationModal);
  show();
}

void SubfolderSelectionWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The reading runs once the window is on the screen, so that its progress shows.
  if (!event->spontaneous()) activation_->start();
}

void SubfolderSelectionWindow::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  if (!blnBusy) list_->FollowHeight();
}

bool SubfolderSelectionWindow::eventFilter(QObject* watched, QEvent* event) {
  // The wheel scrolls the list wherever the pointer is over it.
  if (event->type() == QEvent::Wheel && c_->vsbScrollBar->isVisibleTo(this)) {
    QCoreApplication::sendEvent(c_->vsbScrollBar, event);
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void SubfolderSelectionWindow::cmdAccept_Click() {
  if (blnBusy) return;
  result_.accepted = true;
  result_.chosenFolders = list_->Choices().ChosenFolders();
  Leave(true);
}

void SubfolderSelectionWindow::cmdCancel_Click() {
  blnCancelled = true;  // a reading in progress stops at its next subfolder
  Leave(false);
}

void SubfolderSelectionWindow::reject() {
  cmdCancel_Click();
}

void SubfolderSelectionWindow::closeEvent(QCloseEvent* event) {
  // Once the window it belongs to has gone, the program is ending (a stop
  // signal, a logout): nobody is there to answer, and the message would hold
  // the program open.
  const bool ending = parentWidget() != nullptr && !parentWidget()->isVisible();
  if (isVisible() && !ending) {
    services_.prompts.ShowMessage({texts::kExitOnlyByButtons, texts::kExitTitle,
                                   platform::Icon::None, platform::Buttons::Ok, 1});
  }
  blnCancelled = true;
  Leave(false);
  event->accept();
}

void SubfolderSelectionWindow::Leave(bool accepted) {
  list_->Remove();
  done(accepted ? QDialog::Accepted : QDialog::Rejected);
}

const std::vector<QCheckBox*>& SubfolderSelectionWindow::chkSubfolder() const {
  return list_->Boxes();
}

void SubfolderSelectionWindow::Form_Activate() {
  blnBusy = true;
  blnCancelled = false;
  SetColours(this, c_->picSubfolders, c_->lblNumSubfolders);
  c_->lblNumSubfolders->clear();

  setWindowTitle(WidgetText(request_.caption));
  list_->ShowReading();
  repaint();
  switch (list_->Read(request_, blnCancelled)) {
    case SubfolderReading::Outcome::Read: ShowEntries(); break;
    case SubfolderReading::Outcome::SourceUnlisted: Leave(false); break;
    case SubfolderReading::Outcome::Stopped: break;
  }
}

void SubfolderSelectionWindow::ShowEntries() {
  list_->Show(std::max(1, request_.maxCheckboxes));
  UpdateSelectionCaption();
  c_->cmdCancel->setFocus(Qt::OtherFocusReason);
  blnBusy = false;
}

void SubfolderSelectionWindow::chkSubfolder_Click(int k) {
  if (blnBusy) return;
  list_->Tick(k);
  UpdateSelectionCaption();
}

void SubfolderSelectionWindow::cmdSelectDeselectAllSubfolders_Click(int index) {
  if (blnBusy) return;
  list_->SetAll(index == 1);
  UpdateSelectionCaption();
  c_->cmdAccept->setFocus(Qt::OtherFocusReason);
}

void SubfolderSelectionWindow::vsbScrollBar_Change() {
  if (blnBusy) return;
  list_->ScrollTo(c_->vsbScrollBar->value());
  c_->cmdAccept->setFocus(Qt::OtherFocusReason);
}

void SubfolderSelectionWindow::UpdateSelectionCaption() {
  c_->lblNumSubfolders->setText(WidgetText(list_->Choices().SelectionCaption(request_.caption)));
}

}  // namespace gui
