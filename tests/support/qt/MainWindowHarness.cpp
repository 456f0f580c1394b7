// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/qt/MainWindowHarness.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <cstdlib>
#include <filesystem>

#include "platform/qt/WidgetText.h"
#include "setup/SetupFile.h"

namespace testing_support {

MainWindowHarness::MainWindowHarness() {
  const std::string catalogue = std::string(QM_SOURCE_DIR) + "/common/qmb.dat";
  if (texts.Load(catalogue) <= 0) ADD_FAILURE() << "cannot load " << catalogue;

  std::string pattern = (std::filesystem::temp_directory_path() / "qm-config-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "cannot make " << pattern;
  configHome_ = pattern;
  if (const char* old = std::getenv("XDG_CONFIG_HOME"); old != nullptr) {
    hadConfigHome_ = true;
    savedConfigHome_ = old;
  }
  setenv("XDG_CONFIG_HOME", configHome_.c_str(), 1);

  window_ = std::make_unique<gui::MainWindow>(
      gui::Services{texts, prompts, events, clock, records, faulty, shutdown, urls});
}

MainWindowHarness::~MainWindowHarness() {
  window_.reset();
  if (hadConfigHome_) {
    setenv("XDG_CONFIG_HOME", savedConfigHome_.c_str(), 1);
  } else {
    unsetenv("XDG_CONFIG_HOME");
  }
  std::error_code ignored;
  std::filesystem::remove_all(configHome_, ignored);
}

gui::MainWindow& MainWindowHarness::Load() {
  window_->Form_Load();
  return *window_;
}

std::string MainWindowHarness::LastRunFile() const {
  return configHome_ + "/Quillmere/qmb.usr";
}

void MainWindowHarness::WriteSetupFile(const std::string& path, const setup::Setup& setup) {
  platform::FsError error;
  ASSERT_TRUE(setup::WriteSetupFile(fs, path, setup, error)) << path << ": " << error.description;
}

void MainWindowHarness::WriteLastRun(const setup::Setup& setup) {
  platform::FsError ignored;  // already there, or the write below fails
  fs.CreateFolder(configHome_ + "/Quillmere", ignored);
  WriteSetupFile(LastRunFile(), setup);
}

void MainWindowHarness::Tick(int n) {
  for (int i = 0; i < n; ++i) window_->RefreshEverySecond();
}

namespace {

void SendMouse(QWidget* widget, QEvent::Type type, QPoint point, Qt::MouseButton button) {
  const QPointF local(point);
  const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? button : Qt::NoButton;
  QMouseEvent event(type, local, widget->mapToGlobal(local), button, held, Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

}  // namespace

void ReleaseMouseOver(QWidget* widget, Qt::MouseButton button) {
  ReleaseMouseAt(widget, widget->rect().center(), button);
}

void ReleaseMouseAt(QWidget* widget, QPoint releasePoint, Qt::MouseButton button) {
  SendMouse(widget, QEvent::MouseButtonPress, widget->rect().center(), button);
  SendMouse(widget, QEvent::MouseButtonRelease, releasePoint, button);
}

void PressKey(QWidget* widget, Qt::Key key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
  QApplication::sendEvent(widget, &release);
}

void MouseEnters(QWidget* widget) {
  const QPointF centre = QRectF(widget->rect()).center();
  QEnterEvent enter(centre, widget->mapTo(widget->window(), centre), widget->mapToGlobal(centre));
  QApplication::sendEvent(widget, &enter);
}

void LeaveFocus(QWidget* widget) {
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(widget, &out);
}

void TypeAndLeave(QLineEdit* box, const std::string& text) {
  box->setText(WidgetText(text));
  LeaveFocus(box);
}

}  // namespace testing_support
