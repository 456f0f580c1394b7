// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/main/MainWindowMnemonics.h"

#include <QGroupBox>
#include <QPushButton>
#include <QString>
#include <algorithm>
#include <initializer_list>
#include <vector>

#include "gui/widgets/Mnemonics.h"

namespace gui {

namespace {

// A frame's buttons from top to bottom.
std::vector<QWidget*> ButtonsOf(const QWidget& window, const char* frame) {
  const auto* box = window.findChild<QGroupBox*>(QString::fromLatin1(frame));
  if (box == nullptr) return {};
  QList<QPushButton*> buttons = box->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly);
  std::sort(buttons.begin(), buttons.end(),
            [](const QWidget* a, const QWidget* b) { return a->y() < b->y(); });
  return {buttons.begin(), buttons.end()};
}

std::vector<QWidget*> Named(const QWidget& window, std::initializer_list<const char*> names) {
  std::vector<QWidget*> controls;
  for (const char* name : names)
    if (auto* control = window.findChild<QWidget*>(QString::fromLatin1(name)))
      controls.push_back(control);
  return controls;
}

}  // namespace

void AssignMainWindowMnemonics(QWidget& window) {
  // The three Clear buttons have few letters: they choose before Setup, which
  // has a letter to spare.
  std::vector<QWidget*> menu = ButtonsOf(window, "fraMenu");
  const std::vector<QWidget*> setup = Named(window, {"cmdSetup"});
  std::erase_if(menu, [&](const QWidget* button) { return button == setup.front(); });
  QString used = AssignMnemonics(menu);
  QString beside =
      AssignMnemonics(
          Named(window, {"cmdClearFolder(0)", "cmdClearFolder(1)", "cmdClearFolder(2)"}), used)
          .mid(used.size());
  used = AssignMnemonics(setup, used + beside);
  beside +=
      AssignMnemonics(Named(window, {"cmdRemoveSubfolder", "chkIncludeSubfolders",
                                     "chkExcludeFilesInSourceFolder", "lblBackupOnlyExtension",
                                     "lblSkipFilepaths", "chkPauseAfterFirstCopy",
                                     "chkSuppressDetailedReports", "chkSaveSetupOnQuit"}),
                      used)
          .mid(used.size());
  AssignMnemonics(ButtonsOf(window, "fraSetup"), beside);
  AssignMnemonics(ButtonsOf(window, "fraSaveSetup"), beside);
}

}  // namespace gui
