// A loaded main window for tests of the operations, the report window and the
// confirm dialog: an event loop that plays the user at chosen yields of a run,
// a clock that records each wait, scripted prompts and real temporary trees.
#pragma once

#include <QPushButton>
#include <ctime>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/MessageCatalogue.h"
#include "gui/main/MainWindow.h"
#include "gui/main/OperationRunner.h"
#include "gui/report/ConfirmOperationDialog.h"
#include "gui/report/ReportWindow.h"
#include "platform/Clock.h"
#include "platform/EventLoop.h"
#include "platform/PosixFileSystem.h"
#include "tests/support/FixedClock.h"
#include "tests/support/ScriptedEventLoop.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TestTree.h"
#include "tests/support/qt/MainWindowHarness.h"

namespace testing_support {

class OperationsWindow {
 public:
  OperationsWindow();
  ~OperationsWindow();
  OperationsWindow(const OperationsWindow&) = delete;
  OperationsWindow& operator=(const OperationsWindow&) = delete;

  gui::MainWindow& main() { return *window_; }
  gui::OperationRunner& runner() { return PartOf<gui::OperationRunner>(*window_); }
  gui::ReportWindow& report() { return runner().ReportScreen(); }
  // A control of the main window by its name.
  template <typename Control = QPushButton>
  Control* Get(const char* name) {
    return Find<Control>(*window_, name);
  }
  std::string Text(int number) const { return texts.GetText(number); }
  // Source and target as the folder buttons leave them: with a trailing separator.
  void SetFolders(const std::string& source, const std::string& target);
  // Acts on the confirm dialog once it is shown (it runs its own event loop).
  void OnConfirmDialog(std::function<void(gui::ConfirmOperationDialog&)> action);
  // Answers the confirm dialog once it is shown; its question is kept.
  void AnswerConfirmation(bool yes);
  // Whether the report window has been shown and not closed.
  bool ReportShown() const;

  common::MessageCatalogue texts;
  ScriptedPrompts prompts;
  testing_support::FixedClock clock;
  MemoryRecordStore records;
  ScriptedEventLoop events;
  platform::PosixFileSystem fs;
  TestTree tree;
  std::string confirmQuestion;  // what the dialog asked, once answered

 private:
  TestTree configHome_;
  std::string savedConfigHome_;
  bool hadConfigHome_ = false;
  std::unique_ptr<gui::MainWindow> window_;  // last: goes before the services it uses
};

// A mouse button pressed and released over the button, as the user does it.
inline void Press(QPushButton* button) {
  ReleaseMouseOver(button);
}

}  // namespace testing_support
