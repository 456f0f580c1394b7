// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/gui/main/OperationsWindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <cstdlib>

#include "platform/qt/WidgetText.h"
#include "tests/support/qt/FindControl.h"

namespace testing_support {

void OperationsWindow::SetFolders(const std::string& source, const std::string& target) {
  auto withSeparator = [](const std::string& path) {
    return path.empty() || path.back() == '/' ? path : path + "/";
  };
  SetPath(Get<QLineEdit>("txbDirectory(0)"), withSeparator(source));
  SetPath(Get<QLineEdit>("txbDirectory(1)"), withSeparator(target));
}

void OperationsWindow::OnConfirmDialog(std::function<void(gui::ConfirmOperationDialog&)> action) {
  QTimer::singleShot(0, &window(), [action = std::move(action)] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* dialog = qobject_cast<gui::ConfirmOperationDialog*>(widget);
      if (dialog == nullptr || !dialog->isVisible()) continue;
      action(*dialog);
      return;
    }
    ADD_FAILURE() << "the confirm dialog is not shown";
  });
}

void OperationsWindow::AnswerConfirmation(bool yes) {
  OnConfirmDialog([this, yes](gui::ConfirmOperationDialog& dialog) {
    confirmQuestion = ProgramText(Find<QLabel>(dialog, "lblPerformOperation")->text());
    Find<QPushButton>(dialog, yes ? "cmdYes" : "cmdNo")->click();
  });
}

bool OperationsWindow::ReportShown() const {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (qobject_cast<gui::ReportWindow*>(widget) != nullptr && widget->isVisible()) return true;
  return false;
}

}  // namespace testing_support
