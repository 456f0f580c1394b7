// SPDX-License-Identifier: GPL-3.0-or-later
// A main window for window tests, with every service it needs standing in: the
// real catalogue from the source tree, scripted prompts, an event loop that
// plays the user at chosen yields, a clock set by the test, an in-memory record
// store, a file system that fails where a test says, a command runner that only
// records (the shutdown runs no program), an opener that records addresses, and
// a temporary XDG_CONFIG_HOME.
#pragma once

#include <QPoint>
#include <QWidget>
#include <Qt>
#include <ctime>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "common/MessageCatalogue.h"
#include "common/text/Text.h"
#include "gui/main/FolderPanel.h"
#include "gui/main/MainWindow.h"
#include "gui/main/OperationRunner.h"
#include "gui/main/OptionsPanel.h"
#include "gui/main/SetupFiles.h"
#include "gui/main/WindowSetup.h"
#include "platform/Clock.h"
#include "platform/EventLoop.h"
#include "platform/PosixFileSystem.h"
#include "platform/RecordStore.h"
#include "platform/SystemShutdown.h"
#include "setup/Setup.h"
#include "tests/support/FaultyFileSystem.h"
#include "tests/support/FixedClock.h"
#include "tests/support/MemoryRecordStore.h"
#include "tests/support/RecordingCommandRunner.h"
#include "tests/support/RecordingUrlOpener.h"
#include "tests/support/ScriptedEventLoop.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/qt/FindControl.h"

class QLineEdit;
class QWidget;

namespace testing_support {

class MainWindowHarness {
 public:
  // Loads common/qmb.dat of the source tree; the window is made but not loaded.
  MainWindowHarness();
  ~MainWindowHarness();
  MainWindowHarness(const MainWindowHarness&) = delete;
  MainWindowHarness& operator=(const MainWindowHarness&) = delete;

  // Runs the load event and returns the window.
  gui::MainWindow& Load();
  gui::MainWindow& window() { return *window_; }

  // The refresh timer's tick, n times, as the running timer would give it.
  void Tick(int n = 1);
  std::string Text(int number) const { return texts.GetText(number); }
  const std::string& configHome() const { return configHome_; }
  // The last-run setup file: qmb.usr in the program's folder of configHome().
  std::string LastRunFile() const;
  // A setup file written as the program writes it; a failure fails the test.
  void WriteSetupFile(const std::string& path, const setup::Setup& setup);
  // The last-run setup file, its folder made first.
  void WriteLastRun(const setup::Setup& setup);

  common::MessageCatalogue texts;
  ScriptedPrompts prompts;
  FixedClock clock;
  MemoryRecordStore records;
  ScriptedEventLoop events;
  platform::PosixFileSystem fs{&text::LowerCaseAccented};  // listings in the program's name order
  // What the window works on: the real file system, failing only where a test says.
  platform::FaultyFileSystem faulty{fs};
  // The system's shutdown programs, recorded and never run.
  RecordingCommandRunner commands;
  platform::SystemShutdown shutdown{commands, ""};
  RecordingUrlOpener urls;

 private:
  std::string configHome_;
  std::string savedConfigHome_;
  bool hadConfigHome_ = false;
  std::unique_ptr<gui::MainWindow> window_;  // last: goes before the services it uses
};

// A part of the main window (gui::FolderPanel, gui::OperationRunner, ...).
template <typename Part>
Part& PartOf(const QWidget& window) {
  auto* part = window.findChild<Part*>();
  if (part == nullptr) throw std::runtime_error("the window has no such part");
  return *part;
}

// Input as the user gives it.
// Presses and releases a mouse button over the widget's centre, or releases it
// at a point of the widget (after a press at its centre).
void ReleaseMouseOver(QWidget* widget, Qt::MouseButton button = Qt::LeftButton);
void ReleaseMouseAt(QWidget* widget, QPoint releasePoint, Qt::MouseButton button = Qt::LeftButton);
void PressKey(QWidget* widget, Qt::Key key);
void MouseEnters(QWidget* widget);
// The widget loses the keyboard focus to another control (as by Tab).
void LeaveFocus(QWidget* widget);
// Types text into a box, replacing what it held, and leaves it.
void TypeAndLeave(QLineEdit* box, const std::string& text);

}  // namespace testing_support
