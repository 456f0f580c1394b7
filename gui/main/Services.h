// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window is given to work with: the message catalogue and the
// platform services it asks through.
#pragma once

#include "common/MessageCatalogue.h"
#include "engine/RunNotices.h"
#include "platform/Clock.h"
#include "platform/EventLoop.h"
#include "platform/FileSystem.h"
#include "platform/Prompts.h"
#include "platform/RecordStore.h"
#include "platform/SystemShutdown.h"
#include "platform/UrlOpener.h"

namespace gui {

struct Services {
  const common::MessageCatalogue& texts;
  platform::Prompts& prompts;
  platform::EventLoop& events;
  platform::Clock& clock;
  platform::RecordStore& records;
  platform::FileSystem& fs;
  platform::SystemShutdown& shutdown;  // after an unattended back-up, when asked
  platform::UrlOpener& urls;
  // The computer kept awake while a run copies, its outcome kept and told; none in tests.
  engine::RunNotices* notices = nullptr;
};

}  // namespace gui
