// SPDX-License-Identifier: GPL-3.0-or-later
// The form-wide routines, the release-only buttons and the focus that follows
// the mouse, on a small window with one control of each kind.
#include "gui/widgets/FormRoutines.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "gui/widgets/ButtonRelease.h"
#include "gui/widgets/FocusFollowsMouse.h"
#include "tests/support/qt/MainWindowHarness.h"

namespace {

struct SmallWindow {
  QWidget window;
  QGroupBox* frame = new QGroupBox(&window);
  QPushButton* button = new QPushButton("Go", frame);
  QCheckBox* check = new QCheckBox("Check", &window);
  QLabel* label = new QLabel("Label", &window);
  QRadioButton* option = new QRadioButton("Option", &window);
  QComboBox* combo = new QComboBox(&window);
  QLineEdit* text = new QLineEdit(&window);

  SmallWindow() {
    frame->setGeometry(0, 0, 100, 60);
    button->setGeometry(10, 10, 80, 30);
    window.show();
  }
};

TEST(SetControlsEnabled, AlwaysSwitchesButtonsBoxesAndListsAndTheRestWhenAsked) {
  const struct {
    bool frames, textBoxes, labels;
  } cases[] = {{false, false, false}, {true, false, false}, {false, true, true}};
  for (const auto& c : cases) {
    SmallWindow w;
    gui::SetControlsEnabled(
        &w.window, false,
        {.alsoFrames = c.frames, .alsoTextBoxes = c.textBoxes, .alsoLabels = c.labels});
    EXPECT_FALSE(w.button->isEnabledTo(w.frame));
    EXPECT_FALSE(w.check->isEnabled());
    EXPECT_FALSE(w.option->isEnabled());
    EXPECT_FALSE(w.combo->isEnabled());
    EXPECT_EQ(w.frame->isEnabled(), !c.frames);
    EXPECT_EQ(w.text->isEnabled(), !c.textBoxes);
    EXPECT_EQ(w.label->isEnabled(), !c.labels);

    gui::SetControlsEnabled(&w.window, true,
                            {.alsoFrames = true, .alsoTextBoxes = true, .alsoLabels = true});
    for (QWidget* control : w.window.findChildren<QWidget*>())
      EXPECT_TRUE(control->isEnabledTo(&w.window));
  }
}

TEST(SetFontName, NamesTextBoxesOnlyWhenAsked) {
  SmallWindow w;
  const QString before = w.text->font().family();
  gui::SetFontName(&w.window, "Courier New");
  for (QWidget* control :
       std::initializer_list<QWidget*>{w.frame, w.button, w.check, w.label, w.option, w.combo})
    EXPECT_EQ(control->font().family(), "Courier New");
  EXPECT_EQ(w.text->font().family(), before);
  gui::SetFontName(&w.window, "Courier New", {.alsoTextBoxes = true});
  EXPECT_EQ(w.text->font().family(), "Courier New");
}

TEST(FocusIfPossible, FocusesOnlyAVisibleEnabledButton) {
  SmallWindow w;
  auto* other = new QPushButton("Other", &w.window);
  other->show();
  EXPECT_TRUE(gui::FocusIfPossible(other));
  w.button->setEnabled(false);
  EXPECT_FALSE(gui::FocusIfPossible(w.button));
  w.button->setEnabled(true);
  w.button->hide();
  EXPECT_FALSE(gui::FocusIfPossible(w.button));
  EXPECT_EQ(w.window.focusWidget(), other);
}

TEST(ButtonRelease, ActsOnAReleaseOfAnyMouseButtonOverTheButtonOnly) {
  SmallWindow w;
  int presses = 0;
  auto* releases = new gui::ButtonRelease(&w.window);
  releases->Attach(w.button, [&presses] { ++presses; });

  testing_support::ReleaseMouseOver(w.button);
  testing_support::ReleaseMouseOver(w.button, Qt::RightButton);
  EXPECT_EQ(presses, 2);

  testing_support::ReleaseMouseAt(w.button, QPoint(-5, -5));  // moved off before letting go
  testing_support::PressKey(w.button, Qt::Key_Space);
  w.button->click();
  EXPECT_EQ(presses, 2);
  EXPECT_FALSE(w.button->isDown());
}

TEST(ButtonRelease, IgnoresEveryReleaseUntilItsOneShotTimerEndsTheWait) {
  SmallWindow w;
  int presses = 0;
  auto* releases = new gui::ButtonRelease(&w.window);
  releases->Attach(w.button, [&presses] { ++presses; });
  const auto* timer = releases->findChild<QTimer*>("ignoreReleasesTimer");
  ASSERT_NE(timer, nullptr);

  releases->IgnoreReleasesFor(1000);
  EXPECT_TRUE(releases->Ignoring());
  EXPECT_TRUE(timer->isActive());
  EXPECT_TRUE(timer->isSingleShot());
  EXPECT_EQ(timer->interval(), 1000);
  testing_support::ReleaseMouseOver(w.button);
  EXPECT_EQ(presses, 0);

  releases->StopIgnoring();  // what the timer does when it fires
  EXPECT_FALSE(releases->Ignoring());
  EXPECT_FALSE(timer->isActive());
  testing_support::ReleaseMouseOver(w.button);
  EXPECT_EQ(presses, 1);
}

TEST(FocusFollowsMouse, FocusesAnEnabledButtonTheMouseEntersButNotADisabledOne) {
  SmallWindow w;
  auto* other = new QPushButton("Other", &w.window);
  other->show();
  auto* follow = new gui::FocusFollowsMouse(&w.window);
  follow->Add(w.button);
  follow->Add(other);
  testing_support::MouseEnters(other);
  EXPECT_EQ(w.window.focusWidget(), other);
  w.button->setEnabled(false);
  testing_support::MouseEnters(w.button);
  EXPECT_EQ(w.window.focusWidget(), other);
  w.button->setEnabled(true);
  testing_support::MouseEnters(w.button);
  EXPECT_EQ(w.window.focusWidget(), w.button);
}

}  // namespace
