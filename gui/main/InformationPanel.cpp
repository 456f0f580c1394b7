// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/main/InformationPanel.h"

#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "common/Messages.h"
#include "common/WebLink.h"
#include "gui/Texts.h"
#include "gui/help/HelpViewer.h"
#include "gui/main/MainWindowDesign.h"
#include "gui/widgets/ButtonRelease.h"
#include "gui/widgets/FocusFollowsMouse.h"
#include "platform/Paths.h"
#include "platform/qt/Twips.h"
#include "platform/qt/WidgetText.h"

namespace gui {

using namespace design;

namespace {

using platform::TwipsToPixels;

void SetNoteLook(QLabel* label, int pointSize, const QColor& colour) {
  QFont font = label->font();
  font.setPointSize(pointSize);
  label->setFont(font);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
}

}  // namespace

InformationPanel::InformationPanel(QWidget& window, QGroupBox& menu, const Services& services,
                                   ButtonRelease& releases, FocusFollowsMouse& focus)
    : QObject(&window),
      window_(window),
      services_(services),
      releases_(releases),
      cmdHelp(MenuButton(&menu, "cmdHelp", texts::kHelpCaption, kHelpTop)),
      // Made before the folder part's check boxes, which lie over it when shown.
      lblPreviousRun(Label(&window, "lblPreviousRun", "", kRight, kIncludeSubfoldersTop,
                           kRightWidth, kLineHeight)),
      lblWarningReFilesInUse(Label(&window, "lblWarningReFilesInUse(0)", "", kRight, kWarningTop,
                                   kRightWidth, kWarningHeight)),
      fraCopyright(Frame(&window, "fraCopyright", kCopyrightLeft, kCopyrightTop, kCopyrightWidth,
                         kCopyrightHeight)),
      lblCopyrightNotice(Label(fraCopyright, "lblCopyrightNotice", "", kCopyrightLineLeft,
                               kCopyrightNoticeTop, kCopyrightLineWidth, kCopyrightLineHeight)),
      lblPub_URL(Label(fraCopyright, "lblPub_URL", "", kCopyrightLineLeft, kPublisherUrlTop,
                       kCopyrightLineWidth, kCopyrightLineHeight)),
      lblPublisher(Label(fraCopyright, "lblPublisher", "", kCopyrightLineLeft, kPublisherTop,
                         kCopyrightLineWidth, kCopyrightLineHeight)) {
  focus.Add(cmdHelp);
  releases.Attach(cmdHelp, [this] { cmdHelp_MouseUp(); });
  window.installEventFilter(this);
}

void InformationPanel::Initialise() {
  lblWarningReFilesInUse->setText(QString::fromUtf8(texts::kWarningReFilesInUse));
  lblWarningReFilesInUse->hide();
  lblCopyrightNotice->setText(QString::fromUtf8(texts::kCopyrightNotice));
  lblPub_URL->setText(WidgetText(WebAddress()));
  lblPublisher->setText(QString::fromUtf8(texts::kPublisher));
  OfferWebLink();
}

std::string InformationPanel::WebAddress() const {
  return services_.texts.GetText(msg::kWebAddress);
}

void InformationPanel::OfferWebLink() {
  // Without an address the name is plain text: nothing to point at or click.
  if (WebAddress().empty()) return;
  lblPublisher->setCursor(Qt::PointingHandCursor);
  lblPublisher->setToolTip(QString::fromUtf8(texts::kPublisherToolTip));
  lblPublisher->installEventFilter(this);
}

bool InformationPanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lblPublisher && event->type() == QEvent::MouseButtonRelease) lblPublisher_Click();
  // F1 wherever the focus is in the window: the key reaches the window when no
  // control takes it. Not while the menu is disabled, as the button is not.
  if (watched == &window_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1 && cmdHelp->isEnabled()) {
    cmdHelp_MouseUp();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

void InformationPanel::lblPublisher_Click() {
  common::OpenWebPage(WebAddress(), services_.urls, services_.prompts);
}

void InformationPanel::cmdHelp_MouseUp() {
  if (releases_.Ignoring()) return;
  if (viewer_ == nullptr) viewer_ = new HelpViewer(services_.fs, services_.prompts, &window_);
  viewer_->ShowOver(window_, platform::FindDataFile(HelpViewer::kHelpFileName),
                    services_.texts.GetText(msg::kHelpTitle));
}

void InformationPanel::Arrange(int windowWidth) {
  // Beside the report button's row, in the modified-since list's column.
  const int warningLeft = kRight;
  lblWarningReFilesInUse->setGeometry(
      TwipsToPixels(warningLeft), TwipsToPixels(kReportTop + kWarningBelowReport),
      TwipsToPixels(windowWidth - kWarningRightMargin - warningLeft),
      lblWarningReFilesInUse->height());
  // Below the setup-file box, ending under the save-on-quit box.
  fraCopyright->move(TwipsToPixels(kRight + kSaveSetupOnQuitWidth - kCopyrightBesideSaveSetup),
                     TwipsToPixels(kSetupFileTop + kCopyrightBelowSetupFile));
  // On the include-all-subfolders row, in the exclude box's column.
  lblPreviousRun->move(TwipsToPixels(kRight),
                       TwipsToPixels(kIncludeSubfoldersTop + kPreviousRunBelowRow));
}

void InformationPanel::HidePreviousRun() {
  lblPreviousRun->hide();
}

void InformationPanel::HidePublisher() {
  fraCopyright->hide();
}

void InformationPanel::ShowPreviousRun(const std::string& previous) {
  lblPreviousRun->setText(
      previous.empty()
          ? QString()
          : WidgetText(services_.texts.GetText(msg::kPreviousRunValueName) + ": " + previous));
  lblPreviousRun->show();
  lblWarningReFilesInUse->show();
}

void InformationPanel::ShowLowerArea(bool shown) {
  fraCopyright->setVisible(shown);
  lblWarningReFilesInUse->setVisible(shown);
}

void InformationPanel::ShowFileExistenceNote(const std::string& note) {
  QLabel* label = lblWarningReFilesInUse;
  savedWarning_ = label->text();
  savedWarningVisible_ = !label->isHidden();
  label->setText(WidgetText(note));
  SetNoteLook(label, kNotePoints, kNoteColour);
  label->show();
  // The search that follows blocks the window: the note must be painted first.
  label->repaint();
}

void InformationPanel::RestoreFileExistenceNote() {
  QLabel* label = lblWarningReFilesInUse;
  label->setText(savedWarning_);
  label->setVisible(savedWarningVisible_);
  SetNoteLook(label, 8, Qt::black);
  label->repaint();
}

}  // namespace gui
