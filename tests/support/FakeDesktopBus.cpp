// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/FakeDesktopBus.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/eventfd.h>
#include <sys/wait.h>
#include <systemd/sd-bus.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>

extern char** environ;

namespace testing_support {

namespace {

constexpr auto kPatience = std::chrono::minutes(1);
constexpr int kPatienceMilliseconds = 60'000;

std::string Config(const std::string& folder) {
  return "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
         " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
         "<busconfig>\n"
         "  <type>session</type>\n"
         "  <listen>unix:dir=" +
         folder +
         "</listen>\n"
         "  <auth>EXTERNAL</auth>\n"
         "  <policy context=\"default\">\n"
         "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
         "    <allow eavesdrop=\"true\"/>\n"
         "    <allow own=\"*\"/>\n"
         "  </policy>\n"
         "</busconfig>\n";
}

std::string ReadLine(int fd) {
  std::string line;
  char c = 0;
  while (read(fd, &c, 1) == 1 && c != '\n') line += c;
  return line;
}

int OnNotify(sd_bus_message* m, void* userdata, sd_bus_error* /*error*/) {
  NotifyCall call;
  const char* text[4] = {};
  if (sd_bus_message_read(m, "susss", &text[0], &call.replacesId, &text[1], &text[2], &text[3]) < 0)
    return -EINVAL;
  call.appName = text[0];
  call.icon = text[1];
  call.summary = text[2];
  call.body = text[3];
  sd_bus_message_enter_container(m, 'a', "s");
  for (const char* action = nullptr; sd_bus_message_read(m, "s", &action) > 0;)
    call.actions.emplace_back(action);
  sd_bus_message_exit_container(m);
  sd_bus_message_enter_container(m, 'a', "{sv}");
  while (sd_bus_message_enter_container(m, 'e', "sv") > 0) {
    const char* key = nullptr;
    sd_bus_message_read(m, "s", &key);
    const char* value = nullptr;
    if (std::string(key) == "desktop-entry" && sd_bus_message_read(m, "v", "s", &value) >= 0)
      call.desktopEntry = value;
    else
      sd_bus_message_skip(m, "v");
    sd_bus_message_exit_container(m);
  }
  sd_bus_message_exit_container(m);
  sd_bus_message_read(m, "i", &call.timeout);
  const std::uint32_t id = static_cast<FakeDesktopServices*>(userdata)->TakeNotify(call);
  return sd_bus_reply_method_return(m, "u", id);
}

int OnInhibit(sd_bus_message* m, void* userdata, sd_bus_error* /*error*/) {
  const char* text[4] = {};
  if (sd_bus_message_read(m, "ssss", &text[0], &text[1], &text[2], &text[3]) < 0) return -EINVAL;
  const int fd = static_cast<FakeDesktopServices*>(userdata)->TakeInhibit(
      {text[0], text[1], text[2], text[3]});
  const int r = sd_bus_reply_method_return(m, "h", fd);
  close(fd);  // the reply holds its own copy
  return r;
}

const sd_bus_vtable kNotifications[] = {
    SD_BUS_VTABLE_START(0),
    SD_BUS_METHOD("Notify", "susssasa{sv}i", "u", OnNotify, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_SIGNAL("ActionInvoked", "us", 0), SD_BUS_SIGNAL("NotificationClosed", "uu", 0),
    SD_BUS_VTABLE_END};

const sd_bus_vtable kLogin[] = {
    SD_BUS_VTABLE_START(0),
    SD_BUS_METHOD("Inhibit", "ssss", "h", OnInhibit, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_VTABLE_END};

}  // namespace

PrivateBus::PrivateBus(const std::string& folder) {
  const std::string config = folder + "/bus.conf";
  std::ofstream(config) << Config(folder);
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) ADD_FAILURE() << "no pipe for dbus-daemon";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 3);
  std::string configArgument = "--config-file=" + config;
  const char* argv[] = {"dbus-daemon", configArgument.c_str(), "--nofork", "--print-address=3",
                        nullptr};
  if (posix_spawnp(&pid_, "dbus-daemon", &actions, nullptr, const_cast<char**>(argv), environ) !=
      0) {
    pid_ = -1;
    ADD_FAILURE() << "cannot start dbus-daemon";
  }
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[1]);
  // The address is printed once the bus listens.
  address_ = ReadLine(pipeEnds[0]);
  close(pipeEnds[0]);
  if (address_.empty()) ADD_FAILURE() << "dbus-daemon printed no address";
}

PrivateBus::~PrivateBus() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
}

