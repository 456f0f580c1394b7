// SPDX-License-Identifier: GPL-3.0-or-later
// The subfolder selection window on real temporary trees: its reading of the
// disk, the boxes and the scroll bar, the rules a tick passes, and the ways out.
#include "gui/select/SubfolderSelectionWindow.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>
#include <filesystem>
#include <functional>
#include <set>

#include "common/NumberFormat.h"
#include "gui/widgets/Mnemonics.h"
#include "gui/widgets/ScreenFit.h"
#include "platform/PosixFileSystem.h"
#include "platform/qt/Twips.h"
#include "platform/qt/WidgetText.h"
#include "tests/support/CountingEventLoop.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TestTree.h"
#include "tests/support/qt/Mnemonics.h"

namespace {

using gui::ReadingDiskText;
using gui::SelectionServices;
using gui::SubfolderSelectionRequest;
using gui::SubfolderSelectionResult;
using gui::SubfolderSelectionWindow;

// The window where the main window of its design size puts it, in twips.
constexpr int kLeft = 1000, kTop = 3500, kWidth = 10490, kHeight = 4600;

std::string Numbered(int i) {
  return (i < 10 ? "F0" : "F") + std::to_string(i);
}

class SelectionWindow : public ::testing::Test {
 protected:
  SelectionWindow() { window.Place(kLeft, kTop, kWidth, kHeight); }

  std::string Source() const { return tree.Path() + "/"; }
  SubfolderSelectionRequest Request(const std::string& included = "") const {
    SubfolderSelectionRequest request;
    request.sourceFolder = Source();
    request.targetFolder = target;
    request.includedFolders = included;
    return request;
  }
  // Shows the window and lets the event loop run once: the whole reading.
  void OpenAndRead(const SubfolderSelectionRequest& request) {
    window.Open(request);
    QCoreApplication::processEvents();
  }
  void OpenAndRead(const std::string& included = "") { OpenAndRead(Request(included)); }

  // Folders F01 to Fn, each with one file of 10 bytes.
  void NumberedFolders(int n) {
    for (int i = 1; i <= n; ++i) tree.File(Numbered(i) + "/file.txt", std::int64_t{10});
  }

  QCheckBox* Box(int k) const { return window.chkSubfolder().at(static_cast<std::size_t>(k)); }
  std::string Caption(int k) const { return ProgramText(Box(k)->text()); }
  std::string CaptionLine() const {
    return ProgramText(window.Controls().lblNumSubfolders->text());
  }
  std::string Progress() const { return ProgramText(window.Controls().picSubfolders->text()); }
  std::vector<bool> Ticks() const {
    std::vector<bool> ticks;
    for (const QCheckBox* box : window.chkSubfolder()) ticks.push_back(box->isChecked());
    return ticks;
  }

