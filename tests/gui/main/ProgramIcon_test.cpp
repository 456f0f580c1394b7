// SPDX-License-Identifier: GPL-3.0-or-later
// How the desktop knows the program's windows: the main window's icon, which
// the program's other windows take, and the desktop file name that matches the
// windows to the desktop entry.
#include "gui/widgets/ProgramIcon.h"

#include <gtest/gtest.h>

#include <QGuiApplication>

#include "gui/main/OperationRunner.h"
#include "gui/report/ReportWindow.h"
#include "tests/support/qt/MainWindowHarness.h"

namespace {

TEST(ProgramIcon, TheWindowsShowTheProgramsIconUnderItsDesktopEntry) {
  testing_support::MainWindowHarness harness;
  gui::MainWindow& window = harness.Load();

  EXPECT_EQ(QGuiApplication::desktopFileName().toStdString(), "local.quillmere.Quillmere");
  const QIcon icon = window.windowIcon();
  ASSERT_FALSE(icon.isNull());
  // Found beside the program here, as in a build tree: 48 and 256 pixels at least.
  EXPECT_FALSE(icon.pixmap(48, 48).isNull());
  EXPECT_GE(icon.availableSizes().size(), 2);
  gui::ReportWindow& report = testing_support::PartOf<gui::OperationRunner>(window).ReportScreen();
  EXPECT_EQ(report.windowIcon().cacheKey(), icon.cacheKey());
}

}  // namespace
