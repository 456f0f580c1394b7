// SPDX-License-Identifier: GPL-3.0-or-later
// The window program's notifications through Qt D-Bus, against a bus of the
// test's own: the call's arguments, and the action answered in the event loop.
#include "gui/widgets/QtBusNotifier.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>

#include "tests/support/FakeDesktopBus.h"
#include "tests/support/TestTree.h"

namespace {

TEST(QtBusNotifier, SendsTheOutcomeAndRunsTheActionForItsOwnNotificationOnly) {
  testing_support::TestTree tree;
  testing_support::PrivateBus bus(tree.Path());
  testing_support::FakeDesktopServices services(bus.Address());
  int actions = 0;
  gui::QtBusNotifier notifier(bus.Address(), [&actions] { ++actions; });

  notifier.Notify({"Nothing to copy", "Check backup state\n/home/me to /media/<usb>", ""});
  ASSERT_TRUE(services.WaitForNotifications(1));
  const testing_support::NotifyCall call = services.Notifications()[0];
  EXPECT_EQ(call.appName, "Quillmere");
  EXPECT_EQ(call.summary, "Nothing to copy");
  EXPECT_EQ(call.body, "Check backup state\n/home/me to /media/&lt;usb&gt;");
  EXPECT_EQ(call.actions, (std::vector<std::string>{"default", "Show the report"}));
  EXPECT_EQ(call.desktopEntry, "local.quillmere.Quillmere");

  // Another program's notification first, then this one's: only the second counts.
  services.InvokeAction(call.id + 100, "default");
  services.InvokeAction(call.id, "default");
  const QDeadlineTimer patience(60000);  // a bound for a broken build, not a pace
  while (actions == 0 && !patience.hasExpired())
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
  EXPECT_EQ(actions, 1);
}

}  // namespace
