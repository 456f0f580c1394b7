// SPDX-License-Identifier: GPL-3.0-or-later
// The pop-up notice: shown without a title bar while the caller waits, closed
// by its timer or at once by a click on its text.
#include "gui/widgets/PopUpNotice.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <functional>

namespace {

QLabel* Message(const gui::PopUpNotice& popUp) {
  return popUp.findChild<QLabel*>("lblMessage");
}
QTimer* Timer(const gui::PopUpNotice& popUp) {
  return popUp.findChild<QTimer*>("Timer1");
}

// Runs check once the pop-up is up (inside its local event loop). A pop-up
// still up long after is closed, so that a fault fails the test instead of
// hanging it.
void WhileShown(gui::PopUpNotice& popUp, const std::function<void()>& check) {
  QTimer::singleShot(0, &popUp, check);
  QTimer::singleShot(30000, &popUp, [&popUp] {
    ADD_FAILURE() << "the pop-up did not close";
    popUp.hide();
  });
}

void ClickText(gui::PopUpNotice& popUp) {
  const QPointF centre = QRectF(Message(popUp)->rect()).center();
  QMouseEvent release(QEvent::MouseButtonRelease, centre, Message(popUp)->mapToGlobal(centre),
                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(Message(popUp), &release);
}

TEST(PopUp, ShowsTheTextWithoutTitleBarUntilItsTimeIsOver) {
  gui::PopUpNotice popUp;
  bool shown = false;
  int interval = 0;
  WhileShown(popUp, [&] {
    shown = popUp.isVisible() && popUp.isModal();
    interval = Timer(popUp)->interval();
    popUp.Timer1_Timer();  // the time is over
  });
  popUp.PopUp("Setup saved", 2640, 420, 2000, 1500, 3000);

  EXPECT_TRUE(shown);
  EXPECT_EQ(interval, 2000);
  EXPECT_FALSE(popUp.isVisible());
  EXPECT_FALSE(Timer(popUp)->isActive());
  EXPECT_TRUE(popUp.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(Message(popUp)->text(), "Setup saved");
  EXPECT_EQ(popUp.pos(), QPoint(200, 100));  // twips / 15
  EXPECT_EQ(popUp.size(), QSize(176, 28));
  EXPECT_EQ(Message(popUp)->size(), popUp.size());  // the text fills the window
}

// No title bar frames the notice, so a thin line of its own does: the edge is
// dark, the inside white.
TEST(PopUp, HasAThinBorderAroundItsWhiteText) {
  gui::PopUpNotice popUp;
  QImage shot;
  WhileShown(popUp, [&] {
    shot = popUp.grab().toImage();
    popUp.Timer1_Timer();
  });
  popUp.PopUp("Setup saved", 2640, 420, 2000, 0, 0);

  ASSERT_EQ(shot.size(), QSize(176, 28) * shot.devicePixelRatio());
  for (const QPoint edge : {QPoint(0, 0), QPoint(shot.width() - 1, shot.height() / 2),
                            QPoint(shot.width() / 2, shot.height() - 1)})
    EXPECT_LT(qGray(shot.pixel(edge)), 128) << edge.x() << "," << edge.y();
  EXPECT_EQ(shot.pixelColor(3, 3), QColor(Qt::white));
}

TEST(PopUp, ItsOwnTimerClosesItWithoutAClick) {
  gui::PopUpNotice popUp;
  WhileShown(popUp, [] {});
  popUp.PopUp("Setup saved", 2640, 420, 1, 0, 0);  // 1 ms: returns once the timer fired
  EXPECT_FALSE(popUp.isVisible());
  EXPECT_FALSE(Timer(popUp)->isActive());
}

TEST(PopUp, AClickClosesItAtOnceAndTheNextRunsForItsOwnTime) {
  gui::PopUpNotice popUp;
  WhileShown(popUp, [&] { ClickText(popUp); });
  popUp.PopUp("first", 3000, 600, 60000, 0, 0);
  EXPECT_FALSE(popUp.isVisible());
  EXPECT_FALSE(Timer(popUp)->isActive());

  bool running = false;
  int interval = 0;
  WhileShown(popUp, [&] {
    running = popUp.isVisible() && Timer(popUp)->isActive();
    interval = Timer(popUp)->interval();
    popUp.Timer1_Timer();
  });
  popUp.PopUp("second", 3000, 600, 2000, 0, 0);
  EXPECT_TRUE(running);
  EXPECT_EQ(interval, 2000);
}

// Escape, which every dialog takes, closes it like a click: its timer stops too.
TEST(PopUp, EscapeClosesItWithItsTimer) {
  gui::PopUpNotice popUp;
  WhileShown(popUp, [&] {
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&popUp, &escape);
  });
  popUp.PopUp("Setup saved", 2640, 420, 60000, 0, 0);
  EXPECT_FALSE(popUp.isVisible());
  EXPECT_FALSE(Timer(popUp)->isActive());
}

TEST(PopUpInForm, MovesWithTheFormAndKeepsTheTextHeight) {
  QWidget form;
  form.setGeometry(100, 50, 720, 480);
  form.show();
  gui::PopUpNotice popUp;
  const auto showAndClose = [&popUp, &form] {
    WhileShown(popUp, [&popUp] { popUp.Timer1_Timer(); });
    popUp.PopUpInForm(form, "notice", 6000, 1000, 60000, 300, 1500);
  };

  showAndClose();
  const QPoint first = popUp.pos();
  EXPECT_EQ(first, form.frameGeometry().topLeft() + QPoint(100, 20));
  EXPECT_EQ(Message(popUp)->width(), 400);
  EXPECT_EQ(Message(popUp)->height(), 116);  // as designed: 1740 twips

  form.move(form.pos() + QPoint(60, 30));
  showAndClose();
  EXPECT_EQ(popUp.pos(), first + QPoint(60, 30));
}

// The shutdown notice is 1000 twips high and its text keeps its 1740: all of its
// lines must still be seen, inside the window's border.
TEST(PopUpInForm, ShowsEveryLineOfATextTallerThanTheNotice) {
  QWidget form;
  form.setGeometry(100, 50, 720, 480);
  form.show();
  gui::PopUpNotice popUp;
  QImage shot;
  WhileShown(popUp, [&] {
    shot = popUp.grab().toImage();
    popUp.Timer1_Timer();
  });
  popUp.PopUpInForm(form, "\nFirst line of the notice.\nSecond line of the notice.", 6000, 1000,
                    60000, 300, 360);

  // Rows with the text's blue in them, in runs: one run for each line shown.
  int runs = 0;
  bool inRun = false;
  for (int y = 1; y < shot.height() - 1; ++y) {
    bool text = false;
    for (int x = 1; x < shot.width() - 1 && !text; ++x) {
      const QColor colour = shot.pixelColor(x, y);
      text = colour.blue() > colour.red() + 60;
    }
    if (text && !inRun) ++runs;
    inRun = text;
  }
  EXPECT_EQ(runs, 2);
  // The window's own thin line runs along its bottom too, below the text's end.
  EXPECT_LT(qGray(shot.pixel(shot.width() / 2, shot.height() - 1)), 128);
}

}  // namespace
