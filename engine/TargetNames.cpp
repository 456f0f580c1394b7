#include "engine/TargetNames.h"

#include <algorithm>

#include "common/text/Text.h"

namespace engine {

void TargetNames::Assign(platform::FolderListing listing) {
  Clear();
  listing_ = std::move(listing);
  sorted_.reserve(listing_.files.size() + listing_.folders.size() + listing_.others.size());
  for (const platform::FileEntry& file : listing_.files) sorted_.emplace_back(file.name);
  for (const platform::FolderEntry& folder : listing_.folders) sorted_.emplace_back(folder.name);
  for (const std::string& other : listing_.others) sorted_.emplace_back(other);
  std::sort(sorted_.begin(), sorted_.end());
}

void TargetNames::Clear() {
  listing_ = platform::FolderListing{};
  sorted_ = {};
  folded_ = {};
}

bool TargetNames::Contains(std::string_view name) const {
  return std::binary_search(sorted_.begin(), sorted_.end(), name);
}

std::string_view TargetNames::OtherCase(std::string_view name) {
  if (folded_.empty() && !sorted_.empty()) {
    folded_.reserve(sorted_.size());
    for (std::string_view held : sorted_) folded_.emplace_back(text::LowerCaseAccented(held), held);
    std::sort(folded_.begin(), folded_.end());
  }
  const std::string folded = text::LowerCaseAccented(name);
  const auto at = std::lower_bound(folded_.begin(), folded_.end(), folded,
                                   [](const std::pair<std::string, std::string_view>& entry,
                                      const std::string& key) { return entry.first < key; });
  return at != folded_.end() && at->first == folded ? at->second : std::string_view{};
}

}  // namespace engine
