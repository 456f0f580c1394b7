// The selection window's reading of the disk: progress while each subfolder is
// described, then the sorted entries in their boxes with the scroll bar.
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>

#include "common/text/Text.h"
#include "folders/SubfolderDescription.h"
#include "gui/Texts.h"
#include "gui/select/SubfolderSelectionDesign.h"
#include "gui/select/SubfolderSelectionWindow.h"
#include "gui/widgets/FormRoutines.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/Twips.h"
#include "platform/qt/WidgetText.h"

namespace gui {

namespace {

using namespace design::selection;

constexpr int kProgressFontSize = 11;

void SetColours(QWidget* window, QLabel* picture, QLabel* captionLine) {
  SetBackColors(window, kLightYellow);
  QPalette list = picture->palette();
  list.setColor(QPalette::Window, kListColour);
  picture->setPalette(list);
  QPalette caption = captionLine->palette();
  caption.setColor(QPalette::WindowText, Qt::black);
  captionLine->setPalette(caption);
}

// How many progress dots fit on the picture's line after the words.
int DotsThatFit(const QLabel* picture) {
  const QFontMetrics metrics(picture->font());
  const int room = picture->contentsRect().width() - picture->indent() -
                   metrics.horizontalAdvance(WidgetText(gui::ReadingDiskText(0)));
  return std::max(0, room / std::max(1, metrics.horizontalAdvance(QStringLiteral(" ."))));
}

}  // namespace

void SubfolderSelectionWindow::Form_Activate() {
  blnBusy = true;
  blnCancelled = false;
  SetColours(this, picSubfolders, lblNumSubfolders);
  RemoveBoxes();
  lblNumSubfolders->clear();
  QFont font = platform::FontByName(picSubfolders->font(), "Arial");
  font.setPointSize(kProgressFontSize);
  font.setBold(false);
  picSubfolders->setFont(font);
  picSubfolders->setText(WidgetText(gui::ReadingDiskText(0)));
  picSubfolders->repaint();

  setWindowTitle(WidgetText(request_.caption));
  vsbScrollBar->hide();
  picSubfolders->resize(platform::TwipsToPixels(PictureWidth()),
                        platform::TwipsToPixels(twips::Height(this) - kHeightBesideReadingPicture));
  ArrangeControls();
  dotsThatFit_ = DotsThatFit(picSubfolders);
  repaint();
  if (ReadDisk()) ShowEntries();
}

void SubfolderSelectionWindow::ShowReadingProgress(int subfoldersRead) {
  const QString progress = WidgetText(gui::ReadingDiskText(std::min(subfoldersRead, dotsThatFit_)));
  if (picSubfolders->text() == progress) return;
  picSubfolders->setText(progress);
  picSubfolders->repaint();
}

bool SubfolderSelectionWindow::ReadDisk() {
  std::string source = request_.sourceFolder;
  text::SetSingleTrailingSeparator(source);
  std::vector<std::string> names;
  platform::FsError error;
  if (!folders::ListSubfoldersToDescribe(services_.fs, source, names, error)) {
    services_.prompts.Inform(error.description, texts::kReadErrorTitle,
                             platform::Icon::Exclamation);
    Leave(false);
    return false;
  }
  // Without subfolders the window goes on saying it reads; Cancel and the close box act.
  if (names.empty()) return false;

  choices_ = std::make_unique<gui::SubfolderChoices>(source, request_.targetFolder);
  int read = 0;
  for (const std::string& name : names) {
    choices_->Add(folders::DescribeSubfolder(services_.fs, services_.events, services_.prompts,
                                             source, name));
    ShowReadingProgress(++read);
    services_.events.ProcessEvents();
    if (blnCancelled) return false;
  }
  choices_->Sort();
  choices_->TickInAdvance(request_.includedFolders);
  return true;
}

void SubfolderSelectionWindow::ShowEntries() {
  picSubfolders->clear();
  const int count = choices_->Count();
  intNumVisibleBoxes = std::min(count, std::max(1, request_.maxCheckboxes));
  twips::SetHeight(picSubfolders, intNumVisibleBoxes * kBoxHeight);
  twips::SetHeight(this, twips::Height(picSubfolders) + kHeightBesideBoxes);
  if (count > intNumVisibleBoxes) {
    vsbScrollBar->setGeometry(vsbScrollBar->x(), picSubfolders->y(),
                              vsbScrollBar->sizeHint().width(), picSubfolders->height());
    vsbScrollBar->setRange(0, count - intNumVisibleBoxes);
    vsbScrollBar->setValue(0);
    vsbScrollBar->setSingleStep(1);
    vsbScrollBar->setPageStep(request_.maxCheckboxes - 1);
    vsbScrollBar->show();
    vsbScrollBar->raise();
  }
  FitToWidth();
  CreateBoxes();
  intFirstVisible = 0;
  ShowEntriesInBoxes();
  UpdateSelectionCaption();
  cmdCancel->setFocus(Qt::OtherFocusReason);
  blnBusy = false;
}

}  // namespace gui
