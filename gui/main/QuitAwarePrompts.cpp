// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/main/QuitAwarePrompts.h"

namespace gui {

platform::Answer QuitAwarePrompts::ShowMessage(const platform::Message& message) {
  if (!quitting_) return prompts_.ShowMessage(message);
  return message.buttons == platform::Buttons::YesNo ? platform::Answer::No : platform::Answer::Ok;
}

std::string QuitAwarePrompts::InputBox(const platform::InputRequest& request) {
  return quitting_ ? "" : prompts_.InputBox(request);
}

std::string QuitAwarePrompts::OpenFile(const platform::FileDialogRequest& request) {
  return quitting_ ? "" : prompts_.OpenFile(request);
}

std::string QuitAwarePrompts::SaveFile(const platform::FileDialogRequest& request) {
  return quitting_ ? "" : prompts_.SaveFile(request);
}

std::string QuitAwarePrompts::BrowseForFolder(const std::string& title) {
  return quitting_ ? "" : prompts_.BrowseForFolder(title);
}

}  // namespace gui
