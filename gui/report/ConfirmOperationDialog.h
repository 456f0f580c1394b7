// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog that asks, before a back-up started by hand, whether the settings
// are right and the back-up is to go ahead.
#pragma once

#include <QDialog>
#include <QPoint>

#include "common/MessageCatalogue.h"

class QLabel;
class QPushButton;

namespace gui {

// What the dialog asks about and where it stands.
struct ConfirmRequest {
  bool backupOperation = false;  // the question is about the source's files
  bool singleFile = false;       // the source holds one file and no subfolder
  QPoint topLeft;                // on the screen, in twips
};

class ConfirmOperationDialog final : public QDialog {
  Q_OBJECT

 public:
  ConfirmOperationDialog(QWidget& owner, const common::MessageCatalogue& texts);

  // Shows the dialog modally; true on Yes. No and the close box answer false.
  bool Confirm(const ConfirmRequest& request);

 protected:
  void showEvent(QShowEvent* event) override;
  // The close box and Escape answer No: leaving without an answer must not
  // start a back-up.
  void reject() override;

 private:
  void Form_Load();
  void Form_Activate();  // texts and place, each time the dialog is shown
  void cmdYes_Click();
  void cmdNo_Click();

  const common::MessageCatalogue& texts_;
  ConfirmRequest request_;
  bool performOperation_ = false;  // the user's last answer: true for Yes

  QLabel* lblDescr = nullptr;
  QLabel* lblPerformOperation = nullptr;
  QPushButton* cmdYes = nullptr;
  QPushButton* cmdNo = nullptr;
};

}  // namespace gui
