// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/widgets/Application.h"

#include <QApplication>

#include "gui/widgets/ProgramIcon.h"

namespace gui {

Application::Application(int& argc, char** argv)
    : application_(std::make_unique<QApplication>(argc, argv)) {
  // The desktop matches the windows to the desktop entry, and so to its icon.
  QGuiApplication::setDesktopFileName(QString::fromLatin1(kApplicationId));
}

Application::~Application() = default;

int Application::Exec() {
  return QApplication::exec();
}

}  // namespace gui
