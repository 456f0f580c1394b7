// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/TargetLookAhead.h"

#include <cerrno>
#include <new>

namespace engine {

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
  {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return state_ != State::kAsked; });
    state_ = State::kStopping;
  }
  changed_.notify_all();
  thread_.join();
}

void TargetLookAhead::Hand(State state) {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    state_ = state;
  }
  changed_.notify_all();
}

void TargetLookAhead::Start(const platform::OpenFolder* parent, const std::string& nameOrPath) {
  parent_ = parent;
  nameOrPath_ = nameOrPath;
  Hand(State::kAsked);
}

TargetReading TargetLookAhead::Take() {
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait(lock, [this] { return state_ != State::kAsked; });
  TargetReading reading = std::move(reading_);
  reading_ = TargetReading{};
  state_ = State::kIdle;
  return reading;
}

void TargetLookAhead::Run() {
  for (;;) {
    {
      std::unique_lock<std::mutex> lock(mutex_);
      changed_.wait(lock, [this] { return state_ == State::kAsked || state_ == State::kStopping; });
      if (state_ == State::kStopping) return;
    }
    try {
      reading_ = ReadTargetFolder(fs_, parent_, nameOrPath_);
    } catch (const std::bad_alloc&) {
      reading_ = TargetReading{};
      reading_.error = platform::ErrorFromErrno(ENOMEM);
    }
    Hand(State::kDone);
  }
}

}  // namespace engine
