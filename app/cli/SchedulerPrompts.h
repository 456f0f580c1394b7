// SPDX-License-Identifier: GPL-3.0-or-later
// The runner's prompts. Every message the windows would show goes to standard
// error as text, and each question gets the answer a person running the back-up
// from a scheduler would give, which is written after it:
//   - the missing target's "Create folder" question: Yes only with --create-target;
//   - every other question (drop a missing source from the setup, end the
//     operation after a failed copy or folder): No, so the setup stays as it is
//     and the run goes on.
// The confirmation of a back-up is never asked (the command is the
// confirmation), and a full target disk ends the run without a question.
#pragma once

#include <cstdio>
#include <string>

#include "app/cli/ProgressLine.h"
#include "platform/Prompts.h"

namespace cli {

class SchedulerPrompts final : public platform::Prompts {
 public:
  SchedulerPrompts(std::FILE* stream, ProgressLine& progress, bool createTarget)
      : stream_(stream), progress_(progress), createTarget_(createTarget) {}

  platform::Answer ShowMessage(const platform::Message& message) override;
  // No dialog can be shown: each counts as cancelled.
  std::string InputBox(const platform::InputRequest& /*request*/) override { return ""; }
  std::string OpenFile(const platform::FileDialogRequest& /*request*/) override { return ""; }
  std::string SaveFile(const platform::FileDialogRequest& /*request*/) override { return ""; }
  std::string BrowseForFolder(const std::string& /*title*/) override { return ""; }

  // A line of the runner's own, "quillmere-cli: " and the text.
  void Note(const std::string& text);

 private:
  platform::Answer Answer(const platform::Message& message) const;

  std::FILE* stream_;
  ProgressLine& progress_;
  bool createTarget_;
};

}  // namespace cli
