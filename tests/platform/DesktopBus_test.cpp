// SPDX-License-Identifier: GPL-3.0-or-later
// The session-bus notifications and logind's inhibitor lock, against a bus of
// the test's own with stand-ins for both services.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>

#include "platform/BusNotifier.h"
#include "platform/SessionBus.h"
#include "platform/SleepInhibitor.h"
#include "tests/support/FakeDesktopBus.h"
#include "tests/support/TestTree.h"

namespace {

using testing_support::FakeDesktopServices;
using testing_support::PrivateBus;
using testing_support::TestTree;

// Sets an environment variable for one test and puts back what was there.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const char* value) : name_(name) {
    if (const char* old = getenv(name)) old_ = old;
    value != nullptr ? setenv(name, value, 1) : unsetenv(name);
  }
  ~ScopedVariable() { old_.empty() ? unsetenv(name_) : setenv(name_, old_.c_str(), 1); }

 private:
  const char* name_;
  std::string old_;
};

// Generous: the action comes from the test's own stand-in, long before this.
constexpr std::chrono::minutes kLongEnough{1};

class DesktopBusTest : public ::testing::Test {
 protected:
  TestTree tree;
  PrivateBus bus{tree.Path()};
  FakeDesktopServices services{bus.Address()};
};

TEST_F(DesktopBusTest, TheNotificationCarriesTheOutcomeTheActionAndAnEscapedBody) {
  platform::BusNotifier notifier(bus.Address(), "Open the log");
  notifier.Notify({"1,204 files copied, 2 errors", "to /media/a<b & c>", "/state/run.log"});
  ASSERT_EQ(services.Notifications().size(), 1U);  // the call waits for its reply
  const testing_support::NotifyCall call = services.Notifications()[0];
  EXPECT_EQ(call.appName, "Quillmere");
  EXPECT_EQ(call.summary, "1,204 files copied, 2 errors");
  EXPECT_EQ(call.body, "to /media/a&lt;b &amp; c&gt;");
  EXPECT_EQ(call.actions, (std::vector<std::string>{"default", "Open the log"}));
  EXPECT_EQ(call.desktopEntry, "local.quillmere.Quillmere");
  EXPECT_EQ(call.replacesId, 0U);
  EXPECT_EQ(call.timeout, -1);

  services.InvokeAction(call.id, "default");
  EXPECT_EQ(notifier.WaitForAction(kLongEnough), "/state/run.log");
}

TEST_F(DesktopBusTest, AClosedNotificationOpensNothingAndOneWithoutActionNamesTheLog) {
  platform::BusNotifier staying(bus.Address(), "Open the log");
  staying.Notify({"Nothing to copy", "body", "/state/one.log"});
  services.InvokeAction(services.Notifications()[0].id + 100, "default");  // another program's
  services.Close(services.Notifications()[0].id);
  EXPECT_EQ(staying.WaitForAction(kLongEnough), "");

  platform::BusNotifier leaving(bus.Address(), "");
  leaving.Notify({"Nothing to copy", "body", "/state/two.log"});
  const testing_support::NotifyCall call = services.Notifications().at(1);
  EXPECT_TRUE(call.actions.empty());
  EXPECT_EQ(call.body, "body\nThe report is in /state/two.log");
  // Nothing to wait for: it returns at once.
  EXPECT_EQ(leaving.WaitForAction(kLongEnough), "");
}

TEST_F(DesktopBusTest, TheInhibitorLockIsHeldUntilTheHoldIsDropped) {
  ScopedVariable system("DBUS_SYSTEM_BUS_ADDRESS", bus.Address().c_str());
  platform::LogindInhibitor inhibitor;
  {
    const platform::InhibitorHold hold = inhibitor.Inhibit("Backing up to /media/usb");
    EXPECT_TRUE(hold.Held());
    ASSERT_EQ(services.Inhibits().size(), 1U);
    EXPECT_EQ(services.Inhibits()[0],
              (testing_support::InhibitCall{"sleep:idle", "Quillmere", "Backing up to /media/usb",
                                            "block"}));
    EXPECT_FALSE(services.InhibitorsReleasedNow());
  }
  EXPECT_TRUE(services.WaitForInhibitorsReleased());
}

TEST(DesktopBusAbsent, WithoutABusOrLogindNothingIsSentOrHeld) {
  TestTree tree;
  ScopedVariable session("DBUS_SESSION_BUS_ADDRESS", nullptr);
  ScopedVariable runtime("XDG_RUNTIME_DIR", tree.Path().c_str());
  EXPECT_EQ(platform::SessionBusAddress(), "");
  // A socket named bus in the runtime folder is the session's bus.
  const int socketFd = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string path = tree.Path("bus");
  path.copy(address.sun_path, sizeof address.sun_path - 1);
  ASSERT_EQ(bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  EXPECT_EQ(platform::SessionBusAddress(), "unix:path=" + path);
  close(socketFd);
  {
    ScopedVariable given("DBUS_SESSION_BUS_ADDRESS", "unix:path=/given");
    EXPECT_EQ(platform::SessionBusAddress(), "unix:path=/given");
  }

  platform::BusNotifier notifier("", "Open the log");
  notifier.Notify({"summary", "body", "/log"});
  EXPECT_EQ(notifier.WaitForAction(std::chrono::minutes(1)), "");
  ScopedVariable system("DBUS_SYSTEM_BUS_ADDRESS",
                        ("unix:path=" + tree.Path("no-system-bus")).c_str());
  EXPECT_FALSE(platform::LogindInhibitor().Inhibit("Backing up to /x").Held());
}

}  // namespace
