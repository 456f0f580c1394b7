// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/TargetLookAhead.h"

#include <cerrno>
#include <chrono>
#include <new>

namespace engine {

namespace {

// About a tenth of a millisecond: longer than a small folder takes to list.
constexpr auto kSpinFor = std::chrono::microseconds(100);

}  // namespace

TargetReading ReadTargetFolder(platform::FileSystem& fs, const platform::OpenFolder* parent,
                               const std::string& nameOrPath) {
  TargetReading reading;
  reading.opened = parent == nullptr ? fs.OpenFolderPath(nameOrPath, reading.folder, reading.error)
                                     : fs.OpenSubfolder(*parent, nameOrPath, platform::Side::Target,
                                                        reading.folder, reading.error);
  if (!reading.opened) return reading;
  platform::FsError ignored;
  reading.listed = fs.ListOpenFolder(reading.folder, platform::ListDetail::TargetFiles,
                                     reading.listing, ignored);
  return reading;
}

TargetLookAhead::TargetLookAhead(platform::FileSystem& fs, bool enabled) : fs_(fs) {
  if (enabled && fs.ReadsFoldersInParallel() && std::thread::hardware_concurrency() > 1)
    thread_ = std::thread([this] { Run(); });
}

TargetLookAhead::~TargetLookAhead() {
  if (!Running()) return;
  WaitWhile(kAsked);
  state_.store(kStopping, std::memory_order_release);
  state_.notify_all();
  thread_.join();
}

void TargetLookAhead::Start(const platform::OpenFolder* parent, const std::string& nameOrPath) {
  parent_ = parent;
  nameOrPath_ = nameOrPath;
  state_.store(kAsked, std::memory_order_release);
  state_.notify_all();
}

TargetReading TargetLookAhead::Take() {
  WaitWhile(kAsked);
  TargetReading reading = std::move(reading_);
  reading_ = TargetReading{};
  state_.store(kIdle, std::memory_order_relaxed);
  return reading;
}

int TargetLookAhead::WaitWhile(int from) {
  const auto until = std::chrono::steady_clock::now() + kSpinFor;
  int state = state_.load(std::memory_order_acquire);
  while (state == from && std::chrono::steady_clock::now() < until) {
    std::this_thread::yield();
    state = state_.load(std::memory_order_acquire);
  }
  while (state == from) {
    state_.wait(from, std::memory_order_acquire);
    state = state_.load(std::memory_order_acquire);
  }
  return state;
}

void TargetLookAhead::Run() {
  for (;;) {
    int state = state_.load(std::memory_order_acquire);
    while (state == kIdle || state == kDone) state = WaitWhile(state);
    if (state == kStopping) return;
    try {
      reading_ = ReadTargetFolder(fs_, parent_, nameOrPath_);
    } catch (const std::bad_alloc&) {
      reading_ = TargetReading{};
      reading_.error = platform::ErrorFromErrno(ENOMEM);
    }
    state_.store(kDone, std::memory_order_release);
    state_.notify_all();
  }
}

}  // namespace engine
