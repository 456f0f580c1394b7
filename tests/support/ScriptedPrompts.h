// A Prompts double for tests: answers each prompt from a queue and records what
// was asked. A prompt with no queued answer of its kind fails the test with the
// prompt's text, and so do answers still queued when the double goes away.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/Prompts.h"

namespace testing_support {

enum class PromptKind { Message, Input, OpenFile, SaveFile, Folder };

struct AskedPrompt {
  PromptKind kind;
  std::string text;  // message text, input prompt, or dialog title
  std::string title;
  platform::Icon icon = platform::Icon::None;
  platform::Buttons buttons = platform::Buttons::Ok;
  int defaultButton = 1;
  std::string defaultText;  // input box only
  std::string filter;       // file dialogs only
};

class ScriptedPrompts final : public platform::Prompts {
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

  const std::vector<AskedPrompt>& Asked() const { return asked_; }
  const AskedPrompt& Last() const;
  std::vector<std::string> Texts() const;  // texts of all prompts asked, in order
  bool AllAnswersUsed() const { return queue_.empty(); }
  void Clear();

  platform::Answer ShowMessage(const platform::Message& message) override;
  std::string InputBox(const platform::InputRequest& request) override;
  std::string OpenFile(const platform::FileDialogRequest& request) override;
  std::string SaveFile(const platform::FileDialogRequest& request) override;
  std::string BrowseForFolder(const std::string& title) override;

 private:
  struct Reply {
    PromptKind kind;
    platform::Answer answer = platform::Answer::Ok;
    std::string value;
  };
  bool TakeReply(const AskedPrompt& prompt, Reply& reply);

  std::deque<Reply> queue_;
  std::vector<AskedPrompt> asked_;
};

}  // namespace testing_support
