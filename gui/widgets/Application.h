// SPDX-License-Identifier: GPL-3.0-or-later
// The application object every window needs, made before anything is asked or
// shown, named after the program's desktop entry, and its event loop: the
// program's entry reaches Qt Widgets only here.
#pragma once

#include <memory>

class QApplication;

namespace gui {

class Application {
 public:
  Application(int& argc, char** argv);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // Runs the event loop until the program ends; its exit code.
  int Exec();

 private:
  std::unique_ptr<QApplication> application_;
};

}  // namespace gui
