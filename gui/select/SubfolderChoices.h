// SPDX-License-Identifier: GPL-3.0-or-later
// The subfolder selection window's list without its widgets: the entries with
// their ticks, the rules that keep a subfolder from being ticked, the line that
// sums up the selection, and the texts exchanged with the main window.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "folders/SubfolderDescription.h"
#include "gui/Texts.h"

namespace gui {

// The caption the main window gives the window.
inline constexpr const char* kIncludedSubfoldersCaption = texts::kIncludedSubfoldersCaption;

struct SubfolderEntry {
  std::string text;  // Name {details}
  double size = 0;
  bool empty = false;  // no file and no subfolder, or unreadable
  bool refused = false;
  bool holdsNothing = false;
  bool sizeIsLowerBound = false;
  bool ticked = false;
};

class SubfolderChoices {
 public:
  // The rules need the source (whose subfolders are listed) and the target.
  SubfolderChoices(std::string source, std::string target);

  void Add(const folders::SubfolderDescription& description);
  // Orders the entries by their texts, case ignored; each keeps its facts and tick.
  void Sort();
  // Ticks the entries whose names are among the lines of includedFolders (case
  // ignored), where the rules allow it and the subfolder is not empty.
  void TickInAdvance(std::string_view includedFolders);

  int Count() const { return static_cast<int>(entries_.size()); }
  const SubfolderEntry& Entry(int index) const { return entries_[static_cast<std::size_t>(index)]; }
  // Sets the entry's tick as far as the rules allow; returns the tick it has now.
  bool SetTicked(int index, bool ticked);
  // Every entry that may be ticked gets the tick; the others are cleared.
  void SetAll(bool ticked);

  // "3 selected (of 12)." and so on; when the window caption speaks of included
  // folders, a second line with the ticked entries' total size.
  std::string SelectionCaption(std::string_view windowCaption) const;
  // The ticked entries' names in entry order, each followed by CR LF.
  std::string ChosenFolders() const;

 private:
  // A subfolder that cannot be read, holds nothing, or is the target is never ticked.
  bool MayBeTicked(const SubfolderEntry& entry) const;

  std::string source_;
  std::string target_;
  std::vector<SubfolderEntry> entries_;
};

// The subfolder's name in an entry: the text before the last "{", trimmed.
std::string EntryName(std::string_view entry);
// A check box's caption: an entry longer than 83 characters keeps its details
// and as much of its name as fits, with " ... " between.
std::string ShortenEntryText(std::string_view entry);
// "Reading disk . . ." and one " ." for each subfolder read so far.
std::string ReadingDiskText(int subfoldersRead);

// Folder names as the window takes and gives them: each followed by CR LF.
std::string FolderNamesText(const std::vector<std::string>& names);
// The non-blank lines of such a text, trimmed.
std::vector<std::string> FolderNamesOf(std::string_view namesText);

}  // namespace gui
