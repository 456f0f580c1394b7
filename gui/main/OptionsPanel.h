// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's options: the file extension, the skip list, the
// modified-since choice and the check boxes about pausing, the detailed report
// and saving the setup on quit.
#pragma once

#include <QObject>
#include <memory>
#include <string>

#include "engine/OperationContext.h"
#include "gui/main/PartHost.h"
#include "gui/main/Services.h"
#include "setup/Setup.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace gui {

class FocusFollowsMouse;
struct OptionsControls;

class OptionsPanel final : public QObject {
  Q_OBJECT

 public:
  OptionsPanel(QWidget& window, PartHost& host, const Services& services, FocusFollowsMouse& focus);
  ~OptionsPanel() override;

  void FillModifiedSinceList();

  // The setup's option fields.
  void ReadInto(setup::Setup& setup) const;
  void Write(const setup::Setup& setup);
  void Clear();
  // The snapshot's pause value, which unticking the suppress box gives back.
  void RememberPauseAfterFirstCopy(setup::CheckBox value);

  // The rule the extension box applies when it is left.
  void NormaliseExtension();
  // The extension filter in the normal form an operation gave it.
  void ShowFileExtension(const std::string& extension);
  // The skip list trimmed as an operation starts.
  void SetSkipList(const std::string& text);
  // The skip list's label, and its Clear button while it holds text.
  void ShowSkipList();
  void RefreshSkipListClearButton();
  // The save-on-quit box gives way to the setup menu's frames.
  void ShowSaveSetupOnQuit(bool shown);
  // After an operation: the pause choice is open unless details are suppressed.
  void RefreshPauseAfterFirstCopy();

  bool DetailedReportsSuppressed() const;
  bool SaveSetupOnQuit() const;
  // An unattended run ticks the box: a later Quit saves the setup for the next run.
  void TickSaveSetupOnQuit();
  // The modified-since entry as the operations read it.
  void FillChoices(engine::OperationChoices& choices) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void txbExcludedFilepaths_LostFocus();
  void cmdClearFolder2_Click();
  void chkSuppressDetailedReports_Click();
  void cboModifiedSince_Click();

  PartHost& host_;
  Services services_;
  // The pause choice the suppress box took away, given back when it is unticked.
  setup::CheckBox savedPauseAfterFirstCopy_ = setup::CheckBox::Clear;

  std::unique_ptr<OptionsControls> c_;
};

}  // namespace gui
