// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/TargetNames.h"

#include <algorithm>

#include "common/text/Text.h"

namespace engine {

namespace {

// FNV-1a: quick on the short names of files, and well spread in its low bits.
std::uint64_t HashOf(std::string_view name) {
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  for (char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
  return hash;
}

}  // namespace

void TargetNames::Assign(platform::FolderListing listing) {
  Clear();
  listing_ = std::move(listing);
  names_.reserve(listing_.files.size() + listing_.folders.size() + listing_.others.size());
  for (const platform::FileEntry& file : listing_.files) names_.emplace_back(file.name);
  for (const platform::FolderEntry& folder : listing_.folders) names_.emplace_back(folder.name);
  for (const std::string& other : listing_.others) names_.emplace_back(other);
  std::size_t size = 16;
  while (size < 2 * names_.size()) size *= 2;
  slots_.assign(size, Slot{});
  for (std::size_t i = 0; i < names_.size(); ++i) {
    const std::uint64_t hash = HashOf(names_[i]);
    std::size_t at = hash & (size - 1);
    while (slots_[at].index != 0) at = (at + 1) & (size - 1);
    slots_[at] = {hash, static_cast<std::uint32_t>(i + 1)};
  }
}

void TargetNames::Clear() {
  listing_ = platform::FolderListing{};
  names_ = {};
  slots_ = {};
  folded_ = {};
}

std::uint32_t TargetNames::Find(std::string_view name) const {
  if (slots_.empty()) return 0;
  const std::uint64_t hash = HashOf(name);
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t at = hash & mask; slots_[at].index != 0; at = (at + 1) & mask) {
    if (slots_[at].hash == hash && names_[slots_[at].index - 1] == name) return slots_[at].index;
  }
  return 0;
}

// names_ holds the files, then the folders, then the others.
TargetNames::Entry TargetNames::At(std::string_view name) const {
  const std::uint32_t found = Find(name);
  if (found == 0) return {};
  const std::size_t index = found - 1;
  const std::size_t files = listing_.files.size();
  if (index < files) return {Held::File, &listing_.files[index]};
  if (index < files + listing_.folders.size()) return {Held::Folder, nullptr};
  return {Held::Other, nullptr};
}

std::string_view TargetNames::OtherCase(std::string_view name) {
  if (folded_.empty() && !names_.empty()) {
    folded_.reserve(names_.size());
    for (std::string_view held : names_) folded_.emplace_back(text::LowerCaseAccented(held), held);
    std::sort(folded_.begin(), folded_.end());
  }
  const std::string folded = text::LowerCaseAccented(name);
  const auto at = std::lower_bound(folded_.begin(), folded_.end(), folded,
                                   [](const std::pair<std::string, std::string_view>& entry,
                                      const std::string& key) { return entry.first < key; });
  return at != folded_.end() && at->first == folded ? at->second : std::string_view{};
}

}  // namespace engine
