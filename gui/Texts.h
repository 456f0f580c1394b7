// The windows' own texts, the catalogue's aside: captions, labels and
// messages, in one place for a wording change or a translation.
#pragma once

#include <string>

namespace gui {

// ==== The report window, the confirm dialog and the operation buttons ====

// The report window.
inline constexpr const char* kPauseCaption = "Pause";
inline constexpr const char* kContinueCaption = "Continue";
inline constexpr const char* kCancelCaption = "Cancel operation";
inline constexpr const char* kCloseCaption = "Close";
inline constexpr const char* kCopySelectedTextCaption = "Copy selected text to clipboard";
inline constexpr const char* kCopyToClipboardCaption = "Copy to clipboard";
inline constexpr const char* kSuppressDisplayOfReportCaption = "Suppress display of report";
inline constexpr const char* kFileNowBeingCopied = "File now being copied: ";
// The walk's note while it scans a large folder, which a pause takes away.
inline constexpr const char* kCountingNote = "Counting files ... ";
inline constexpr const char* kSnipMark = "  [snip]";
inline constexpr const char* kTextBoxFull = "The textbox is full.";
inline std::string TextBoxEmptiedAfter(int seconds) {
  return "After " + std::to_string(seconds) +
         " seconds the textbox will be emptied and the report will continue.";
}

// The confirm dialog.
inline constexpr const char* kConfirmOperationTitle = "Confirm operation";
inline constexpr const char* kCheckSettingsFirst =
    "Please check the settings above carefully before proceeding.";
inline constexpr const char* kBackUpTheseFiles = "Back up these files?";
inline constexpr const char* kYesCaption = "Yes";
inline constexpr const char* kNoCaption = "No";

// The operation buttons.
inline constexpr const char* kReportScreenCaption = "Display report screen";
inline std::string BackUpAllOverEarlierCopies(const std::string& target) {
  return target +
         " has files or folders.\r\n"
         "Are you sure you wish to backup ALL files (not just modified files)?";
}
inline constexpr const char* kConfirmationTitle = "Confirmation";

// ==== end of the report window, the confirm dialog and the operation buttons ====

}  // namespace gui
