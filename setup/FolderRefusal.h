// The one rule that refuses a folder as the source or the target, for the
// folder dialog, "Create subfolder", setup files and the runner alike; the
// windows and the runner only show its answer. A setup file is input from
// anyone, so its folders pass the same rule as folders the user picks.
#pragma once

#include <string>

#include "common/MessageCatalogue.h"
#include "platform/FileSystem.h"
#include "platform/Prompts.h"
#include "setup/Setup.h"
#include "setup/Texts.h"

namespace setup {

enum class FolderRole { Source, Target };

struct FolderRefusal {
  enum class Reason {
    None,
    RecycleBin,          // kRecycleBinText
    WriteProtected,      // kWriteProtectedText, titled kWriteProtectedTitle
    SourceIsTarget,      // message 24
    SourceInsideTarget,  // the source, two line breaks, message 25
    TargetIsSource,      // message 27
    TargetHoldsSource,   // the target, two line breaks, message 28
  };
  Reason reason = Reason::None;
  FolderRole folder = FolderRole::Target;  // the folder refused
  int message = 0;                         // the catalogue's number, or 0
  // What the refusal's message box shows.
  std::string text;
  std::string title;
  platform::Icon icon = platform::Icon::None;
  bool refused() const { return reason != Reason::None; }
};

// `path` as the `role` folder while `other` is the other one ("" for none), in
// this order: a recycle bin; for a target, a disk that takes no writes; then
// the same folder on both sides, or a source that lies inside the target. The
// folders are compared as texts and, where both exist, on disk (device and
// inode, through links and "." components), so that another name for a folder
// does not slip past. A folder that does not exist is left to the
// missing-folder rule and is not refused as write-protected.
FolderRefusal RefusedChoice(platform::FileSystem& fs, const common::MessageCatalogue& texts,
                            FolderRole role, const std::string& path, const std::string& other);

// The rule for a setup's folders: the source alone, then the target against
// the source, so that a pair that may not go together refuses the target,
// which keeps anything from being written. A target that does not exist is
// refused only as a recycle bin, and a source that does not exist is no pair.
FolderRefusal RefusedFolder(platform::FileSystem& fs, const common::MessageCatalogue& texts,
                            const Setup& setup);

}  // namespace setup
