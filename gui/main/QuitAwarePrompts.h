// SPDX-License-Identifier: GPL-3.0-or-later
// Once the user has pressed Quit during a run, the run winds down without
// asking anything more: questions are declined and notices go unshown.
#pragma once

#include <string>

#include "platform/Prompts.h"

namespace gui {

class QuitAwarePrompts final : public platform::Prompts {
 public:
  // `quitting` is read at each prompt.
  QuitAwarePrompts(platform::Prompts& prompts, const bool& quitting)
      : prompts_(prompts), quitting_(quitting) {}

  platform::Answer ShowMessage(const platform::Message& message) override;
  std::string InputBox(const platform::InputRequest& request) override;
  std::string OpenFile(const platform::FileDialogRequest& request) override;
  std::string SaveFile(const platform::FileDialogRequest& request) override;
  std::string BrowseForFolder(const std::string& title) override;

 private:
  platform::Prompts& prompts_;
  const bool& quitting_;
};

}  // namespace gui
