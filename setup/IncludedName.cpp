// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/IncludedName.h"

#include <utility>

#include "common/PathSeparator.h"
#include "setup/Texts.h"

namespace setup {

namespace {

// nullptr when the name may be included.
const char* WhyNotASubfolder(platform::FileSystem& fs, const std::string& source,
                             const std::string& name) {
  if (name.empty()) return kNameIsEmpty;
  if (name == "." || name == "..") return kNameIsPointOrPoints;
  if (name.front() == common::kPathSeparator) return kNameIsAbsolute;
  if (name.find(common::kPathSeparator) != std::string::npos) return kNameHoldsSeparator;
  return fs.FolderExists(source + name) ? nullptr : kNameIsNoSubfolder;
}

}  // namespace

void AddIncludedName(platform::FileSystem& fs, std::string name, Setup& setup,
                     std::vector<DroppedName>* dropped) {
  // A folder name as a shell completes it.
  if (name.size() > 1 && name.back() == common::kPathSeparator) name.pop_back();
  if (const char* reason = WhyNotASubfolder(fs, setup.sourceFolder, name)) {
    if (dropped != nullptr) dropped->push_back({name, reason});
  } else {
    setup.includedFolders.push_back(std::move(name));
  }
}

}  // namespace setup
