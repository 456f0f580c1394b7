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
#include "gui/select/SubfolderBoxes.h"
#include "gui/select/SubfolderReading.h"
#include "gui/select/SubfolderSelectionDesign.h"
#include "gui/widgets/FormRoutines.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/Twips.h"
#include "platform/qt/WidgetText.h"

namespace gui {

namespace {

using namespace design::selection;
using platform::TwipsRect;
using platform::TwipsToPixels;

QPushButton* Button(QWidget* parent, const char* caption) {
  auto* button = new QPushButton(QString::fromUtf8(caption), parent);
  button->resize(TwipsToPixels(kButtonWidth), TwipsToPixels(kButtonHeight));
  return button;
}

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
    : QDialog(parent), services_(services) {
  if (parent != nullptr) setWindowIcon(parent->windowIcon());
  CreateControls();
  boxes_ = std::make_unique<SubfolderBoxes>(*picSubfolders, *this,
                                            [this](int k) { chkSubfolder_Click(k); });
  reading_ = std::make_unique<SubfolderReading>(services_, *picSubfolders);
  resize(TwipsToPixels(kDesignWidth), TwipsToPixels(kDesignHeight));
}

SubfolderSelectionWindow::~SubfolderSelectionWindow() = default;

void SubfolderSelectionWindow::CreateControls() {
  picSubfolders = new QLabel(this);
  picSubfolders->move(TwipsToPixels(kPictureLeft), TwipsToPixels(kPictureTop));
  picSubfolders->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  picSubfolders->setIndent(TwipsToPixels(kBoxLeft));
  picSubfolders->setTextFormat(Qt::PlainText);
  picSubfolders->installEventFilter(this);
  vsbScrollBar = new QScrollBar(Qt::Vertical, this);
  vsbScrollBar->hide();
  cmdSelectDeselectAllSubfolders[0] = Button(this, texts::kDeselectAllCaption);
  cmdSelectDeselectAllSubfolders[1] = Button(this, texts::kSelectAllCaption);
  cmdAccept = Button(this, texts::kAcceptCaption);
  cmdCancel = Button(this, texts::kCancelCaption);
  lblNumSubfolders = new QLabel(this);
  lblNumSubfolders->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblNumSubfolders->setTextFormat(Qt::PlainText);
  twips::SetHeight(lblNumSubfolders, kCaptionLineHeight);
  SetFontName(this, "Arial");
  // Enter accepts wherever the focus is; no other button takes it over.
  for (QPushButton* button :
       {cmdSelectDeselectAllSubfolders[0], cmdSelectDeselectAllSubfolders[1], cmdAccept, cmdCancel})
    button->setAutoDefault(false);
  cmdAccept->setDefault(true);

  for (int index : {0, 1})
    connect(cmdSelectDeselectAllSubfolders[static_cast<std::size_t>(index)], &QPushButton::clicked,
            this, [this, index] { cmdSelectDeselectAllSubfolders_Click(index); });
  connect(cmdAccept, &QPushButton::clicked, this, &SubfolderSelectionWindow::cmdAccept_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &SubfolderSelectionWindow::cmdCancel_Click);
  connect(vsbScrollBar, &QScrollBar::valueChanged, this,
          &SubfolderSelectionWindow::vsbScrollBar_Change);

  activation_ = new QTimer(this);
  activation_->setSingleShot(true);
  activation_->setInterval(0);
  connect(activation_, &QTimer::timeout, this, [this] {
    if (isVisible()) Form_Activate();
  });
}

void SubfolderSelectionWindow::Place(int left, int top, int width, int height) {
  move(TwipsToPixels(left), TwipsToPixels(top));
  resize(TwipsToPixels(width), TwipsToPixels(height));
}

SubfolderSelectionResult SubfolderSelectionWindow::Select(
    const SubfolderSelectionRequest& request) {
  Begin(request);
  exec();
  return result_;
}

void SubfolderSelectionWindow::Open(const SubfolderSelectionRequest& request) {
  Begin(request);
  setWindowModality(Qt::ApplicationModal);
  show();
}

void SubfolderSelectionWindow::Begin(const SubfolderSelectionRequest& request) {
  request_ = request;
  result_ = {};
}

void SubfolderSelectionWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The reading runs once the window is on the screen, so that its progress shows.
  if (!event->spontaneous()) activation_->start();
}

int SubfolderSelectionWindow::PictureWidth() const {
  const int scrollBar = vsbScrollBar->isVisibleTo(this) ? twips::Width(vsbScrollBar) : 0;
  return twips::Width(this) - kWidthBesidePicture - scrollBar;
}

void SubfolderSelectionWindow::ArrangeControls() {
  const int width = twips::Width(this);
  const int buttonTop = twips::Height(this) - kButtonHeight - kButtonsAboveBottom;
  QPushButton* deselectAll = cmdSelectDeselectAllSubfolders[0];
  QPushButton* selectAll = cmdSelectDeselectAllSubfolders[1];
  // The list's right edge, scroll bar included.
  const int listRight = twips::Left(picSubfolders) + twips::Width(picSubfolders) +
                        (vsbScrollBar->isVisibleTo(this) ? twips::Width(vsbScrollBar) : 0);
  const int deselectLeft = twips::Left(picSubfolders);
  const int selectLeft = deselectLeft + twips::Width(deselectAll) + kButtonGap;
  const int cancelLeft = listRight - twips::Width(cmdCancel);
  const int acceptLeft = cancelLeft - kButtonGap - twips::Width(cmdAccept);
  deselectAll->move(TwipsToPixels(deselectLeft), TwipsToPixels(buttonTop));
  selectAll->move(TwipsToPixels(selectLeft), TwipsToPixels(buttonTop));
  cmdCancel->move(TwipsToPixels(cancelLeft), TwipsToPixels(buttonTop));
  cmdAccept->move(TwipsToPixels(acceptLeft), TwipsToPixels(buttonTop));

  const int captionLeft = selectLeft + twips::Width(selectAll) + kButtonGap;
  const int pictureBottom = twips::Top(picSubfolders) + twips::Height(picSubfolders);
  const int captionWidth =
      width - kCaptionRightMargin - twips::Width(cmdAccept) - twips::Width(cmdCancel) - captionLeft;
  lblNumSubfolders->setGeometry(TwipsRect(captionLeft, (pictureBottom + buttonTop) / 2,
                                          captionWidth, twips::Height(lblNumSubfolders)));
}

void SubfolderSelectionWindow::FitToWidth() {
  twips::SetWidth(picSubfolders, PictureWidth());
  vsbScrollBar->move(
      TwipsToPixels(twips::Width(this) - twips::Width(vsbScrollBar) - kScrollBarRightMargin),
      vsbScrollBar->y());
  boxes_->SetWidth(PictureWidth());
  ArrangeControls();
}

void SubfolderSelectionWindow::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  if (!blnBusy) FitToWidth();
}

