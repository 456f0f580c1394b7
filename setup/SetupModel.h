// The rules of the setup fields that do not depend on the window: the file
// extension check, the skip-list split, the modified-since list and long-text
// tool tips.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/MessageCatalogue.h"
#include "setup/Texts.h"

namespace setup {

// kFileExtensionMessage (setup/Texts.h) is shown when a file extension has
// fewer than 2 or more than 5 characters.

struct ExtensionCheck {
  std::string text;  // what the extension box is to hold
  bool tellUser;     // whether to show kFileExtensionMessage
};

// The extension box's rule when it loses the focus with some text in it: keep
// only letters, '*' and '?', lower-cased; nothing but '*' empties it.
ExtensionCheck CheckFileExtension(std::string_view typed);

// The skip list as fragments: the text trimmed and split at commas, each
// fragment trimmed. A leading comma is ignored, a trailing one adds nothing, and
// two commas in a row give an empty fragment.
std::vector<std::string> SplitExcludedFilepaths(std::string_view text);

struct ModifiedSinceItem {
  std::string text;
  int itemData;  // the largest age in days, -1 for files of any age
};

// The items of the modified-since list, from messages 353, 356, 357 and 358; the
// fifth is message 358 with every "2" replaced by "4".
std::vector<ModifiedSinceItem> ModifiedSinceItems(const common::MessageCatalogue& texts);

// The whole text when it has more than maxLenWithoutToolTip characters, else "".
std::string ToolTipForLongText(std::string_view text, long maxLenWithoutToolTip);

}  // namespace setup
