#include "tests/support/ScriptedPrompts.h"

#include <gtest/gtest.h>

namespace testing_support {

namespace {

const char* KindName(PromptKind kind) {
  switch (kind) {
    case PromptKind::Message: return "message box";
    case PromptKind::Input: return "input box";
    case PromptKind::OpenFile: return "file-open dialog";
    case PromptKind::SaveFile: return "file-save dialog";
    case PromptKind::Folder: return "folder dialog";
  }
  return "prompt";
}

}  // namespace

ScriptedPrompts::~ScriptedPrompts() {
  for (const Reply& reply : queue_)
    ADD_FAILURE() << "an answer for a " << KindName(reply.kind)
                  << " was queued but never asked for";
}

ScriptedPrompts& ScriptedPrompts::Answer(platform::Answer answer) {
  queue_.push_back({PromptKind::Message, answer, ""});
  return *this;
}

ScriptedPrompts& ScriptedPrompts::Input(std::string text) {
  queue_.push_back({PromptKind::Input, platform::Answer::Ok, std::move(text)});
  return *this;
}

ScriptedPrompts& ScriptedPrompts::OpenFileName(std::string path) {
  queue_.push_back({PromptKind::OpenFile, platform::Answer::Ok, std::move(path)});
  return *this;
}

ScriptedPrompts& ScriptedPrompts::SaveFileName(std::string path) {
  queue_.push_back({PromptKind::SaveFile, platform::Answer::Ok, std::move(path)});
  return *this;
}

ScriptedPrompts& ScriptedPrompts::Folder(std::string path) {
  queue_.push_back({PromptKind::Folder, platform::Answer::Ok, std::move(path)});
  return *this;
}

const AskedPrompt& ScriptedPrompts::Last() const {
  static const AskedPrompt none{PromptKind::Message, "", "", {}, {}, 1, "", ""};
  return asked_.empty() ? none : asked_.back();
}

std::vector<std::string> ScriptedPrompts::Texts() const {
  std::vector<std::string> texts;
  for (const AskedPrompt& prompt : asked_) texts.push_back(prompt.text);
  return texts;
}

void ScriptedPrompts::Clear() {
  queue_.clear();
  asked_.clear();
}

bool ScriptedPrompts::TakeReply(const AskedPrompt& prompt, Reply& reply) {
  asked_.push_back(prompt);
  if (queue_.empty() || queue_.front().kind != prompt.kind) {
    ADD_FAILURE() << "unexpected " << KindName(prompt.kind) << " \"" << prompt.title
                  << "\": " << prompt.text;
    return false;
  }
  reply = queue_.front();
  queue_.pop_front();
  return true;
}

platform::Answer ScriptedPrompts::ShowMessage(const platform::Message& message) {
  AskedPrompt prompt{PromptKind::Message,
                     message.text,
                     message.title,
                     message.icon,
                     message.buttons,
                     message.defaultButton,
                     "",
                     ""};
  Reply reply{};
  if (!TakeReply(prompt, reply))
    return message.buttons == platform::Buttons::YesNo ? platform::Answer::No
                                                       : platform::Answer::Ok;
  return reply.answer;
}

std::string ScriptedPrompts::InputBox(const platform::InputRequest& request) {
  AskedPrompt prompt{PromptKind::Input,     request.prompt,
                     request.title,         platform::Icon::None,
                     platform::Buttons::Ok, 1,
                     request.defaultText,   ""};
  Reply reply{};
  return TakeReply(prompt, reply) ? reply.value : "";
}

std::string ScriptedPrompts::OpenFile(const platform::FileDialogRequest& request) {
  AskedPrompt prompt{PromptKind::OpenFile, request.title,         request.title,
                     platform::Icon::None, platform::Buttons::Ok, 1,
                     request.fileName,     request.filter};
  Reply reply{};
  return TakeReply(prompt, reply) ? reply.value : "";
}

std::string ScriptedPrompts::SaveFile(const platform::FileDialogRequest& request) {
  AskedPrompt prompt{PromptKind::SaveFile, request.title,         request.title,
                     platform::Icon::None, platform::Buttons::Ok, 1,
                     request.fileName,     request.filter};
  Reply reply{};
  return TakeReply(prompt, reply) ? reply.value : "";
}

std::string ScriptedPrompts::BrowseForFolder(const std::string& title) {
  AskedPrompt prompt{PromptKind::Folder,    title, title, platform::Icon::None,
                     platform::Buttons::Ok, 1,     "",    ""};
  Reply reply{};
  return TakeReply(prompt, reply) ? reply.value : "";
}

}  // namespace testing_support
