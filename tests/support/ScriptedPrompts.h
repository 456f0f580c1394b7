// SPDX-License-Identifier: GPL-3.0-or-later
// A Prompts double for tests: answers each prompt from a queue and records what
// was asked. A prompt with no queued answer of its kind fails the test with the
// prompt's text, and so do answers still queued when the double goes away.
#pragma once

#include <deque>
#include <functional>
#include <string>

#include "tests/support/RecordingPrompts.h"

namespace testing_support {

class ScriptedPrompts final : public RecordingPrompts {
 public:
  ~ScriptedPrompts() override;

  // Queue the next answers, in the order the prompts will come.
  ScriptedPrompts& Answer(platform::Answer answer);  // a message box
  ScriptedPrompts& Ok() { return Answer(platform::Answer::Ok); }
  ScriptedPrompts& Yes() { return Answer(platform::Answer::Yes); }
  ScriptedPrompts& No() { return Answer(platform::Answer::No); }
  ScriptedPrompts& Input(std::string text);  // "" means cancelled
  ScriptedPrompts& OpenFileName(std::string path);
  ScriptedPrompts& SaveFileName(std::string path);
  ScriptedPrompts& Folder(std::string path);  // "" means cancelled

  // Runs `look` as each prompt is asked, before it is answered: what the
  // user could look at meanwhile.
  ScriptedPrompts& WhenAsked(std::function<void(const AskedPrompt&)> look);

  bool AllAnswersUsed() const { return queue_.empty(); }
  void Clear();  // the queue, what was asked and the look

 protected:
  Reply ReplyTo(const AskedPrompt& prompt) override;

 private:
  struct Queued {
    PromptKind kind;
    Reply reply;
  };
  std::deque<Queued> queue_;
  std::function<void(const AskedPrompt&)> look_;
};

}  // namespace testing_support
