// Prompts for an unattended benchmark run: every question gets Yes, every
// message OK, and each one is kept so the run can show what it was asked.
#pragma once

#include <string>
#include <vector>

#include "platform/Prompts.h"

namespace bench {

class AutoPrompts final : public platform::Prompts {
 public:
  // "title: text" of every prompt, in the order they came.
  const std::vector<std::string>& Asked() const { return asked_; }

  platform::Answer ShowMessage(const platform::Message& message) override;
  std::string InputBox(const platform::InputRequest& request) override;
  std::string OpenFile(const platform::FileDialogRequest& request) override;
  std::string SaveFile(const platform::FileDialogRequest& request) override;
  std::string BrowseForFolder(const std::string& title) override;

 private:
  void Record(const std::string& title, const std::string& text);

  std::vector<std::string> asked_;
};

}  // namespace bench
