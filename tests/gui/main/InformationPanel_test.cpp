// SPDX-License-Identifier: GPL-3.0-or-later
// Help and the publisher frame from the main window: Help shows the program's
// help text in the viewer over the window, and the publisher's name opens the
// web address, or stays plain text while the program has none.
#include "gui/main/InformationPanel.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "common/Messages.h"
#include "gui/help/HelpViewer.h"
#include "gui/widgets/ButtonRelease.h"
#include "platform/Paths.h"
#include "platform/qt/Twips.h"
#include "platform/qt/WidgetText.h"
#include "tests/support/TestTree.h"
#include "tests/support/qt/MainWindowHarness.h"

namespace {

using testing_support::Find;
using testing_support::MainWindowHarness;
using testing_support::ReleaseMouseOver;

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

gui::HelpViewer* Viewer(const QWidget& window) {
  return window.findChild<gui::HelpViewer*>();
}

TEST(Help, ShowsTheProgramsHelpTextOverTheMainWindow) {
  MainWindowHarness harness;
  gui::MainWindow& window = harness.Load();
  // Found as the program finds it: beside the executable.
  const std::string helpFile = platform::FindDataFile("qmb_help.txt");
  ASSERT_EQ(helpFile, platform::ProgramFolder() + "/qmb_help.txt");

  ReleaseMouseOver(Find<QPushButton>(window, "cmdHelp"));

  gui::HelpViewer* viewer = Viewer(window);
  ASSERT_NE(viewer, nullptr);
  EXPECT_TRUE(viewer->isVisible());
  EXPECT_FALSE(viewer->isModal());
  EXPECT_EQ(ProgramText(viewer->windowTitle()), harness.Text(msg::kHelpTitle));
  EXPECT_EQ(viewer->strFilename, helpFile);
  std::string shown = viewer->txbText1->toPlainText().toStdString();
  EXPECT_EQ(shown, std::regex_replace(FileText(helpFile), std::regex("\r\n"), "\n"));
  EXPECT_EQ(viewer->pos(),
            window.pos() + QPoint(platform::TwipsToPixels(100), platform::TwipsToPixels(380)));
  EXPECT_TRUE(harness.prompts.Asked().empty());

  // Closed, and shown again by the next press.
  viewer->cmdClose->click();
  EXPECT_FALSE(viewer->isVisible());
  ReleaseMouseOver(Find<QPushButton>(window, "cmdHelp"));
  EXPECT_TRUE(viewer->isVisible());
  EXPECT_EQ(Viewer(window), viewer);
}

// F1 opens the help from wherever the focus is, as the button does, but not
// while the menu is disabled.
TEST(Help, F1OpensItUnlessTheMenuIsDisabled) {
  MainWindowHarness harness;
  gui::MainWindow& window = harness.Load();
  Find<QGroupBox>(window, "fraMenu")->setEnabled(false);
  testing_support::PressKey(&window, Qt::Key_F1);
  EXPECT_EQ(Viewer(window), nullptr);

  Find<QGroupBox>(window, "fraMenu")->setEnabled(true);
  QWidget* focus = Find<QLineEdit>(window, "txbFileExtension");
  focus->setFocus();
  testing_support::PressKey(focus, Qt::Key_F1);
  ASSERT_NE(Viewer(window), nullptr);
  EXPECT_TRUE(Viewer(window)->isVisible());
}

TEST(Help, DoesNothingWhileReleasesAreIgnored) {
  MainWindowHarness harness;
  gui::MainWindow& window = harness.Load();
  window.findChild<gui::ButtonRelease*>()->IgnoreReleasesFor(1000);
  ReleaseMouseOver(Find<QPushButton>(window, "cmdHelp"));
  EXPECT_EQ(Viewer(window), nullptr);
}

// The program has no web address (message 122 is "~"): the name is plain text.
TEST(Publisher, WithoutAWebAddressTheNameIsPlainText) {
  MainWindowHarness harness;
  gui::MainWindow& window = harness.Load();
  ASSERT_EQ(harness.Text(msg::kWebAddress), "");
  QLabel* name = Find<QLabel>(window, "lblPublisher");
  EXPECT_FALSE(name->testAttribute(Qt::WA_SetCursor));
  EXPECT_EQ(name->cursor().shape(), Qt::ArrowCursor);
  EXPECT_TRUE(name->toolTip().isEmpty());
  EXPECT_TRUE(Find<QLabel>(window, "lblPub_URL")->text().isEmpty());

  window.findChild<QGroupBox*>("fraCopyright")->show();
  ReleaseMouseOver(name);
  EXPECT_TRUE(harness.urls.opened.empty());
  EXPECT_TRUE(harness.prompts.Asked().empty());
}

// A catalogue that names an address makes the name a link to it, and a
// failure to open it is explained.
TEST(Publisher, WithAWebAddressTheNameOpensIt) {
  testing_support::TestTree tree;
  const std::string address = "https://quillmere.example/";
  const std::string catalogue =
      std::regex_replace(FileText(std::string(QM_SOURCE_DIR) + "/common/qmb.dat"),
                         std::regex("(^|\n)122([ \t]+)~"), "$01122$2" + address);
  MainWindowHarness harness;
  ASSERT_GT(harness.texts.Load(tree.File("qmb.dat", catalogue)), 0);
  ASSERT_EQ(harness.Text(msg::kWebAddress), address);
  gui::MainWindow& window = harness.Load();
  QLabel* name = Find<QLabel>(window, "lblPublisher");
  EXPECT_EQ(name->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_FALSE(name->toolTip().isEmpty());
  EXPECT_EQ(ProgramText(Find<QLabel>(window, "lblPub_URL")->text()), address);

  ReleaseMouseOver(name);
  EXPECT_EQ(harness.urls.opened, std::vector<std::string>{address});
  EXPECT_TRUE(harness.prompts.Asked().empty());

  harness.urls.result = platform::kNoProgramForAddress;
  harness.prompts.Ok();
  ReleaseMouseOver(name);
  ASSERT_EQ(harness.prompts.Asked().size(), 1u);
  EXPECT_EQ(harness.prompts.Asked()[0].title, "Cannot launch web browser");
  EXPECT_EQ(harness.prompts.Asked()[0].icon, platform::Icon::Exclamation);
}

}  // namespace
