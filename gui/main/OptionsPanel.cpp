// The option part's controls, its setup fields and the rules applied as the
// user edits them.
#include "gui/main/OptionsPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "gui/Texts.h"
#include "gui/main/MainWindowDesign.h"
#include "gui/widgets/FocusFollowsMouse.h"
#include "gui/widgets/FormRoutines.h"
#include "platform/qt/Twips.h"
#include "platform/qt/WidgetText.h"
#include "setup/SetupModel.h"

namespace gui {

using namespace design;

namespace {

// Focus changes that leave the text box itself: not a menu or another window
// (such as the message box the box's own check shows) taking it for a while.
bool LeavesTheBox(const QEvent* event) {
  const auto reason = static_cast<const QFocusEvent*>(event)->reason();
  return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}

}  // namespace

OptionsPanel::OptionsPanel(QWidget& window, PartHost& host, const Services& services,
                           FocusFollowsMouse& focus)
    : QObject(&window),
      host_(host),
      services_(services),
      lblBackupOnlyExtension(Label(&window, "lblBackupOnlyExtension",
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
  cboModifiedSince->setGeometry(
      platform::TwipsRect(kRight, kModifiedSinceTop, kModifiedSinceWidth, kBoxHeight));
  focus.Add(cmdClearFolder2);
  connect(cmdClearFolder2, &QPushButton::clicked, this, &OptionsPanel::cmdClearFolder2_Click);
  txbFileExtension->installEventFilter(this);
  txbExcludedFilepaths->installEventFilter(this);
  connect(chkSuppressDetailedReports, &QCheckBox::stateChanged, this,
          &OptionsPanel::chkSuppressDetailedReports_Click);
  connect(cboModifiedSince, &QComboBox::activated, this, &OptionsPanel::cboModifiedSince_Click);
}

bool OptionsPanel::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut && LeavesTheBox(event)) {
    if (watched == txbFileExtension) NormaliseExtension();
    if (watched == txbExcludedFilepaths) txbExcludedFilepaths_LostFocus();
  }
  return false;
}

void OptionsPanel::FillModifiedSinceList() {
  cboModifiedSince->clear();
  for (const setup::ModifiedSinceItem& item : setup::ModifiedSinceItems(services_.texts))
    cboModifiedSince->addItem(WidgetText(item.text), item.itemData);
}

void OptionsPanel::ReadInto(Setup& setup) const {
  setup.fileExtension = TextOf(txbFileExtension);
  setup.excludedFilepaths = TextOf(txbExcludedFilepaths);
  setup.modifiedSince = cboModifiedSince->currentIndex();
  setup.pauseAfterFirstCopy = CheckValue(chkPauseAfterFirstCopy);
  setup.suppressDetailedReports = CheckValue(chkSuppressDetailedReports);
  setup.saveSetupOnQuit = CheckValue(chkSaveSetupOnQuit);
}

void OptionsPanel::Write(const Setup& setup) {
  SetText(txbExcludedFilepaths, setup.excludedFilepaths);
  SetText(txbFileExtension, setup.fileExtension);
  // Field 10 before field 9, as a setup file has them: checking 10 clears 9.
  SetCheckValue(chkSuppressDetailedReports, setup.suppressDetailedReports);
  SetCheckValue(chkSaveSetupOnQuit, setup.saveSetupOnQuit);
  SetCheckValue(chkPauseAfterFirstCopy, setup.pauseAfterFirstCopy);
  cboModifiedSince->setCurrentIndex(setup.modifiedSince);
}

void OptionsPanel::Clear() {
  txbExcludedFilepaths->clear();
  txbFileExtension->clear();
  cboModifiedSince->setCurrentIndex(0);
  SetCheckValue(chkSuppressDetailedReports, 0);
  SetCheckValue(chkPauseAfterFirstCopy, 0);
  SetCheckValue(chkSaveSetupOnQuit, 0);
  chkPauseAfterFirstCopy->setEnabled(true);
}

void OptionsPanel::RememberPauseAfterFirstCopy(int value) {
  savedPauseAfterFirstCopy_ = static_cast<std::int16_t>(value);
}

void OptionsPanel::NormaliseExtension() {
  if (txbFileExtension->text().isEmpty()) return;
  const setup::ExtensionCheck check = setup::CheckFileExtension(TextOf(txbFileExtension));
  SetText(txbFileExtension, check.text);
  if (check.tellUser)
    services_.prompts.Inform(setup::kFileExtensionMessage, setup::kFileExtensionTitle,
                             platform::Icon::Information);
}

void OptionsPanel::SetSkipList(const std::string& text) {
  SetText(txbExcludedFilepaths, text);
}

void OptionsPanel::ShowSkipList() {
  lblSkipFilepaths->show();
  RefreshSkipListClearButton();
}

void OptionsPanel::RefreshSkipListClearButton() {
  cmdClearFolder2->setVisible(!txbExcludedFilepaths->text().isEmpty());
}

void OptionsPanel::ShowSaveSetupOnQuit(bool shown) {
  chkSaveSetupOnQuit->setVisible(shown);
}

void OptionsPanel::RefreshPauseAfterFirstCopy() {
  chkPauseAfterFirstCopy->setEnabled(CheckValue(chkSuppressDetailedReports) == 0);
}

bool OptionsPanel::DetailedReportsSuppressed() const {
  return CheckValue(chkSuppressDetailedReports) == 1;
}

bool OptionsPanel::SaveSetupOnQuit() const {
  return CheckValue(chkSaveSetupOnQuit) == 1;
}

void OptionsPanel::TickSaveSetupOnQuit() {
  SetCheckValue(chkSaveSetupOnQuit, 1);
}

void OptionsPanel::FillChoices(engine::OperationChoices& choices) const {
  const QVariant days = cboModifiedSince->currentData();
  choices.modifiedSinceText = ProgramText(cboModifiedSince->currentText());
  choices.modifiedSinceDays = days.isValid() ? days.toInt() : -1;
}

void OptionsPanel::txbExcludedFilepaths_LostFocus() {
  txbExcludedFilepaths->setToolTip(
      WidgetText(setup::ToolTipForLongText(TextOf(txbExcludedFilepaths), kMaxLenWithoutToolTip)));
}

void OptionsPanel::cmdClearFolder2_Click() {
  txbExcludedFilepaths->clear();
  txbExcludedFilepaths->setToolTip(QString());
}

void OptionsPanel::chkSuppressDetailedReports_Click() {
  const int suppress = CheckValue(chkSuppressDetailedReports);
  if (suppress == 1) {
    savedPauseAfterFirstCopy_ = static_cast<std::int16_t>(CheckValue(chkPauseAfterFirstCopy));
    SetCheckValue(chkPauseAfterFirstCopy, 0);
    chkPauseAfterFirstCopy->setEnabled(false);
  } else if (suppress == 0) {
    if (savedPauseAfterFirstCopy_ == 1) SetCheckValue(chkPauseAfterFirstCopy, 1);
    chkPauseAfterFirstCopy->setEnabled(true);
  }
}

void OptionsPanel::cboModifiedSince_Click() {
  if (host_.StartupCompleted()) host_.FocusNextStep();
}

}  // namespace gui
