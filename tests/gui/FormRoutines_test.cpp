// The form-wide routines and the release-only buttons, on a small window with
// one control of each kind.
#include "gui/widgets/FormRoutines.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "gui/widgets/ButtonRelease.h"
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
    SetControlsEnabled(&w.window, false, c.frames, c.textBoxes, c.labels, false);
    EXPECT_FALSE(w.button->isEnabledTo(w.frame));
    EXPECT_FALSE(w.check->isEnabled());
    EXPECT_FALSE(w.option->isEnabled());
    EXPECT_FALSE(w.combo->isEnabled());
    EXPECT_EQ(w.frame->isEnabled(), !c.frames);
    EXPECT_EQ(w.text->isEnabled(), !c.textBoxes);
    EXPECT_EQ(w.label->isEnabled(), !c.labels);

    SetControlsEnabled(&w.window, true, true, true, true, true);
    for (QWidget* control : w.window.findChildren<QWidget*>())
      EXPECT_TRUE(control->isEnabledTo(&w.window));
  }
}

TEST(SetFontName, NamesTextBoxesOnlyWhenAsked) {
  SmallWindow w;
  const QString before = w.text->font().family();
  SetFontName(&w.window, "Courier New", false, true);
  for (QWidget* control :
       std::initializer_list<QWidget*>{w.frame, w.button, w.check, w.label, w.option, w.combo})
    EXPECT_EQ(control->font().family(), "Courier New");
  EXPECT_EQ(w.text->font().family(), before);
  SetFontName(&w.window, "Courier New", true, false);
  EXPECT_EQ(w.text->font().family(), "Courier New");
}

TEST(FocusIfPossible, FocusesOnlyAVisibleEnabledButton) {
  SmallWindow w;
  auto* other = new QPushButton("Other", &w.window);
  other->show();
  EXPECT_TRUE(FocusIfPossible(other));
  w.button->setEnabled(false);
  EXPECT_FALSE(FocusIfPossible(w.button));
  w.button->setEnabled(true);
  w.button->hide();
  EXPECT_FALSE(FocusIfPossible(w.button));
  EXPECT_EQ(w.window.focusWidget(), other);
}

TEST(ButtonRelease, ActsOnAReleaseOfAnyMouseButtonOverTheButtonOnly) {
  SmallWindow w;
  int presses = 0;
  auto* releases = new ButtonRelease(&w.window);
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

}  // namespace
