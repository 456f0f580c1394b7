// SPDX-License-Identifier: GPL-3.0-or-later
// The one door through which the program asks the user anything: message boxes,
// Yes/No questions, the input box and the file and folder dialogs.
#pragma once

#include <string>

namespace platform {

enum class Icon { None, Information, Exclamation, Critical };
enum class Buttons { Ok, YesNo };
enum class Answer { Ok, Yes, No };

struct Message {
  std::string text;  // line breaks may be CR LF; implementations show LF
  std::string title;
  Icon icon = Icon::None;
  Buttons buttons = Buttons::Ok;
  int defaultButton = 1;  // 1 = first button, 2 = second button
};

struct InputRequest {
  std::string prompt;
  std::string title;
  std::string defaultText;
  int leftTwips = -1;  // screen position of the box; -1 lets the platform place it
  int topTwips = -1;
};

struct FileDialogRequest {
  std::string title;
  std::string filter;  // "Description (*.ext) | *.ext"
  std::string fileName;
};

class Prompts {
 public:
  virtual ~Prompts() = default;

  virtual Answer ShowMessage(const Message& message) = 0;
  // The typed text, or "" when the box was cancelled.
  virtual std::string InputBox(const InputRequest& request) = 0;
  // The chosen path, or "" when the dialog was cancelled.
  virtual std::string OpenFile(const FileDialogRequest& request) = 0;
  virtual std::string SaveFile(const FileDialogRequest& request) = 0;
  // The chosen folder without a trailing separator (the root stays "/"),
  // or "" when cancelled.
  virtual std::string BrowseForFolder(const std::string& title) = 0;

  // Shorthands for the two common forms.
  void Inform(const std::string& text, const std::string& title, Icon icon) {
    ShowMessage({text, title, icon, Buttons::Ok, 1});
  }
  bool AskYesNo(const std::string& text, const std::string& title, Icon icon = Icon::None,
                int defaultButton = 1) {
    return ShowMessage({text, title, icon, Buttons::YesNo, defaultButton}) == Answer::Yes;
  }
};

}  // namespace platform
