// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/QtEventLoop.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>
#include <chrono>

namespace {

// Counts how many of `calls` yields in a row let a freshly posted event through.
int EventsDeliveredByYields(platform::QtEventLoop& loop, int calls) {
  int delivered = 0;
  for (int i = 0; i < calls; ++i) {
    QTimer::singleShot(0, [&delivered] { ++delivered; });
    loop.ProcessEvents();
  }
  const int byYields = delivered;
  QCoreApplication::processEvents();  // leave nothing queued for the next test
  return byYields;
}

TEST(QtEventLoop, ProcessesPendingEventsAtMostOncePerInterval) {
  platform::QtEventLoop everyTime(std::chrono::milliseconds(0));
  EXPECT_EQ(EventsDeliveredByYields(everyTime, 3), 3);

  platform::QtEventLoop rarely(std::chrono::hours(1));
  EXPECT_EQ(EventsDeliveredByYields(rarely, 3), 1);  // the first yield always processes
}

// The wait of a full text box: timers and posted events go on being
// delivered until it returns, and it returns once its time is up.
TEST(QtEventLoop, WaitGoesOnDeliveringEventsAndReturnsAfterItsTime) {
  platform::QtEventLoop loop;
  int ticks = 0;
  QTimer ticker;
  QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
  ticker.start(0);
  bool posted = false;
  QMetaObject::invokeMethod(
      QCoreApplication::instance(), [&posted] { posted = true; }, Qt::QueuedConnection);
  const auto start = std::chrono::steady_clock::now();
  loop.Wait(30);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(30));
  EXPECT_TRUE(posted);
  EXPECT_GT(ticks, 0);
  ticker.stop();
  QCoreApplication::processEvents();
}

}  // namespace
