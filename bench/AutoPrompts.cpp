#include "bench/AutoPrompts.h"

namespace bench {

void AutoPrompts::Record(const std::string& title, const std::string& text) {
  std::string line = title + ": " + text;
  // One line per prompt in the benchmark's log.
  for (char& c : line) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  asked_.push_back(line);
}

platform::Answer AutoPrompts::ShowMessage(const platform::Message& message) {
  Record(message.title, message.text);
  return message.buttons == platform::Buttons::YesNo ? platform::Answer::Yes : platform::Answer::Ok;
}

// The dialogs are cancelled: a benchmark run never picks files or folders.
std::string AutoPrompts::InputBox(const platform::InputRequest& request) {
  Record(request.title, request.prompt);
  return "";
}

std::string AutoPrompts::OpenFile(const platform::FileDialogRequest& request) {
  Record(request.title, "(open file)");
  return "";
}

std::string AutoPrompts::SaveFile(const platform::FileDialogRequest& request) {
  Record(request.title, "(save file)");
  return "";
}

std::string AutoPrompts::BrowseForFolder(const std::string& title) {
  Record(title, "(browse for folder)");
  return "";
}

}  // namespace bench
