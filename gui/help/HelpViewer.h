// SPDX-License-Identifier: GPL-3.0-or-later
// The help viewer: the program's help file in a read-only text box, in a window
// of its own that stays open beside the main window until it is closed. It is
// made on first use and afterwards only shown and hidden.
#pragma once

#include <QWidget>
#include <string>

#include "platform/FileSystem.h"
#include "platform/Prompts.h"

class QPlainTextEdit;
class QPushButton;

namespace gui {

class HelpViewer final : public QWidget {
  Q_OBJECT

 public:
  // The help file's name; it lies in the program's folder.
  static inline const char* const kHelpFileName = "qmb_help.txt";
  // The text box gets at most this many characters of the file.
  static constexpr long kMaxShownCharacters = 65530;

  // A window of its own, kept in front of owner.
  HelpViewer(platform::FileSystem& fs, platform::Prompts& prompts, QWidget* owner);

  // What Help does: a minimised viewer is restored, a viewer in its normal state
  // is placed over owner (a maximised one stays so), and it is shown in front,
  // not modally, with `file` under `caption`.
  void ShowOver(const QWidget& owner, const std::string& file, const std::string& caption);

  // Each time the viewer becomes the active window coming from another window
  // of the program, and at each ShowOver: the file is read again and shown from
  // its beginning; a file that is empty or cannot be read is explained, and the
  // viewer hides.
  void Form_Activate();
  // The text box fills the window; Close stays centred below it.
  void Form_Resize();
  void cmdClose_Click();  // hides the viewer

  std::string strFilename;  // full path of the file shown
  QPlainTextEdit* txbText1 = nullptr;
  QPushButton* cmdClose = nullptr;

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;  // Escape closes, as Close does
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The file's text, cut to the limit with the two notes; false after telling
  // the user why there is nothing to show.
  bool ReadFile(std::string& shown);

  platform::FileSystem& fs_;
  platform::Prompts& prompts_;
  bool otherWindowWasActive_ = false;
};

}  // namespace gui
