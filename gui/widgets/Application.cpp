#include "gui/widgets/Application.h"

#include <QApplication>

namespace gui {

Application::Application(int& argc, char** argv)
    : application_(std::make_unique<QApplication>(argc, argv)) {}

Application::~Application() = default;

int Application::Exec() {
  return QApplication::exec();
}

}  // namespace gui
