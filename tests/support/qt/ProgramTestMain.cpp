// SPDX-License-Identifier: GPL-3.0-or-later
// Window tests of the program's own windows run under the program's own
// application object, on Qt's offscreen platform: no display needed.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>

#include "gui/widgets/Application.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  gui::Application application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
