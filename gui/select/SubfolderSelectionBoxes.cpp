// The selection window's check boxes: each shows the entry scrolled into its
// place, and every tick, whether by a click, "Select all" or the scroll bar,
// passes the list's rules.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

#include "gui/select/SubfolderSelectionDesign.h"
#include "gui/select/SubfolderSelectionWindow.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/Twips.h"
#include "platform/qt/WidgetText.h"

namespace gui {

namespace {

using namespace design::selection;

// A caption shows "&" as it is rather than as a shortcut mark.
QString BoxCaption(const std::string& entry) {
  return WidgetText(gui::ShortenEntryText(entry)).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

}  // namespace

void SubfolderSelectionWindow::CreateBoxes() {
  const QFont font = platform::FontByName(cmdAccept->font(), "Arial");
  for (int k = 0; k < intNumVisibleBoxes; ++k) {
    auto* box = new QCheckBox(picSubfolders);
    box->setGeometry(
        platform::TwipsRect(kBoxLeft, k * kBoxHeight, PictureWidth() - kBoxLeft, kBoxHeight));
    box->setFont(font);
    box->installEventFilter(this);
    connect(box, &QCheckBox::toggled, this, [this, k] { chkSubfolder_Click(k); });
    box->show();
    chkSubfolder.push_back(box);
  }
}

void SubfolderSelectionWindow::RemoveBoxes() {
  for (QCheckBox* box : chkSubfolder) delete box;
  chkSubfolder.clear();
}

void SubfolderSelectionWindow::ShowEntriesInBoxes() {
  for (int k = 0; k < static_cast<int>(chkSubfolder.size()); ++k) {
    QCheckBox* box = chkSubfolder[static_cast<std::size_t>(k)];
    const gui::SubfolderEntry& entry = choices_->Entry(intFirstVisible + k);
    // The entries' ticks already obey the rules.
    const QSignalBlocker quiet(box);
    box->setText(BoxCaption(entry.text));
    box->setChecked(entry.ticked);
  }
}

void SubfolderSelectionWindow::chkSubfolder_Click(int k) {
  if (blnBusy) return;
  QCheckBox* box = chkSubfolder[static_cast<std::size_t>(k)];
  const bool ticked = choices_->SetTicked(intFirstVisible + k, box->isChecked());
  if (box->isChecked() != ticked) {
    const QSignalBlocker quiet(box);
    box->setChecked(ticked);
  }
  UpdateSelectionCaption();
}

void SubfolderSelectionWindow::cmdSelectDeselectAllSubfolders_Click(int index) {
  if (blnBusy) return;
  choices_->SetAll(index == 1);
  ShowEntriesInBoxes();
  UpdateSelectionCaption();
  cmdAccept->setFocus(Qt::OtherFocusReason);
}

void SubfolderSelectionWindow::vsbScrollBar_Change() {
  if (blnBusy) return;
  intFirstVisible = vsbScrollBar->value();
  ShowEntriesInBoxes();
  cmdAccept->setFocus(Qt::OtherFocusReason);
}

void SubfolderSelectionWindow::UpdateSelectionCaption() {
  lblNumSubfolders->setText(WidgetText(choices_->SelectionCaption(request_.caption)));
}

}  // namespace gui
