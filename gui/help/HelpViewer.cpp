// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/help/HelpViewer.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWindow>

#include "common/LineBreak.h"
#include "common/text/Text.h"
#include "gui/Texts.h"
#include "gui/help/HelpViewerDesign.h"
#include "gui/widgets/FormRoutines.h"
#include "gui/widgets/Mnemonics.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/Twips.h"
#include "platform/qt/WidgetText.h"

namespace gui {

namespace {

using common::kCrLf;

const std::string& kHeadNote = texts::kTooLargeHeadNote;
const std::string& kTailNote = texts::kTooLargeTailNote;

using namespace design::help;

int PixelsAtLeast(int twips) {
  return (twips + platform::kTwipsPerPixel - 1) / platform::kTwipsPerPixel;
}

// The head note, as much of the text as leaves room for both notes, two line
// breaks and the tail note; a text below the limit whole.
std::string FitToLimit(const std::string& text) {
  if (text::Len(text) < HelpViewer::kMaxShownCharacters) return text;
  const long room = HelpViewer::kMaxShownCharacters - text::Len(kHeadNote) - text::Len(kTailNote);
  return kHeadNote + text::LeftSafe(text, room) + kCrLf + kCrLf + kTailNote;
}

// A window of the program's own that the user works in, not a message box or
// a pop-up that closes again.
bool IsOtherProgramWindow(const QWindow* window, const QWindow* own) {
  return window != nullptr && window != own &&
         (window->flags() & Qt::WindowType_Mask) == Qt::Window;
}

}  // namespace

HelpViewer::HelpViewer(platform::FileSystem& fs, platform::Prompts& prompts, QWidget* owner)
    : QWidget(owner, Qt::Window), fs_(fs), prompts_(prompts) {
  QFont font = platform::FontByName(this->font(), "Arial");
  font.setPointSizeF(kFontPoints);
  setFont(font);
  setMinimumSize(PixelsAtLeast(kMinimumWidth), PixelsAtLeast(kMinimumHeight));

  txbText1 = new QPlainTextEdit(this);
  txbText1->setReadOnly(true);
  txbText1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  txbText1->move(platform::TwipsToPixels(kTextMargin), platform::TwipsToPixels(kTextMargin));
  cmdClose = new QPushButton(QString::fromUtf8(texts::kCloseCaption), this);
  cmdClose->setAutoDefault(false);
  cmdClose->resize(platform::TwipsToPixels(kCloseWidth), platform::TwipsToPixels(kCloseHeight));
  connect(cmdClose, &QPushButton::clicked, this, &HelpViewer::cmdClose_Click);
  connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focused) {
    if (IsOtherProgramWindow(focused, windowHandle())) otherWindowWasActive_ = true;
  });
  Form_Resize();
}

void HelpViewer::ShowOver(const QWidget& owner, const std::string& file,
                          const std::string& caption) {
  RestoreIfMinimised(this);
  if (!isMaximized() && !isFullScreen()) {
    twips::SetTop(this, twips::Top(&owner) + kBelowOwnerTop);
    twips::SetLeft(this, twips::Left(&owner) + kInsideOwnerLeft);
    twips::SetWidth(this, twips::Width(&owner) - kNarrowerThanOwner);
    twips::SetHeight(this, twips::Height(&owner) - kLowerThanOwner);
  }
  strFilename = file;
  setWindowTitle(WidgetText(caption));
  show();
  raise();
  activateWindow();
  Form_Activate();
}

void HelpViewer::Form_Activate() {
  otherWindowWasActive_ = false;
  cmdClose->setText(QString::fromUtf8(texts::kCloseCaption));
  AssignMnemonics({cmdClose});
  txbText1->clear();
  txbText1->setReadOnly(true);
  Form_Resize();
  std::string shown;
  if (!ReadFile(shown)) {
    hide();
    return;
  }
  txbText1->setPlainText(WidgetText(shown));
  QTextCursor start = txbText1->textCursor();
  start.setPosition(0);
  txbText1->setTextCursor(start);
  txbText1->repaint();
}

bool HelpViewer::ReadFile(std::string& shown) {
  std::string text;
  platform::FsError error;
  if (!fs_.ReadTextFile(strFilename, text, error)) {
    prompts_.Inform(texts::ReadErrorText(error.number, error.description),
                    texts::kReadErrorTitleHelp, platform::Icon::Exclamation);
    return false;
  }
  if (text.empty()) {
    prompts_.Inform(texts::kFileIsEmpty, texts::kErrorTitle, platform::Icon::Exclamation);
    return false;
  }
  shown = FitToLimit(text);
  return true;
}

void HelpViewer::Form_Resize() {
  if (isMinimized()) return;
  const int width = twips::Width(this);
  const int height = twips::Height(this);
  twips::SetWidth(txbText1, width - kTextWidthLess);
  twips::SetHeight(txbText1, height - kTextHeightLess);
  twips::SetTop(cmdClose, twips::Top(txbText1) + twips::Height(txbText1) + kCloseBelowText);
  twips::SetLeft(cmdClose, (width - twips::Width(cmdClose)) / 2);
}

void HelpViewer::cmdClose_Click() {
  hide();
}

bool HelpViewer::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && otherWindowWasActive_) Form_Activate();
  return QWidget::event(event);
}

void HelpViewer::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    cmdClose_Click();
    return;
  }
  QWidget::keyPressEvent(event);
}

void HelpViewer::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Form_Resize();
}

}  // namespace gui
