// SPDX-License-Identifier: GPL-3.0-or-later
// A window and its frame stay on the screen: moved up and left where the
// screen has room for them, shrunk where it has not, and left as they are on a
// screen that has room.
#include "gui/widgets/ScreenFit.h"

#include <gtest/gtest.h>

namespace {

TEST(ScreenFit, AWindowWithItsFrameStaysWithinTheScreen) {
  const QMargins frame(5, 30, 5, 5);
  // 1600×1000 at a scale factor of 2.
  const QRect screen(0, 0, 800, 500);
  const struct {
    const char* name;
    QRect wanted, fitted;
  } cases[] = {
      {"room enough: unchanged", QRect(100, 50, 400, 300), QRect(100, 50, 400, 300)},
      {"below the bottom: moved up", QRect(100, 300, 400, 300), QRect(100, 195, 400, 300)},
      {"beyond the right: moved left", QRect(600, 50, 400, 300), QRect(395, 50, 400, 300)},
      {"taller than the screen: shrunk", QRect(10, 20, 720, 528), QRect(10, 30, 720, 465)},
      {"larger both ways", QRect(-50, -50, 900, 600), QRect(5, 30, 790, 465)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QRect fitted = gui::FitWithin(c.wanted, screen, frame);
    EXPECT_EQ(fitted, c.fitted);
    EXPECT_TRUE(screen.contains(fitted.marginsAdded(frame)));
  }
  // Without a screen nothing is known: the window keeps what it asked for.
  EXPECT_EQ(gui::FitWithin(QRect(0, 0, 900, 900), QRect(), frame), QRect(0, 0, 900, 900));
}

}  // namespace
