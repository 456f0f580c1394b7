// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/StopSignals.h"

#include <csignal>

namespace platform {

namespace {

volatile std::sig_atomic_t received = 0;

extern "C" void NoteStopSignal(int signal) {
  if (received == 0) {
    received = signal;
    return;
  }
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

}  // namespace

void CatchStopSignals() {
  struct sigaction action {};
  action.sa_handler = NoteStopSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
  std::signal(SIGPIPE, SIG_IGN);
}

int StopSignal() {
  return received;
}

}  // namespace platform
