// The dialog that asks, before a back-up started by hand, whether the settings
// are right and the back-up is to go ahead.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace gui {

class MainWindow;

class ConfirmOperationDialog final : public QDialog {
  Q_OBJECT

 public:
  explicit ConfirmOperationDialog(MainWindow& main);

  void Form_Load();
  void Form_Activate();  // texts and place, each time the dialog is shown
  void cmdYes_Click();
  void cmdNo_Click();

  // The user's last answer: true for Yes.
  bool blnPerformOperation = false;

  QLabel* lblDescr = nullptr;
  QLabel* lblPerformOperation = nullptr;
  QPushButton* cmdYes = nullptr;
  QPushButton* cmdNo = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  // The close box and Escape answer No: leaving without an answer must not
  // start a back-up.
  void reject() override;

 private:
  MainWindow& main_;
};

}  // namespace gui
