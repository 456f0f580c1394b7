// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/SetupModel.h"

#include "common/Messages.h"
#include "common/text/Text.h"

namespace setup {

ExtensionCheck CheckFileExtension(std::string_view typed) {
  std::string text(typed);
  text::KeepOnlyLetters(text, false, "*?");
  text = text::LowerCaseAccented(text);
  if (text::FindFirstNotOf(text, 1, "*") == 0) text.clear();
  const long length = text::Len(text);
  return {text, length < 2 || length > 5};
}

std::vector<std::string> SplitExcludedFilepaths(std::string_view text) {
  std::vector<std::string> fragments;
  text::SplitToArray(text::Trim(text), ",", 1, fragments, true, 0, 0);
  return fragments;
}

std::vector<ModifiedSinceItem> ModifiedSinceItems(const common::MessageCatalogue& texts) {
  const std::string twoWeeks = texts.GetText(msg::kInLast2Weeks);
  return {{texts.GetText(msg::kAtAnyTime), -1},
          {texts.GetText(msg::kInLast2Days), 2},
          {texts.GetText(msg::kInLastWeek), 6},
          {twoWeeks, 13},
          {text::ReplaceAll(twoWeeks, "2", "4"), 27}};
}

std::string ToolTipForLongText(std::string_view text, long maxLenWithoutToolTip) {
  return text::Len(text) > maxLenWithoutToolTip ? std::string(text) : std::string();
}

}  // namespace setup
