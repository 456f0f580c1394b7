// SPDX-License-Identifier: GPL-3.0-or-later
// A Prompts double that records every prompt and leaves the answer to Reply:
// the base of the tests' scripted prompts and of the benchmark's prompts that
// answer every question with Yes. Needs no test framework.
#pragma once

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
  int leftTwips = -1;       // input box only: where it was asked to appear
  int topTwips = -1;
};

class RecordingPrompts : public platform::Prompts {
 public:
  const std::vector<AskedPrompt>& Asked() const { return asked_; }
  const AskedPrompt& Last() const;
  std::vector<std::string> Texts() const;  // texts of all prompts asked, in order

  platform::Answer ShowMessage(const platform::Message& message) final;
  std::string InputBox(const platform::InputRequest& request) final;
  std::string OpenFile(const platform::FileDialogRequest& request) final;
  std::string SaveFile(const platform::FileDialogRequest& request) final;
  std::string BrowseForFolder(const std::string& title) final;

 protected:
  // The answer to a prompt just recorded: the button of a message box, or the
  // text of an input box or a dialog ("" for cancelled).
  struct Reply {
    platform::Answer answer = platform::Answer::Ok;
    std::string value;
  };
  virtual Reply ReplyTo(const AskedPrompt& prompt) = 0;
  void ForgetAsked() { asked_.clear(); }

 private:
  Reply Record(AskedPrompt prompt);

  std::vector<AskedPrompt> asked_;
};

// Answers every question with Yes and every notice with OK, and cancels every
// input box and dialog.
class YesToAllPrompts final : public RecordingPrompts {
 protected:
  Reply ReplyTo(const AskedPrompt& prompt) override;
};

}  // namespace testing_support
