// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/select/SubfolderChoices.h"

#include <algorithm>
#include <utility>

#include "common/LineBreak.h"
#include "common/PathSeparator.h"
#include "common/QuickSort.h"
#include "common/text/Text.h"
#include "gui/Texts.h"

namespace gui {

namespace {

// Between an entry's text and its index while the entries are sorted; no
// folder name holds it.
constexpr char kSortMark = '/';

bool ContainsIgnoringCase(std::string_view textToSearch, std::string_view lowerCaseWord) {
  return text::LowerCaseAccented(textToSearch).find(lowerCaseWord) != std::string::npos;
}

std::string WithSeparator(std::string folder) {
  text::SetSingleTrailingSeparator(folder);
  return folder;
}

std::string Grouped(long n) {
  return text::FormatGrouped(static_cast<double>(n), 0);
}

}  // namespace

SubfolderChoices::SubfolderChoices(std::string source, std::string target)
    : source_(WithSeparator(std::move(source))), target_(WithSeparator(std::move(target))) {}

void SubfolderChoices::Add(const folders::SubfolderDescription& description) {
  entries_.push_back({description.text, description.size, description.empty, description.refused,
                      description.holdsNothing, description.sizeIsLowerBound, false});
}

void SubfolderChoices::Sort() {
  // Each text carries its entry's index through the sort, so that size, emptiness
  // and tick stay with their entry whatever the text holds.
  std::vector<std::string> keyed;
  keyed.reserve(entries_.size());
  for (std::size_t i = 0; i < entries_.size(); ++i)
    keyed.push_back(entries_[i].text + kSortMark + std::to_string(i));
  common::SortStrings(keyed, 0, Count() - 1, true, 1);
  std::vector<SubfolderEntry> sorted;
  sorted.reserve(entries_.size());
  for (const std::string& item : keyed)
    sorted.push_back(std::move(entries_[std::stoul(item.substr(item.rfind(kSortMark) + 1))]));
  entries_ = std::move(sorted);
}

void SubfolderChoices::TickInAdvance(std::string_view includedFolders) {
  std::vector<std::string> lines;
  const int count = text::SplitLines(includedFolders, lines, -1, true);
  lines.resize(static_cast<std::size_t>(count));
  for (SubfolderEntry& entry : entries_) {
    const std::string name = text::LowerCaseAccented(EntryName(entry.text));
    const bool included = std::find(lines.begin(), lines.end(), name) != lines.end();
    entry.ticked = included && !entry.empty && MayBeTicked(entry);
  }
}

bool SubfolderChoices::SetTicked(int index, bool ticked) {
  SubfolderEntry& entry = entries_[static_cast<std::size_t>(index)];
  entry.ticked = ticked && MayBeTicked(entry);
  return entry.ticked;
}

void SubfolderChoices::SetAll(bool ticked) {
  for (SubfolderEntry& entry : entries_) entry.ticked = ticked && MayBeTicked(entry);
}

bool SubfolderChoices::MayBeTicked(const SubfolderEntry& entry) const {
  // Decided on the description's facts, not on its words, which a name may hold too.
  if (entry.refused || entry.holdsNothing) return false;
  // Backing the target up into itself makes no sense.
  const std::string path = source_ + EntryName(entry.text) + common::kPathSeparator;
  return text::LowerCaseAccented(path) != text::LowerCaseAccented(target_);
}

std::string SubfolderChoices::SelectionCaption(std::string_view windowCaption) const {
  long count = 0;
  double total = 0;
  bool over = false;
  for (const SubfolderEntry& entry : entries_) {
    if (!entry.ticked) continue;
    ++count;
    total += entry.size;
    over = over || entry.sizeIsLowerBound;
  }
  if (count == 0) return texts::kNoSubfoldersSelected;
  std::string caption;
  if (count == 1) {
    caption = texts::kOneSubfolderSelected;
  } else if (count == Count()) {
    caption = texts::AllSubfoldersSelected(count);
  } else {
    caption = texts::SomeSubfoldersSelected(Grouped(count), Grouped(Count()));
  }
  if (ContainsIgnoringCase(windowCaption, "included")) {
    caption += common::kCrLf;
    caption += texts::TotalSize(over, text::FormatSizeKbMbGb(total, 2));
  }
  return caption;
}

std::string SubfolderChoices::ChosenFolders() const {
  std::string chosen;
  for (const SubfolderEntry& entry : entries_)
    if (entry.ticked) chosen += EntryName(entry.text) + common::kCrLf;
  return chosen;
}

std::string EntryName(std::string_view entry) {
  const std::size_t brace = entry.rfind('{');
  return text::Trim(brace == std::string_view::npos ? entry : entry.substr(0, brace));
}

std::string ShortenEntryText(std::string_view entry) {
  const std::size_t brace = entry.rfind('{');
  if (brace == std::string_view::npos || text::Len(entry) <= 83) return std::string(entry);
  const std::string_view tail = entry.substr(brace);
  return text::LeftSafe(entry, 84 - text::Len(tail)) + " ... " + std::string(tail);
}

std::string ReadingDiskText(int subfoldersRead) {
  return texts::kReadingDisk + text::RepeatString(texts::kReadingDot, subfoldersRead);
}

std::string FolderNamesText(const std::vector<std::string>& names) {
  return text::JoinArray(names, common::kCrLf, true);
}

std::vector<std::string> FolderNamesOf(std::string_view namesText) {
  std::vector<std::string> names;
  const int count = text::SplitLines(namesText, names, 0, true);
  names.resize(static_cast<std::size_t>(count));
  return names;
}

}  // namespace gui
