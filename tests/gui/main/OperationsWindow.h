// SPDX-License-Identifier: GPL-3.0-or-later
// A loaded main window for tests of the operations and the confirm dialog, on
// real temporary trees: the harness's services, with helpers to set the folders
// and to answer the confirm dialog.
#pragma once

#include <QPushButton>
#include <functional>
#include <string>

#include "gui/main/MainWindow.h"
#include "gui/main/OperationRunner.h"
#include "gui/report/ConfirmOperationDialog.h"
#include "gui/report/ReportWindow.h"
#include "tests/support/TestTree.h"
#include "tests/support/qt/MainWindowHarness.h"

namespace testing_support {

class OperationsWindow : public MainWindowHarness {
 public:
  OperationsWindow() { Load(); }

  gui::MainWindow& main() { return window(); }
  gui::OperationRunner& runner() { return PartOf<gui::OperationRunner>(window()); }
  gui::ReportWindow& report() { return runner().ReportScreen(); }
  // A control of the main window by its name.
  template <typename Control = QPushButton>
  Control* Get(const char* name) {
    return Find<Control>(window(), name);
  }
  // Source and target as the folder buttons leave them: with a trailing separator.
  void SetFolders(const std::string& source, const std::string& target);
  // Acts on the confirm dialog once it is shown (it runs its own event loop).
  void OnConfirmDialog(std::function<void(gui::ConfirmOperationDialog&)> action);
  // Answers the confirm dialog once it is shown; its question is kept.
  void AnswerConfirmation(bool yes);
  // Whether the report window has been shown and not closed.
  bool ReportShown() const;

  TestTree tree;
  std::string confirmQuestion;  // what the dialog asked, once answered
};

// A mouse button pressed and released over the button, as the user does it.
inline void Press(QPushButton* button) {
  ReleaseMouseOver(button);
}

}  // namespace testing_support
