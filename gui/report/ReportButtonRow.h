// SPDX-License-Identifier: GPL-3.0-or-later
// The row below the report: copy, pause/continue, cancel/close and the check
// box beside the pause button. Which are shown and with which caption, where
// they lie, and the copy button's caption as the selection changes.
#pragma once

#include <QObject>
#include <optional>
#include <string>

#include "common/MessageCatalogue.h"
#include "gui/report/ReportControls.h"

class QAbstractButton;

namespace gui {

class ReportHost;
class ReportText;

// The three buttons below the report: each shown with its caption, or hidden.
struct ReportButtons {
  bool copyToClipboard = false;
  std::optional<std::string> pauseContinue{};
  std::optional<std::string> cancelClose{};
};

class ReportButtonRow final : public QObject {
  Q_OBJECT

 public:
  ReportButtonRow(QWidget& window, const ReportControls& controls, ReportHost& host,
                  const common::MessageCatalogue& texts, const ReportText& text);

  // The captions the window is loaded with.
  void LoadCaptions();
  void Show(const ReportButtons& buttons);
  // A run starts: the pause button alone. It has ended: copy and close.
  void ShowRunning();
  void ShowEnded();
  // "Display report screen": copy and close.
  void ShowForLastReport();
  // Cancel was pressed: the cancel button closes from now on, and the pause goes.
  void ShowCancelled();
  // The buttons and the check box in their row below the text.
  void Place();
  // The cancel button and the free-space label end where the text box ends.
  void AlignRight();
  // The pause button centred in the window, the check box beside it.
  void Centre();
  // The captions tell what a press does.
  bool PauseButtonPauses() const { return pauseButtonPauses_; }
  bool CancelButtonCancels() const { return cancelButtonCancels_; }
  // The wait of a full text box: the pause button hidden, Copy offered, the
  // cancel button and the check box without effect until Release.
  struct Held {
    bool copyShown, copyEnabled, pauseShown, cancelEnabled, checkBoxEnabled;
  };
  Held HoldForWait();
  void Release(const Held& held);
  // The copy button's press: the selection or else the whole report.
  void CopyReport();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SetPauseCaption(const std::string& caption);
  void SetCancelCaption(const std::string& caption);
  void SetCopyCaption(const std::string& caption, int width);
  void FollowSelection();  // a left release in the text box

  QWidget& window_;
  const ReportControls& c_;
  ReportHost& host_;
  const common::MessageCatalogue& texts_;
  const ReportText& text_;
  bool pauseButtonPauses_ = false;   // its caption is "Pause", not "Continue"
  bool cancelButtonCancels_ = true;  // its caption is "Cancel operation", not a close
};

}  // namespace gui
