// SPDX-License-Identifier: GPL-3.0-or-later
// On a screen of 1600×1000 at a scale factor of 2 (800×500 for the windows),
// smaller than the main window's design, every window fits the screen: the
// main window opens smaller and scrolls, the selection and help windows lie
// within the screen too.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>

#include "gui/select/SubfolderSelectionWindow.h"
#include "platform/qt/Twips.h"
#include "tests/support/TestTree.h"
#include "tests/support/qt/MainWindowHarness.h"

namespace {

using testing_support::Find;
using testing_support::MainWindowHarness;

QRect Screen() {
  return QGuiApplication::primaryScreen()->availableGeometry();
}

TEST(SmallScreen, TheScreenIsSmallerThanTheMainWindowsDesign) {
  ASSERT_EQ(Screen().size(), QSize(800, 500));
  EXPECT_GT(platform::TwipsToPixels(7920), Screen().height());
}

TEST(SmallScreen, TheMainWindowFitsAndScrollsToItsBottom) {
  MainWindowHarness harness;
  gui::MainWindow& window = harness.Load();
  QCoreApplication::processEvents();
  EXPECT_TRUE(Screen().contains(window.frameGeometry()))
      << window.frameGeometry().y() << "+" << window.frameGeometry().height();
  auto* scroll = window.findChild<QScrollArea*>();
  ASSERT_NE(scroll, nullptr);
  QScrollBar* bar = scroll->verticalScrollBar();
  ASSERT_TRUE(bar->isVisible());
  EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());  // it scrolls one way only
  // Scrolled down, the window's lowest line comes into sight.
  bar->setValue(bar->maximum());
  QWidget* quit = Find<QPushButton>(window, "cmdQuit");
  const QPoint bottom = quit->mapTo(scroll->viewport(), QPoint(0, quit->height()));
  EXPECT_LE(bottom.y(), scroll->viewport()->height());
}

TEST(SmallScreen, TheSelectionWindowOpenedFromTheMainWindowFits) {
  MainWindowHarness harness;
  testing_support::TestTree tree;
  for (int i = 0; i < 20; ++i) tree.File("src/F" + std::to_string(10 + i) + "/a.txt", "a");
  setup::Setup setup;
  setup.sourceFolder = tree.Path("src/");
  harness.WriteLastRun(setup);
  gui::MainWindow& window = harness.Load();
  QRect seen;
  std::size_t boxes = 0;
  QTimer::singleShot(0, [&] {
    auto* selection = window.findChild<gui::SubfolderSelectionWindow*>();
    QCoreApplication::processEvents();
    seen = selection->frameGeometry();
    boxes = selection->chkSubfolder().size();
    selection->Controls().cmdCancel->click();
  });
  testing_support::ReleaseMouseOver(Find<QPushButton>(window, "cmdSelectSubfolders"));
  EXPECT_TRUE(Screen().contains(seen)) << seen.y() << "+" << seen.height();
  EXPECT_GE(boxes, 1u);
}

}  // namespace

// The offscreen platform's screen, as its configuration file describes it.
constexpr const char* kSmallScreen = R"({
  "synchronousWindowSystemEvents": true,
  "windowFrameMargins": true,
  "screens": [{"name": "small", "x": 0, "y": 0, "width": 1600, "height": 1000,
               "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]
})";

int main(int argc, char** argv) {
  QTemporaryDir folder;
  QFile config(folder.filePath(QStringLiteral("small-screen.json")));
  if (!folder.isValid() || !config.open(QIODevice::WriteOnly) || config.write(kSmallScreen) < 0)
    return 1;
  config.close();
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toUtf8());
  qputenv("QT_SCALE_FACTOR", "2");
  QApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
