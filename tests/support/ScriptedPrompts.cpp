// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/ScriptedPrompts.h"

#include <gtest/gtest.h>

#include <utility>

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
  for (const Queued& queued : queue_)
    ADD_FAILURE() << "an answer for a " << KindName(queued.kind)
                  << " was queued but never asked for";
}

ScriptedPrompts& ScriptedPrompts::Answer(platform::Answer answer) {
  queue_.push_back({PromptKind::Message, {answer, ""}});
  return *this;
}

ScriptedPrompts& ScriptedPrompts::Input(std::string text) {
  queue_.push_back({PromptKind::Input, {platform::Answer::Ok, std::move(text)}});
  return *this;
}

ScriptedPrompts& ScriptedPrompts::OpenFileName(std::string path) {
  queue_.push_back({PromptKind::OpenFile, {platform::Answer::Ok, std::move(path)}});
  return *this;
}

ScriptedPrompts& ScriptedPrompts::SaveFileName(std::string path) {
  queue_.push_back({PromptKind::SaveFile, {platform::Answer::Ok, std::move(path)}});
  return *this;
}

ScriptedPrompts& ScriptedPrompts::Folder(std::string path) {
  queue_.push_back({PromptKind::Folder, {platform::Answer::Ok, std::move(path)}});
  return *this;
}

void ScriptedPrompts::Clear() {
  queue_.clear();
  look_ = nullptr;
  ForgetAsked();
}

ScriptedPrompts& ScriptedPrompts::WhenAsked(std::function<void(const AskedPrompt&)> look) {
  look_ = std::move(look);
  return *this;
}

RecordingPrompts::Reply ScriptedPrompts::ReplyTo(const AskedPrompt& prompt) {
  if (look_) look_(prompt);
  if (queue_.empty() || queue_.front().kind != prompt.kind) {
    ADD_FAILURE() << "unexpected " << KindName(prompt.kind) << " \"" << prompt.title
                  << "\": " << prompt.text;
    // Unscripted, a question is declined and a dialog cancelled.
    return {
        prompt.buttons == platform::Buttons::YesNo ? platform::Answer::No : platform::Answer::Ok,
        ""};
  }
  const Reply reply = queue_.front().reply;
  queue_.pop_front();
  return reply;
}

}  // namespace testing_support
