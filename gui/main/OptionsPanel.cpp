// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/main/OptionsPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "gui/main/MainWindowDesign.h"
#include "gui/main/OptionsControls.h"
#include "gui/widgets/FocusFollowsMouse.h"
#include "gui/widgets/FormRoutines.h"
#include "platform/qt/WidgetText.h"
#include "setup/SetupModel.h"

namespace gui {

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
      c_(std::make_unique<OptionsControls>(window)) {
  focus.Add(c_->cmdClearFolder2);
  connect(c_->cmdClearFolder2, &QPushButton::clicked, this, &OptionsPanel::cmdClearFolder2_Click);
  c_->txbFileExtension->installEventFilter(this);
  c_->txbExcludedFilepaths->installEventFilter(this);
  connect(c_->chkSuppressDetailedReports, &QCheckBox::stateChanged, this,
          &OptionsPanel::chkSuppressDetailedReports_Click);
  connect(c_->cboModifiedSince, &QComboBox::activated, this, &OptionsPanel::cboModifiedSince_Click);
}

OptionsPanel::~OptionsPanel() = default;

bool OptionsPanel::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut && LeavesTheBox(event)) {
    if (watched == c_->txbFileExtension) NormaliseExtension();
    if (watched == c_->txbExcludedFilepaths) txbExcludedFilepaths_LostFocus();
  }
  return false;
}

void OptionsPanel::FillModifiedSinceList() {
  c_->cboModifiedSince->clear();
  for (const setup::ModifiedSinceItem& item : setup::ModifiedSinceItems(services_.texts))
    c_->cboModifiedSince->addItem(WidgetText(item.text), item.itemData);
}

void OptionsPanel::ReadInto(setup::Setup& setup) const {
  setup.fileExtension = TextOf(c_->txbFileExtension);
  setup.excludedFilepaths = TextOf(c_->txbExcludedFilepaths);
  setup.modifiedSince = c_->cboModifiedSince->currentIndex();
  setup.pauseAfterFirstCopy = CheckValue(c_->chkPauseAfterFirstCopy);
  setup.suppressDetailedReports = CheckValue(c_->chkSuppressDetailedReports);
  setup.saveSetupOnQuit = CheckValue(c_->chkSaveSetupOnQuit);
}

void OptionsPanel::Write(const setup::Setup& setup) {
  SetText(c_->txbExcludedFilepaths, setup.excludedFilepaths);
  SetText(c_->txbFileExtension, setup.fileExtension);
  // Field 10 before field 9, as a setup file has them: checking 10 clears 9.
  SetCheckValue(c_->chkSuppressDetailedReports, setup.suppressDetailedReports);
  SetCheckValue(c_->chkSaveSetupOnQuit, setup.saveSetupOnQuit);
  SetCheckValue(c_->chkPauseAfterFirstCopy, setup.pauseAfterFirstCopy);
  c_->cboModifiedSince->setCurrentIndex(setup.modifiedSince);
}

void OptionsPanel::Clear() {
  c_->txbExcludedFilepaths->clear();
  c_->txbFileExtension->clear();
  c_->cboModifiedSince->setCurrentIndex(0);
  SetCheckValue(c_->chkSuppressDetailedReports, setup::CheckBox::Clear);
  SetCheckValue(c_->chkPauseAfterFirstCopy, setup::CheckBox::Clear);
  SetCheckValue(c_->chkSaveSetupOnQuit, setup::CheckBox::Clear);
  c_->chkPauseAfterFirstCopy->setEnabled(true);
}

void OptionsPanel::RememberPauseAfterFirstCopy(setup::CheckBox value) {
  savedPauseAfterFirstCopy_ = value;
}

void OptionsPanel::NormaliseExtension() {
  if (c_->txbFileExtension->text().isEmpty()) return;
  const setup::ExtensionCheck check = setup::CheckFileExtension(TextOf(c_->txbFileExtension));
  SetText(c_->txbFileExtension, check.text);
  if (check.tellUser)
    services_.prompts.Inform(setup::kFileExtensionMessage, setup::kFileExtensionTitle,
                             platform::Icon::Information);
}

void OptionsPanel::ShowFileExtension(const std::string& extension) {
  SetText(c_->txbFileExtension, extension);
}

void OptionsPanel::SetSkipList(const std::string& text) {
  SetText(c_->txbExcludedFilepaths, text);
}

void OptionsPanel::ShowSkipList() {
  c_->lblSkipFilepaths->show();
  RefreshSkipListClearButton();
}

void OptionsPanel::RefreshSkipListClearButton() {
  c_->cmdClearFolder2->setVisible(!c_->txbExcludedFilepaths->text().isEmpty());
}

void OptionsPanel::ShowSaveSetupOnQuit(bool shown) {
  c_->chkSaveSetupOnQuit->setVisible(shown);
}

void OptionsPanel::RefreshPauseAfterFirstCopy() {
  c_->chkPauseAfterFirstCopy->setEnabled(CheckValue(c_->chkSuppressDetailedReports) ==
                                         setup::CheckBox::Clear);
}

bool OptionsPanel::DetailedReportsSuppressed() const {
  return CheckValue(c_->chkSuppressDetailedReports) == setup::CheckBox::Ticked;
}

bool OptionsPanel::SaveSetupOnQuit() const {
  return CheckValue(c_->chkSaveSetupOnQuit) == setup::CheckBox::Ticked;
}

void OptionsPanel::TickSaveSetupOnQuit() {
  SetCheckValue(c_->chkSaveSetupOnQuit, setup::CheckBox::Ticked);
}

void OptionsPanel::FillChoices(engine::OperationChoices& choices) const {
  const QVariant days = c_->cboModifiedSince->currentData();
  choices.modifiedSinceText = ProgramText(c_->cboModifiedSince->currentText());
  choices.modifiedSinceDays = days.isValid() ? days.toInt() : -1;
}

void OptionsPanel::txbExcludedFilepaths_LostFocus() {
  c_->txbExcludedFilepaths->setToolTip(WidgetText(
      setup::ToolTipForLongText(TextOf(c_->txbExcludedFilepaths), design::kMaxLenWithoutToolTip)));
}

void OptionsPanel::cmdClearFolder2_Click() {
  c_->txbExcludedFilepaths->clear();
  c_->txbExcludedFilepaths->setToolTip(QString());
}

void OptionsPanel::chkSuppressDetailedReports_Click() {
  const setup::CheckBox suppress = CheckValue(c_->chkSuppressDetailedReports);
  if (suppress == setup::CheckBox::Ticked) {
    savedPauseAfterFirstCopy_ = CheckValue(c_->chkPauseAfterFirstCopy);
    SetCheckValue(c_->chkPauseAfterFirstCopy, setup::CheckBox::Clear);
    c_->chkPauseAfterFirstCopy->setEnabled(false);
  } else if (suppress == setup::CheckBox::Clear) {
    if (savedPauseAfterFirstCopy_ == setup::CheckBox::Ticked)
      SetCheckValue(c_->chkPauseAfterFirstCopy, setup::CheckBox::Ticked);
    c_->chkPauseAfterFirstCopy->setEnabled(true);
  }
}

void OptionsPanel::cboModifiedSince_Click() {
  if (host_.StartupCompleted()) host_.FocusNextStep();
}

}  // namespace gui
