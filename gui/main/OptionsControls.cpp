// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/main/OptionsControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "gui/Texts.h"
#include "gui/main/MainWindowDesign.h"
#include "gui/widgets/FormRoutines.h"
#include "platform/qt/Twips.h"

namespace gui {

using namespace design;

OptionsControls::OptionsControls(QWidget& window)
    : lblBackupOnlyExtension(Label(&window, "lblBackupOnlyExtension",
                                   texts::kBackupOnlyExtensionCaption, kRight, kExtensionLabelTop,
                                   kExtensionLabelWidth, kLineHeight)),
      txbFileExtension(TextBox(&window, "txbFileExtension", kExtensionBoxLeft, kExtensionBoxTop,
                               kExtensionBoxWidth)),
      lblSkipFilepaths(Label(&window, "lblSkipFilepaths", texts::kSkipFilepathsCaption, kRight,
                             kSkipLabelTop, kSkipLabelWidth, kLineHeight)),
      txbExcludedFilepaths(TextBox(&window, "txbExcludedFilepaths", kSkipBoxLeft, kSkipBoxTop,
                                   kClearLeft - kFolderBoxGap - kSkipBoxLeft)),
      cmdClearFolder2(Button(&window, "cmdClearFolder(2)", texts::kClearCaption, kClearLeft,
                             kSkipClearTop, kClearWidth)),
      cboModifiedSince(Named(new QComboBox(&window), "cboModifiedSince")),
      chkPauseAfterFirstCopy(CheckBox(&window, "chkPauseAfterFirstCopy",
                                      texts::kPauseAfterFirstCopyCaption, kPauseAfterFirstCopyTop)),
      chkSuppressDetailedReports(CheckBox(&window, "chkSuppressDetailedReports",
                                          texts::kSuppressDetailedReportsCaption,
                                          kSuppressDetailedReportsTop)),
      chkSaveSetupOnQuit(CheckBox(&window, "chkSaveSetupOnQuit", texts::kSaveSetupOnQuitCaption,
                                  kSaveSetupOnQuitTop, kSaveSetupOnQuitWidth)) {
  txbFileExtension->setMaxLength(6);
  // The labels' underlined letters lead to their boxes.
  lblBackupOnlyExtension->setBuddy(txbFileExtension);
  lblSkipFilepaths->setBuddy(txbExcludedFilepaths);
  cboModifiedSince->setGeometry(
      platform::TwipsRect(kRight, kModifiedSinceTop, kModifiedSinceWidth, kBoxHeight));
}

}  // namespace gui