bool SubfolderSelectionWindow::eventFilter(QObject* watched, QEvent* event) {
  // The wheel scrolls the list wherever the pointer is over it.
  if (event->type() == QEvent::Wheel && vsbScrollBar->isVisibleTo(this)) {
    QCoreApplication::sendEvent(vsbScrollBar, event);
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void SubfolderSelectionWindow::cmdAccept_Click() {
  if (blnBusy) return;
  result_.accepted = true;
  result_.chosenFolders = choices_->ChosenFolders();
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
  if (isVisible()) {
    services_.prompts.ShowMessage({texts::kExitOnlyByButtons, texts::kExitTitle,
                                   platform::Icon::None, platform::Buttons::Ok, 1});
  }
  blnCancelled = true;
  Leave(false);
  event->accept();
}

void SubfolderSelectionWindow::Leave(bool accepted) {
  boxes_->Remove();
  done(accepted ? QDialog::Accepted : QDialog::Rejected);
}

const std::vector<QCheckBox*>& SubfolderSelectionWindow::chkSubfolder() const {
  return boxes_->Boxes();
}

void SubfolderSelectionWindow::Form_Activate() {
  blnBusy = true;
  blnCancelled = false;
  SetColours(this, picSubfolders, lblNumSubfolders);
  boxes_->Remove();
  lblNumSubfolders->clear();
  reading_->ShowStart();

  setWindowTitle(WidgetText(request_.caption));
  vsbScrollBar->hide();
  picSubfolders->resize(platform::TwipsToPixels(PictureWidth()),
                        platform::TwipsToPixels(twips::Height(this) - kHeightBesideReadingPicture));
  ArrangeControls();
  repaint();
  switch (reading_->Read(request_, blnCancelled, choices_)) {
    case SubfolderReading::Outcome::Read: ShowEntries(); break;
    case SubfolderReading::Outcome::SourceUnlisted: Leave(false); break;
    case SubfolderReading::Outcome::Stopped: break;
  }
}

void SubfolderSelectionWindow::ShowEntries() {
  picSubfolders->clear();
  const int count = choices_->Count();
  const int visible = std::min(count, std::max(1, request_.maxCheckboxes));
  twips::SetHeight(picSubfolders, visible * kBoxHeight);
  twips::SetHeight(this, twips::Height(picSubfolders) + kHeightBesideBoxes);
  if (count > visible) {
    vsbScrollBar->setGeometry(vsbScrollBar->x(), picSubfolders->y(),
                              vsbScrollBar->sizeHint().width(), picSubfolders->height());
    vsbScrollBar->setRange(0, count - visible);
    vsbScrollBar->setValue(0);
    vsbScrollBar->setSingleStep(1);
    vsbScrollBar->setPageStep(request_.maxCheckboxes - 1);
    vsbScrollBar->show();
    vsbScrollBar->raise();
  }
  FitToWidth();
  boxes_->Make(*choices_, visible, PictureWidth(),
               platform::FontByName(cmdAccept->font(), "Arial"));
  UpdateSelectionCaption();
  cmdCancel->setFocus(Qt::OtherFocusReason);
  blnBusy = false;
}

void SubfolderSelectionWindow::chkSubfolder_Click(int k) {
  if (blnBusy) return;
  boxes_->Tick(k);
  UpdateSelectionCaption();
}

void SubfolderSelectionWindow::cmdSelectDeselectAllSubfolders_Click(int index) {
  if (blnBusy) return;
  boxes_->SetAll(index == 1);
  UpdateSelectionCaption();
  cmdAccept->setFocus(Qt::OtherFocusReason);
}

void SubfolderSelectionWindow::vsbScrollBar_Change() {
  if (blnBusy) return;
  boxes_->ScrollTo(vsbScrollBar->value());
  cmdAccept->setFocus(Qt::OtherFocusReason);
}

void SubfolderSelectionWindow::UpdateSelectionCaption() {
  lblNumSubfolders->setText(WidgetText(choices_->SelectionCaption(request_.caption)));
}

}  // namespace gui
