// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/report/ReportLayout.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include "gui/report/ReportButtonRow.h"
#include "gui/report/ReportHost.h"
#include "gui/report/ReportText.h"
#include "gui/report/ReportWindowDesign.h"
#include "gui/widgets/FormRoutines.h"
#include "platform/qt/Twips.h"

namespace gui {

namespace {

using namespace report_design;

int ScreenWidth(const QWidget* window) {
  const QScreen* screen = window->screen();
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  return platform::PixelsToTwips(screen != nullptr ? screen->geometry().width() : 0);
}

}  // namespace

ReportLayout::ReportLayout(QWidget& window, const ReportControls& controls, ReportHost& host,
                           const ReportText& text, ReportButtonRow& buttons)
    : window_(window), c_(controls), host_(host), text_(text), buttons_(buttons) {}

void ReportLayout::Activate() {
  const QWidget* owner = window_.parentWidget();
  RestoreIfMinimised(&window_);
  const int left = twips::Left(owner) - kOwnerOverhang;
  twips::SetLeft(&window_, left <= 0 ? kScreenMargin : left);
  const int width = twips::Width(owner) + 2 * kOwnerOverhang;
  const int screenWidth = ScreenWidth(&window_);
  twips::SetWidth(&window_, width > screenWidth ? screenWidth - kScreenMargin : width);
  twips::SetWidth(c_.txbText,
                  twips::Width(&window_) - 2 * twips::Left(c_.txbText) - kTextBoxRightMargin);

  if (text_.Length() <= kMaxSizeForSmallReportWindow) {
    const ReportHost::Anchors anchors = host_.SmallFormAnchors();
    if (host_.ListingRuns()) {
      ResizeForm(anchors.listButtonTop + kBelowListButton, kSmallHeight);
    } else {
      ResizeForm(anchors.targetBoxTop + kBelowTargetBox, kSmallHeight);
    }
  }
  c_.lblBytesCopied->hide();
  c_.lblFreeSpace->hide();
  buttons_.AlignRight();
  buttons_.Place();
  FocusIfPossible(c_.cmdPauseContinue);
  c_.chkSuppressDisplayOfReport->hide();
  twips::SetWidth(c_.lblSourceDirpath, twips::Width(&window_) - kLabelRightMargin);
  twips::SetWidth(c_.lblTargetDirpath, twips::Width(&window_) - kLabelRightMargin);
  twips::SetWidth(c_.lblFileName,
                  twips::Width(&window_) - kFileNameRightMargin - twips::Left(c_.lblFileName));
}

void ReportLayout::Enlarge() {
  ResizeForm(kLargeTop, twips::Height(window_.parentWidget()) - kLargeShorter);
  buttons_.Place();
}

void ReportLayout::ResizeForm(int topTwips, int heightTwips) {
  twips::SetTop(&window_, twips::Top(window_.parentWidget()) + topTwips);
  twips::SetHeight(&window_, heightTwips);
  twips::SetHeight(c_.txbText, heightTwips - twips::Top(c_.txbText) - kBelowTextBox);
  const int belowText = twips::Top(c_.txbText) + twips::Height(c_.txbText) + kRowGap;
  twips::SetTop(c_.lblBytesCopied, belowText);
  twips::SetTop(c_.lblFreeSpace, belowText);
  twips::SetTop(c_.lblTimeLeft, belowText + twips::Height(c_.lblBytesCopied));
  buttons_.Centre();
}

}  // namespace gui
