// The folder dialog's refusals applied to a setup that comes from a file: a
// setup file is input from anyone, so its target must pass the same rules as a
// target the user picks. The windows clear the refused folder (silently at
// start-up, as a missing one) and show the dialog's message from the menus.
#pragma once

#include <string>

#include "common/MessageCatalogue.h"
#include "platform/FileSystem.h"
#include "setup/Setup.h"

namespace setup {

// The folder buttons' captions, which title their refusals.
inline constexpr const char* kSourceButtonCaption = "Source disk or folder";
inline constexpr const char* kTargetButtonCaption = "Target disk or folder";

// The dialog's refusal of a recycle bin (folders::IsRecycleBinPath) as either
// folder, titled with that folder's button caption.
inline constexpr const char* kRecycleBinText = "A recycle bin cannot be a backup source or target.";

// A loaded setup's folder that is gone, titled "Error".
inline std::string MissingSourceText(const std::string& source) {
  return "Source folder " + source + " does not exist.";
}
inline std::string MissingTargetText(const std::string& target) {
  return "Target folder " + target + " does not exist.";
}

// The dialog's own text for a write-protected target, titled kWriteProtectedTitle.
inline constexpr const char* kWriteProtectedText =
    "The target folder is on a write-protected disk.";
inline constexpr const char* kWriteProtectedTitle = "Disk is write-protected";

struct FolderRefusal {
  enum class Reason {
    None,
    WriteProtected,     // kWriteProtectedText, information icon, kWriteProtectedTitle
    TargetIsSource,     // message 27, exclamation icon, the target button's caption
    TargetHoldsSource,  // the target, two line breaks, message 28; as above
  };
  Reason reason = Reason::None;
  int message = 0;   // msg::kTargetIsSource, msg::kTargetHoldsSource, or 0
  std::string text;  // what the dialog shows
  // Which folder is refused: always the target, since a refused target keeps
  // anything from being written, and a target inside the source stays allowed.
  bool targetRefused() const { return reason != Reason::None; }
};

// The refusal for the setup's target, in the dialog's order: write-protected,
// the same folder as the source, a folder that holds the source. The texts are
// compared as the dialog compares them, and the folders by device and inode
// as well, so that "/data/./x/" or a link does not slip past. Folders that do
// not exist are left to the missing-folder rule and are not refused here.
FolderRefusal RefusedFolder(platform::FileSystem& fs, const common::MessageCatalogue& texts,
                            const Setup& setup);

}  // namespace setup
