// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/RecordingPrompts.h"

#include <utility>

namespace testing_support {

const AskedPrompt& RecordingPrompts::Last() const {
  static const AskedPrompt none{PromptKind::Message, "", "", {}, {}, 1, "", ""};
  return asked_.empty() ? none : asked_.back();
}

std::vector<std::string> RecordingPrompts::Texts() const {
  std::vector<std::string> texts;
  for (const AskedPrompt& prompt : asked_) texts.push_back(prompt.text);
  return texts;
}

RecordingPrompts::Reply RecordingPrompts::Record(AskedPrompt prompt) {
  asked_.push_back(std::move(prompt));
  return ReplyTo(asked_.back());
}

platform::Answer RecordingPrompts::ShowMessage(const platform::Message& message) {
  return Record({PromptKind::Message, message.text, message.title, message.icon, message.buttons,
                 message.defaultButton, "", ""})
      .answer;
}

std::string RecordingPrompts::InputBox(const platform::InputRequest& request) {
  return Record({PromptKind::Input, request.prompt, request.title, platform::Icon::None,
                 platform::Buttons::Ok, 1, request.defaultText, "", request.leftTwips,
                 request.topTwips})
      .value;
}

std::string RecordingPrompts::OpenFile(const platform::FileDialogRequest& request) {
  return Record({PromptKind::OpenFile, request.title, request.title, platform::Icon::None,
                 platform::Buttons::Ok, 1, request.fileName, request.filter})
      .value;
}

std::string RecordingPrompts::SaveFile(const platform::FileDialogRequest& request) {
  return Record({PromptKind::SaveFile, request.title, request.title, platform::Icon::None,
                 platform::Buttons::Ok, 1, request.fileName, request.filter})
      .value;
}

std::string RecordingPrompts::BrowseForFolder(const std::string& title) {
  return Record({PromptKind::Folder, title, title, platform::Icon::None, platform::Buttons::Ok, 1,
                 "", ""})
      .value;
}

RecordingPrompts::Reply YesToAllPrompts::ReplyTo(const AskedPrompt& prompt) {
  if (prompt.kind != PromptKind::Message) return {};
  return {prompt.buttons == platform::Buttons::YesNo ? platform::Answer::Yes : platform::Answer::Ok,
          ""};
}

}  // namespace testing_support