FakeDesktopServices::FakeDesktopServices(const std::string& address) {
  wake_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  if (sd_bus_new(&bus_) < 0 || sd_bus_set_address(bus_, address.c_str()) < 0 ||
      sd_bus_set_bus_client(bus_, 1) < 0 || sd_bus_start(bus_) < 0) {
    ADD_FAILURE() << "cannot reach the test's bus at " << address;
    return;
  }
  sd_bus_add_object_vtable(bus_, nullptr, "/org/freedesktop/Notifications",
                           "org.freedesktop.Notifications", kNotifications, this);
  sd_bus_add_object_vtable(bus_, nullptr, "/org/freedesktop/login1",
                           "org.freedesktop.login1.Manager", kLogin, this);
  if (sd_bus_request_name(bus_, "org.freedesktop.Notifications", 0) < 0 ||
      sd_bus_request_name(bus_, "org.freedesktop.login1", 0) < 0)
    ADD_FAILURE() << "cannot own the services' names";
  thread_ = std::thread([this] { Serve(); });
}

FakeDesktopServices::~FakeDesktopServices() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  const std::uint64_t one = 1;
  if (write(wake_, &one, sizeof one) < 0) ADD_FAILURE() << "cannot wake the service";
  if (thread_.joinable()) thread_.join();
  sd_bus_flush_close_unref(bus_);
  for (const int fd : lockEnds_) close(fd);
  close(wake_);
}

void FakeDesktopServices::Serve() {
  for (;;) {
    std::vector<Signal> signals;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (stop_) return;
      signals.swap(pending_);
    }
    for (const Signal& s : signals) {
      if (s.action.empty())
        sd_bus_emit_signal(bus_, "/org/freedesktop/Notifications", "org.freedesktop.Notifications",
                           "NotificationClosed", "uu", s.id, 2U);
      else
        sd_bus_emit_signal(bus_, "/org/freedesktop/Notifications", "org.freedesktop.Notifications",
                           "ActionInvoked", "us", s.id, s.action.c_str());
    }
    const int r = sd_bus_process(bus_, nullptr);
    if (r < 0) return;
    if (r > 0) continue;
    pollfd fds[2] = {{sd_bus_get_fd(bus_), static_cast<short>(sd_bus_get_events(bus_)), 0},
                     {wake_, POLLIN, 0}};
    poll(fds, 2, -1);
    std::uint64_t count = 0;
    if (read(wake_, &count, sizeof count) < 0) count = 0;
  }
}

bool FakeDesktopServices::ReleasedLocked(int patienceMilliseconds) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(patienceMilliseconds);
  for (const int fd : lockEnds_) {
    // A lock is let go when every copy of its write end is closed.
    for (pollfd p{fd, POLLIN, 0};;) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      if (poll(&p, 1, static_cast<int>(std::max<long long>(left, 0))) == 1 &&
          (p.revents & POLLHUP) != 0)
        break;
      if (left <= 0) return false;
    }
  }
  return true;
}

std::uint32_t FakeDesktopServices::TakeNotify(NotifyCall call) {
  std::lock_guard<std::mutex> lock(mutex_);
  call.id = static_cast<std::uint32_t>(notifications_.size() + 1);
  call.inhibitorsReleasedFirst = ReleasedLocked(kPatienceMilliseconds);
  notifications_.push_back(call);
  changed_.notify_all();
  return call.id;
}

int FakeDesktopServices::TakeInhibit(const InhibitCall& call) {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) return -1;
  std::lock_guard<std::mutex> lock(mutex_);
  inhibits_.push_back(call);
  lockEnds_.push_back(ends[0]);
  changed_.notify_all();
  return ends[1];
}

bool FakeDesktopServices::WaitForNotifications(std::size_t count) {
  std::unique_lock<std::mutex> lock(mutex_);
  return changed_.wait_for(lock, kPatience, [&] { return notifications_.size() >= count; });
}

std::vector<NotifyCall> FakeDesktopServices::Notifications() {
  std::lock_guard<std::mutex> lock(mutex_);
  return notifications_;
}

std::vector<InhibitCall> FakeDesktopServices::Inhibits() {
  std::lock_guard<std::mutex> lock(mutex_);
  return inhibits_;
}

bool FakeDesktopServices::InhibitorsReleasedNow() {
  std::lock_guard<std::mutex> lock(mutex_);
  return ReleasedLocked(0);
}

bool FakeDesktopServices::WaitForInhibitorsReleased() {
  std::lock_guard<std::mutex> lock(mutex_);
  return ReleasedLocked(kPatienceMilliseconds);
}

void FakeDesktopServices::InvokeAction(std::uint32_t id, const std::string& action) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    pending_.push_back({id, action});
  }
  const std::uint64_t one = 1;
  if (write(wake_, &one, sizeof one) < 0) ADD_FAILURE() << "cannot wake the service";
}

void FakeDesktopServices::Close(std::uint32_t id) {
  InvokeAction(id, "");
}

}  // namespace testing_support
