// SPDX-License-Identifier: GPL-3.0-or-later
// What a run does around its walk for the user who is not looking: it keeps the
// computer awake while it copies, keeps its outcome for the target folder and
// tells it in a desktop notification. The window program and the runner give
// their own notifier; the rest is the same for both.
#pragma once

#include <string>
#include <utility>

#include "engine/NoticeSettings.h"
#include "engine/OutcomeRecord.h"
#include "engine/RunState.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/Notifier.h"
#include "platform/Prompts.h"
#include "platform/SleepInhibitor.h"

namespace engine {

struct RunNoticeServices {
  platform::Notifier& notifier;
  platform::SleepInhibitor& inhibitor;
  platform::FileSystem& fs;
  platform::Clock& clock;
  std::string outcomeFolder;  // "" keeps no outcome
  NoticeSettings settings;
};

// How a run ended, as RunOperation saw it.
struct RunEnd {
  const RunState& run;
  bool ran = false;     // the walk ran (to its end or to a stop); else it was refused
  std::string refusal;  // the last message of a refused run; "" when the user declined
  std::string caption;  // the operation's caption
  std::string source;
  std::string target;
  bool targetThere = true;
  std::string logPath;  // "" when the run has no log
};

class RunNotices {
 public:
  explicit RunNotices(RunNoticeServices services) : services_(std::move(services)) {}

  // A copying run keeps the computer from sleeping until the hold is dropped.
  platform::InhibitorHold KeepAwake(const std::string& target);
  // Keeps a back-up's outcome for its target and tells the run's end. A refusal
  // is told and kept only in an unattended run, where no one saw its message;
  // a target that is not there is told only once a day, and only when its last
  // back-up is overdue.
  void RunEnded(const RunEnd& end);

 private:
  void NotifyOverdue(OutcomeRecord& record);
  RunNoticeServices services_;
};

// Passes every question and message on, and keeps the last one's text: what a
// refused run's notification says.
class MessageWatch final : public platform::Prompts {
 public:
  explicit MessageWatch(platform::Prompts& prompts) : prompts_(prompts) {}
  platform::Answer ShowMessage(const platform::Message& message) override {
    last_ = message.text;
    return prompts_.ShowMessage(message);
  }
  std::string InputBox(const platform::InputRequest& request) override {
    return prompts_.InputBox(request);
  }
  std::string OpenFile(const platform::FileDialogRequest& request) override {
    return prompts_.OpenFile(request);
  }
  std::string SaveFile(const platform::FileDialogRequest& request) override {
    return prompts_.SaveFile(request);
  }
  std::string BrowseForFolder(const std::string& title) override {
    return prompts_.BrowseForFolder(title);
  }
  const std::string& LastMessage() const { return last_; }

 private:
  platform::Prompts& prompts_;
  std::string last_;
};

}  // namespace engine