  common::ScopedNumberFormat numbers{",", "."};
  testing_support::TestTree tree;
  std::string target = tree.Path("Backup") + "/";
  platform::PosixFileSystem fs;
  testing_support::CountingEventLoop events;
  testing_support::ScriptedPrompts prompts;
  SubfolderSelectionWindow window{{fs, events, prompts}, nullptr};
};

TEST_F(SelectionWindow, ThirtySubfoldersScrollThroughElevenBoxesKeepingEachTick) {
  NumberedFolders(30);
  OpenAndRead();

  EXPECT_EQ(ProgramText(window.windowTitle()), gui::kIncludedSubfoldersCaption);
  ASSERT_EQ(window.chkSubfolder().size(), 11u);
  QScrollBar* bar = window.Controls().vsbScrollBar;
  EXPECT_TRUE(bar->isVisibleTo(&window));
  EXPECT_EQ(bar->minimum(), 0);
  EXPECT_EQ(bar->maximum(), 19);
  EXPECT_EQ(bar->singleStep(), 1);
  EXPECT_EQ(bar->pageStep(), 10);
  EXPECT_EQ(Caption(0), "F01 {1 file and no subfolders, 10 bytes}");
  EXPECT_EQ(Caption(10), "F11 {1 file and no subfolders, 10 bytes}");
  EXPECT_EQ(CaptionLine(), "No subfolders selected.");

  Box(0)->click();
  Box(5)->click();
  bar->setValue(19);
  EXPECT_EQ(Caption(0), "F20 {1 file and no subfolders, 10 bytes}");
  EXPECT_EQ(Caption(10), "F30 {1 file and no subfolders, 10 bytes}");
  EXPECT_EQ(Ticks(), std::vector<bool>(11, false));
  Box(10)->click();
  EXPECT_EQ(CaptionLine(), "3 selected (of 30).\nA total of 30 bytes.");

  bar->setValue(0);
  std::vector<bool> expected(11, false);
  expected[0] = expected[5] = true;
  EXPECT_EQ(Ticks(), expected);
  // The wheel over the list turns the scroll bar.
  QWheelEvent wheel(QPointF(5, 5), Box(0)->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(Box(0), &wheel);
  EXPECT_GT(bar->value(), 0);
  bar->setValue(1);
  EXPECT_EQ(Caption(4), "F06 {1 file and no subfolders, 10 bytes}");
  EXPECT_TRUE(Box(4)->isChecked());
  EXPECT_FALSE(Box(0)->isChecked());

  window.Controls().cmdAccept->click();
  EXPECT_FALSE(window.isVisible());
  EXPECT_TRUE(window.chkSubfolder().empty());
  EXPECT_TRUE(window.Result().accepted);
  EXPECT_EQ(window.Result().chosenFolders, "F01\r\nF06\r\nF30\r\n");
}

// As the main window uses it: modal, returning once the window has been left.
TEST_F(SelectionWindow, SelectReturnsTheTickedNamesOnceAccepted) {
  tree.File("Docs/f.txt", std::int64_t{10});
  tree.File("Music/f.txt", std::int64_t{10});
  QTimer user;
  user.setInterval(0);
  QObject::connect(&user, &QTimer::timeout, [&] {
    if (window.chkSubfolder().empty()) return;  // still reading
    user.stop();
    Box(1)->click();
    window.Controls().cmdAccept->click();
  });
  user.start();
  const SubfolderSelectionResult result = window.Select(Request("Docs\r\n"));

  EXPECT_TRUE(result.accepted);
  EXPECT_EQ(result.chosenFolders, "Docs\r\nMusic\r\n");
  EXPECT_FALSE(window.isVisible());
}

// Ticks made with the mouse leave the focus where it was, and Enter then
// accepts them: it never reaches "Deselect all", which once took the focus.
TEST_F(SelectionWindow, EnterAcceptsTheTicksMadeWithTheMouse) {
  NumberedFolders(3);
  OpenAndRead();
  window.Controls().cmdSelectDeselectAllSubfolders[1]->setFocus();  // the keyboard was there before
  for (int k : {0, 2}) {
    QCheckBox* box = Box(k);
    const QPointF centre(5, box->height() / 2);  // on the box, not beyond its caption
    QMouseEvent press(QEvent::MouseButtonPress, centre, box->mapToGlobal(centre), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(box, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, box->mapToGlobal(centre),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(box, &release);
  }
  EXPECT_EQ(Ticks(), (std::vector<bool>{true, false, true}));
  EXPECT_EQ(window.focusWidget(), window.Controls().cmdSelectDeselectAllSubfolders[1]);
  EXPECT_TRUE(window.Controls().cmdAccept->isDefault());

  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QCoreApplication::sendEvent(window.focusWidget(), &enter);
  EXPECT_FALSE(window.isVisible());
  EXPECT_TRUE(window.Result().accepted);
  EXPECT_EQ(window.Result().chosenFolders, "F01\r\nF03\r\n");
}

// Escape is Cancel: the ticks made are not taken.
TEST_F(SelectionWindow, EscapeCancelsTheTicks) {
  NumberedFolders(2);
  OpenAndRead();
  Box(0)->click();
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QCoreApplication::sendEvent(window.focusWidget() != nullptr ? window.focusWidget() : &window,
                              &escape);
  EXPECT_FALSE(window.isVisible());
  EXPECT_FALSE(window.Result().accepted);
}

TEST_F(SelectionWindow, ArrangesTheListAndButtonsInTwips) {
  NumberedFolders(30);
  OpenAndRead();

  // Pixels hold whole twips of 15: allow for the rounding of each value.
  const auto px = [](int twips) { return platform::TwipsToPixels(twips); };
  const QRect picture = window.Controls().picSubfolders->geometry();
  const QRect bar = window.Controls().vsbScrollBar->geometry();
  EXPECT_EQ(picture.topLeft(), QPoint(px(200), px(120)));
  EXPECT_EQ(picture.height(), px(11 * 300));
  EXPECT_NEAR(window.height(), px(11 * 300 + 1400), 1);
  EXPECT_EQ(window.width(), px(kWidth));
  EXPECT_NEAR(bar.left(), window.width() - bar.width() - px(300), 1);
  EXPECT_EQ(bar.top(), picture.top());
  EXPECT_EQ(bar.height(), picture.height());
  EXPECT_NEAR(picture.width(), window.width() - px(500) - bar.width(), 1);
  EXPECT_EQ(Box(1)->geometry().top(), Box(0)->geometry().bottom() + 1);

  const QRect deselectAll = window.Controls().cmdSelectDeselectAllSubfolders[0]->geometry();
  const QRect selectAll = window.Controls().cmdSelectDeselectAllSubfolders[1]->geometry();
  const QRect accept = window.Controls().cmdAccept->geometry();
  const QRect cancel = window.Controls().cmdCancel->geometry();
  for (const QRect& button : {selectAll, accept, cancel})
    EXPECT_EQ(button.top(), deselectAll.top());
  EXPECT_NEAR(deselectAll.top(), window.height() - px(420 + 700), 1);
  EXPECT_GT(deselectAll.top(), picture.bottom());
  EXPECT_EQ(deselectAll.left(), picture.left());
  EXPECT_NEAR(selectAll.left(), deselectAll.right() + 1 + px(150), 1);
  EXPECT_NEAR(cancel.right(), bar.right(), 1);
  EXPECT_NEAR(accept.right() + 1 + px(150), cancel.left(), 1);
  const QRect line = window.Controls().lblNumSubfolders->geometry();
  EXPECT_NEAR(line.left(), selectAll.right() + 1 + px(150), 1);
  EXPECT_NEAR(line.top(), (picture.bottom() + 1 + deselectAll.top()) / 2.0, 1);
  EXPECT_LT(line.right(), accept.left());
}

// The list follows the window's height: more boxes when it is made taller,
// fewer when shorter, each entry keeping its tick, the scroll bar only where
// the boxes do not hold every entry.
TEST_F(SelectionWindow, TheListGrowsAndShrinksWithTheWindow) {
  NumberedFolders(30);
  OpenAndRead();
  ASSERT_EQ(window.chkSubfolder().size(), 11u);
  Box(0)->click();
  const auto px = [](int twips) { return platform::TwipsToPixels(twips); };
  const auto resizeTo = [&](int boxes) {
    window.resize(window.width(), px(1400) + boxes * px(300));
    QCoreApplication::processEvents();
  };
  const QScrollBar* bar = window.Controls().vsbScrollBar;
  const struct {
    int boxes;
    std::size_t shown;
    bool scrollBar;
    int maximum;
  } cases[] = {{16, 16, true, 14}, {4, 4, true, 26}, {40, 30, false, 0}, {11, 11, true, 19}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.boxes);
    resizeTo(c.boxes);
    ASSERT_EQ(window.chkSubfolder().size(), c.shown);
    EXPECT_EQ(bar->isVisibleTo(&window), c.scrollBar);
    if (c.scrollBar) {
      EXPECT_EQ(bar->maximum(), c.maximum);
    }
    EXPECT_EQ(Caption(0), "F01 {1 file and no subfolders, 10 bytes}");
    EXPECT_TRUE(Box(0)->isChecked());
    EXPECT_EQ(window.Controls().picSubfolders->height(), static_cast<int>(c.shown) * px(300));
    EXPECT_NEAR(window.Controls().cmdAccept->y(), window.height() - px(420 + 700), 1);
  }
  EXPECT_EQ(CaptionLine(), "One subfolder selected.\nA total of 10 bytes.");
}

// A window placed low on the screen is moved up, so that its buttons stay in
// sight below its eleven boxes.
TEST_F(SelectionWindow, AWindowPlacedLowStaysOnTheScreen) {
  NumberedFolders(30);
  const QRect screen = gui::AvailableArea(window);
  window.Place(kLeft, (screen.bottom() - 40) * 15, kWidth, kHeight);
  OpenAndRead();
  EXPECT_EQ(window.chkSubfolder().size(), 11u);
  EXPECT_TRUE(screen.contains(window.frameGeometry()))
      << window.geometry().y() << "+" << window.height() << " on " << screen.height();
}

// The keyboard: each button's underlined letter is its own, and Tab runs down
// the boxes and then along the buttons from left to right, also once the list
// has followed the window's height.
TEST_F(SelectionWindow, MnemonicsAreUniqueAndTabFollowsTheReadingOrder) {
  NumberedFolders(4);
  OpenAndRead();
  const auto letters = testing_support::MnemonicsInUse(window);
  EXPECT_EQ(testing_support::MnemonicFaults(letters), "");
  EXPECT_EQ(letters.size(), 8u);  // four buttons, and the boxes, which carry names and no letter
  EXPECT_EQ(gui::CaptionText(*window.Controls().cmdSelectDeselectAllSubfolders[1]), "Select all");
  for (int boxes : {4, 2}) {
    window.resize(window.width(), platform::TwipsToPixels(1400) + boxes * 20);
    QCoreApplication::processEvents();
    std::vector<QWidget*> chain;
    QWidget* widget = Box(0);
    do {
      if (widget->focusPolicy() & Qt::TabFocus && widget->window() == &window &&
          widget->isVisibleTo(&window))
        chain.push_back(widget);
      widget = widget->nextInFocusChain();
    } while (widget != Box(0));
    std::vector<QWidget*> expected(window.chkSubfolder().begin(), window.chkSubfolder().end());
    const gui::SelectionControls& c = window.Controls();
    for (QWidget* button : {static_cast<QWidget*>(c.cmdSelectDeselectAllSubfolders[0]),
                            static_cast<QWidget*>(c.cmdSelectDeselectAllSubfolders[1]),
                            static_cast<QWidget*>(c.cmdAccept), static_cast<QWidget*>(c.cmdCancel)})
      expected.push_back(button);
    EXPECT_EQ(chain, expected) << boxes << " boxes";
  }
}

TEST_F(SelectionWindow, SelectAllCannotTickAnEmptySubfolder) {
  tree.File("A/a.txt", std::int64_t{10});
  tree.Folder("Empty");
  tree.File("B/b.txt", std::int64_t{10});
  OpenAndRead();
  ASSERT_EQ(window.chkSubfolder().size(), 3u);
  EXPECT_EQ(Caption(2), "Empty {no files and no subfolders}");
  EXPECT_FALSE(window.Controls().vsbScrollBar->isVisibleTo(&window));

  window.Controls().cmdSelectDeselectAllSubfolders[1]->click();
  EXPECT_EQ(Ticks(), (std::vector<bool>{true, true, false}));
  EXPECT_EQ(CaptionLine(), "2 selected (of 3).\nA total of 20 bytes.");
  Box(2)->click();
  EXPECT_FALSE(Box(2)->isChecked());
  window.Controls().cmdSelectDeselectAllSubfolders[0]->click();
  EXPECT_EQ(Ticks(), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(CaptionLine(), "No subfolders selected.");
}

TEST_F(SelectionWindow, ListsNoRecycleBin) {
  tree.File("$RECYCLE.BIN/S-1-5/x", std::int64_t{10});
  tree.File("Data/d.txt", std::int64_t{10});
  tree.File("Docs/a.txt", std::int64_t{1024});
  tree.File("Docs/b.txt", std::int64_t{512});
  OpenAndRead();
  ASSERT_EQ(window.chkSubfolder().size(), 2u);
  EXPECT_EQ(Caption(0), "Data {1 file and no subfolders, 10 bytes}");
  EXPECT_EQ(Caption(1), "Docs {2 files and no subfolders, 1.50 Kb}");
  Box(1)->click();
  EXPECT_EQ(CaptionLine(), "One subfolder selected.\nA total of 1.50 Kb.");
  window.Controls().cmdSelectDeselectAllSubfolders[1]->click();
  EXPECT_EQ(CaptionLine(), "All 2 subfolders selected.\nA total of 1.51 Kb.");
}

TEST_F(SelectionWindow, TheTargetFolderIsNeverTicked) {
  NumberedFolders(30);
  tree.File("Zback/old.txt", std::int64_t{10});
  target = tree.Path("Zback") + "/";
  OpenAndRead("zback\r\nF01\r\n");
  EXPECT_EQ(CaptionLine(), "One subfolder selected.\nA total of 10 bytes.");

  // Out of view when "Select all" is pressed, and still clear when scrolled to.
  window.Controls().cmdSelectDeselectAllSubfolders[1]->click();
  EXPECT_EQ(CaptionLine(), "30 selected (of 31).\nA total of 300 bytes.");
  window.Controls().vsbScrollBar->setValue(window.Controls().vsbScrollBar->maximum());
  EXPECT_EQ(Caption(10), "Zback {1 file and no subfolders, 10 bytes}");
  EXPECT_FALSE(Box(10)->isChecked());
  Box(10)->click();
  EXPECT_FALSE(Box(10)->isChecked());
  EXPECT_EQ(CaptionLine(), "30 selected (of 31).\nA total of 300 bytes.");
}

TEST_F(SelectionWindow, TicksIncludedFoldersInAdvanceIgnoringCase) {
  for (const char* name : {"Docs", "Music", "Photos"})
    tree.File(std::string(name) + "/f.txt", std::int64_t{10});
  OpenAndRead("docs\r\n");
  window.Controls().cmdCancel->click();

  // Each showing reads the disk again and ticks afresh.
  OpenAndRead("  PHOTOS \r\n\r\ndocs\r\nGone\r\n");
  EXPECT_EQ(Ticks(), (std::vector<bool>{true, false, true}));
  window.Controls().cmdAccept->click();
  EXPECT_TRUE(window.Result().accepted);
  EXPECT_EQ(window.Result().chosenFolders, "Docs\r\nPhotos\r\n");
}

TEST_F(SelectionWindow, TheCloseBoxAsksForAcceptOrCancelAndAcceptsNothing) {
  tree.File("Docs/f.txt", std::int64_t{10});
  OpenAndRead("Docs\r\n");
  Box(0)->click();
  Box(0)->click();
  prompts.Ok();
  window.close();

  ASSERT_EQ(prompts.Asked().size(), 1u);
  EXPECT_EQ(prompts.Last().text,
            "Please exit this window only by clicking on 'Accept' or 'Cancel'.");
  EXPECT_EQ(prompts.Last().title, "Select Folders");
  EXPECT_EQ(prompts.Last().icon, platform::Icon::None);
  EXPECT_EQ(prompts.Last().buttons, platform::Buttons::Ok);
  EXPECT_FALSE(window.isVisible());
  EXPECT_FALSE(window.Result().accepted);
  EXPECT_EQ(window.Result().chosenFolders, "");
}

// The program ending while the window is open (a stop signal closes the main
// window, then every window) closes it without the message, which nobody
// would answer and which would keep the program from ending.
TEST_F(SelectionWindow, ClosedBecauseTheProgramEndsItAsksNothing) {
  tree.File("Docs/f.txt", std::int64_t{10});
  QWidget owner;
  owner.show();
  SubfolderSelectionWindow owned{{fs, events, prompts}, &owner};
  owned.Open(Request());
  QCoreApplication::processEvents();
  ASSERT_EQ(owned.chkSubfolder().size(), 1u);
  owner.hide();
  owned.close();
  EXPECT_TRUE(prompts.Asked().empty());
  EXPECT_FALSE(owned.isVisible());
  EXPECT_FALSE(owned.Result().accepted);
}

// The reading yields after each subfolder: the dots grow, and Cancel or the
// close box stop it there, while the other buttons do nothing.
TEST_F(SelectionWindow, ReadingShowsItsProgressAndStopsWhenLeft) {
  NumberedFolders(30);
  enum class Way { Cancel, CloseBox };
  for (Way way : {Way::Cancel, Way::CloseBox}) {
    std::vector<std::string> seen;
    int yieldsWhenLeft = -1;
    events.onYield = [&](int yield) {
      if (seen.empty() || seen.back() != Progress()) seen.push_back(Progress());
      if (Progress() == ReadingDiskText(1)) {
        window.Controls().cmdAccept->click();
        window.Controls().cmdSelectDeselectAllSubfolders[1]->click();
        EXPECT_TRUE(window.isVisible());
      }
      if (Progress() == ReadingDiskText(3) && yieldsWhenLeft < 0) {
        yieldsWhenLeft = yield;
        if (way == Way::Cancel) {
          window.Controls().cmdCancel->click();
        } else {
          prompts.Ok();
          window.close();
        }
      }
    };
    OpenAndRead();
    events.onYield = nullptr;

    EXPECT_EQ(seen, (std::vector<std::string>{ReadingDiskText(0), ReadingDiskText(1),
                                              ReadingDiskText(2), ReadingDiskText(3)}));
    EXPECT_EQ(events.yields, yieldsWhenLeft) << "the reading went on";
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(window.chkSubfolder().empty());
    EXPECT_FALSE(window.Result().accepted);
    EXPECT_EQ(prompts.Asked().size(), way == Way::CloseBox ? 1u : 0u);
    events.yields = 0;
    prompts.Clear();
  }
}

TEST_F(SelectionWindow, ASubfolderThatVanishesWhileReadIsListedWithTheReason) {
  tree.File("A/a.txt", std::int64_t{10});
  tree.File("B/b.txt", std::int64_t{10});
  events.onYield = [&](int) {
    // After the first subfolder, both go: the one still to be read cannot be.
    if (Progress() == ReadingDiskText(1) && std::filesystem::exists(tree.Path("A"))) {
      std::filesystem::remove_all(tree.Path("A"));
      std::filesystem::remove_all(tree.Path("B"));
    }
  };
  OpenAndRead();
  ASSERT_EQ(window.chkSubfolder().size(), 2u);
  const std::set<std::string> captions = {Caption(0), Caption(1)};
  const bool aFirst = captions.count("A {1 file and no subfolders, 10 bytes}") == 1;
  EXPECT_EQ(captions, (aFirst ? std::set<std::string>{"A {1 file and no subfolders, 10 bytes}",
                                                      "B {No such file or directory}"}
                              : std::set<std::string>{"A {No such file or directory}",
                                                      "B {1 file and no subfolders, 10 bytes}"}));
}

TEST_F(SelectionWindow, ASourceThatCannotBeReadEndsTheWindowWithTheReason) {
  SubfolderSelectionRequest request = Request();
  request.sourceFolder = tree.Path("missing") + "/";
  prompts.Ok();
  OpenAndRead(request);

  ASSERT_EQ(prompts.Asked().size(), 1u);
  EXPECT_EQ(prompts.Last().text, "No such file or directory");
  EXPECT_EQ(prompts.Last().title, "Select subfolders");
  EXPECT_EQ(prompts.Last().icon, platform::Icon::Exclamation);
  EXPECT_FALSE(window.isVisible());
  EXPECT_FALSE(window.Result().accepted);
}

TEST_F(SelectionWindow, WithoutSubfoldersOnlyCancelActs) {
  for (const char* folder : {"", "$Recycle.Bin"}) {
    testing_support::TestTree source;
    source.File("top.txt", "x");
    if (*folder != '\0') source.File(std::string(folder) + "/x", "x");
    SubfolderSelectionRequest request = Request();
    request.sourceFolder = source.Path() + "/";
    OpenAndRead(request);

    EXPECT_EQ(Progress(), ReadingDiskText(0)) << folder;
    EXPECT_TRUE(window.chkSubfolder().empty());
    window.Controls().cmdAccept->click();
    window.Controls().cmdSelectDeselectAllSubfolders[1]->click();
    EXPECT_TRUE(window.isVisible());
    window.Controls().cmdCancel->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(window.Result().accepted);
  }
}

TEST_F(SelectionWindow, CaptionsShowNamesAsTheyAreAndTheRulesUseTheWholeName) {
  const std::string longName = "Quarterly reports of every branch office since the year 1998";
  tree.File("Tom & Jerry/t.txt", std::int64_t{10});
  tree.File(longName + "/q.txt", std::int64_t{10});
  tree.File(longName + " copy/q.txt", std::int64_t{10});
  target = tree.Path(longName) + "/";
  OpenAndRead();
  ASSERT_EQ(window.chkSubfolder().size(), 3u);
  // Shortened alike, the copy (first) and the target (second) differ only in their entries.
  const std::string shortened =
      "Quarterly reports of every branch office since t ... {1 file and no subfolders, 10 bytes}";
  EXPECT_EQ(Caption(0), shortened);
  EXPECT_EQ(Caption(1), shortened);
  EXPECT_EQ(Caption(2), "Tom && Jerry {1 file and no subfolders, 10 bytes}");

  window.Controls().cmdSelectDeselectAllSubfolders[1]->click();
  EXPECT_EQ(Ticks(), (std::vector<bool>{true, false, true}));
  window.Controls().cmdAccept->click();
  EXPECT_EQ(window.Result().chosenFolders, longName + " copy\r\nTom & Jerry\r\n");
}

}  // namespace
