// Every text of the setup layer that is not in the message catalogue: the
// folder buttons' captions that title the folder refusals, the refusals' own
// words, the missing-folder messages, the file-extension message and the
// setup-file writer's failures. The windows and the runner show them alike.
#pragma once

#include <string>

namespace setup {

// The folder buttons' captions, which title their refusals.
inline constexpr const char* kSourceButtonCaption = "Source disk or folder";
inline constexpr const char* kTargetButtonCaption = "Target disk or folder";

// The refusal of a recycle bin as either folder, titled with that folder's
// button caption.
inline constexpr const char* kRecycleBinText = "A recycle bin cannot be a backup source or target.";

// The text for a write-protected target, titled kWriteProtectedTitle.
inline constexpr const char* kWriteProtectedText =
    "The target folder is on a write-protected disk.";
inline constexpr const char* kWriteProtectedTitle = "Disk is write-protected";

// A loaded setup's folder that is gone, titled "Error".
inline std::string MissingSourceText(const std::string& source) {
  return "Source folder " + source + " does not exist.";
}
inline std::string MissingTargetText(const std::string& target) {
  return "Target folder " + target + " does not exist.";
}

// The message of the extension box's rule, and its title.
inline constexpr const char* kFileExtensionMessage =
    "A file extension must consist of from 2 to 5 letters\r\n"
    "(optionally with wildcards '*' and '?')";
inline constexpr const char* kFileExtensionTitle = "File extension";

// Why the setup-file writer wrote nothing.
inline constexpr const char* kTextHoldsLineBreak = "A setup text holds a line break";
inline constexpr const char* kNoFileName = "No file name";

}  // namespace setup
