// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/select/SubfolderLayout.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>

#include "gui/select/SelectionControls.h"
#include "gui/select/SubfolderBoxes.h"
#include "gui/select/SubfolderSelectionDesign.h"
#include "gui/widgets/ScreenFit.h"
#include "platform/qt/Twips.h"

namespace gui {

using namespace design::selection;
using platform::TwipsRect;
using platform::TwipsToPixels;

SubfolderLayout::SubfolderLayout(QWidget& window, SelectionControls& controls)
    : window_(window), c_(controls) {}

int SubfolderLayout::PictureWidth() const {
  const int scrollBar = c_.vsbScrollBar->isVisibleTo(&window_) ? twips::Width(c_.vsbScrollBar) : 0;
  return twips::Width(&window_) - kWidthBesidePicture - scrollBar;
}

void SubfolderLayout::ShowReading() {
  c_.vsbScrollBar->hide();
  c_.picSubfolders->resize(TwipsToPixels(PictureWidth()),
                           TwipsToPixels(twips::Height(&window_) - kHeightBesideReadingPicture));
  ArrangeControls();
}

int SubfolderLayout::SizeWindowFor(int wanted) {
  // Counted in pixels, as the window's height is, so that rounding loses no box.
  const int besideBoxes = TwipsToPixels(kHeightBesideBoxes);
  const int box = TwipsToPixels(kBoxHeight);
  const QMargins frame = FrameMargins(window_);
  QRect wantedGeometry = window_.geometry();
  wantedGeometry.setHeight(besideBoxes + wanted * box);
  const QRect fitted = FitWithin(wantedGeometry, AvailableArea(window_), frame);
  const int visible = std::clamp((fitted.height() - besideBoxes) / box, 1, wanted);
  PlaceOnScreen(window_, QRect(fitted.topLeft() - QPoint(frame.left(), frame.top()),
                               QSize(fitted.width(), besideBoxes + visible * box)));
  return visible;
}

int SubfolderLayout::BoxesThatFit(int count) const {
  const int room = window_.height() - TwipsToPixels(kHeightBesideBoxes);
  return std::clamp(room / TwipsToPixels(kBoxHeight), 1, std::max(1, count));
}

void SubfolderLayout::ShowBoxes(int count, int visible, int first) {
  c_.picSubfolders->clear();
  c_.picSubfolders->resize(c_.picSubfolders->width(), visible * TwipsToPixels(kBoxHeight));
  QScrollBar* bar = c_.vsbScrollBar;
  if (count > visible) {
    bar->setGeometry(bar->x(), c_.picSubfolders->y(), bar->sizeHint().width(),
                     c_.picSubfolders->height());
    bar->setRange(0, count - visible);
    bar->setValue(first);
    bar->setSingleStep(1);
    bar->setPageStep(std::max(1, visible - 1));
    bar->show();
    bar->raise();
  } else {
    bar->hide();
  }
}

void SubfolderLayout::FitToWidth(SubfolderBoxes& boxes) {
  twips::SetWidth(c_.picSubfolders, PictureWidth());
  c_.vsbScrollBar->move(
      TwipsToPixels(twips::Width(&window_) - twips::Width(c_.vsbScrollBar) - kScrollBarRightMargin),
      c_.vsbScrollBar->y());
  boxes.SetWidth(PictureWidth());
  ArrangeControls();
}

void SubfolderLayout::ArrangeControls() {
  const int width = twips::Width(&window_);
  const int buttonTop = twips::Height(&window_) - kButtonHeight - kButtonsAboveBottom;
  QPushButton* deselectAll = c_.cmdSelectDeselectAllSubfolders[0];
  QPushButton* selectAll = c_.cmdSelectDeselectAllSubfolders[1];
  // The list's right edge, scroll bar included.
  const int listRight =
      twips::Left(c_.picSubfolders) + twips::Width(c_.picSubfolders) +
      (c_.vsbScrollBar->isVisibleTo(&window_) ? twips::Width(c_.vsbScrollBar) : 0);
  const int deselectLeft = twips::Left(c_.picSubfolders);
  const int selectLeft = deselectLeft + twips::Width(deselectAll) + kButtonGap;
  const int cancelLeft = listRight - twips::Width(c_.cmdCancel);
  const int acceptLeft = cancelLeft - kButtonGap - twips::Width(c_.cmdAccept);
  deselectAll->move(TwipsToPixels(deselectLeft), TwipsToPixels(buttonTop));
  selectAll->move(TwipsToPixels(selectLeft), TwipsToPixels(buttonTop));
  c_.cmdCancel->move(TwipsToPixels(cancelLeft), TwipsToPixels(buttonTop));
  c_.cmdAccept->move(TwipsToPixels(acceptLeft), TwipsToPixels(buttonTop));

  const int captionLeft = selectLeft + twips::Width(selectAll) + kButtonGap;
  const int pictureBottom = twips::Top(c_.picSubfolders) + twips::Height(c_.picSubfolders);
  const int captionWidth = width - kCaptionRightMargin - twips::Width(c_.cmdAccept) -
                           twips::Width(c_.cmdCancel) - captionLeft;
  c_.lblNumSubfolders->setGeometry(TwipsRect(captionLeft, (pictureBottom + buttonTop) / 2,
                                             captionWidth, twips::Height(c_.lblNumSubfolders)));
}

}  // namespace gui
