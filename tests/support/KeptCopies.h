// SPDX-License-Identifier: GPL-3.0-or-later
// What a target folder holds beside the copies themselves: the previous copies
// that back-ups kept in its versions folder, and its names without that folder.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "platform/VersionsFolder.h"

namespace testing_support {

// The contents of every kept previous copy of `name` (a path below the target).
inline std::vector<std::string> KeptCopies(const std::string& target, const std::string& name) {
  std::vector<std::string> copies;
  const std::filesystem::path versions =
      std::filesystem::path(target) / platform::kVersionsFolderName;
  if (!std::filesystem::is_directory(versions)) return copies;
  for (const auto& run : std::filesystem::directory_iterator(versions)) {
    std::ifstream in(run.path() / name, std::ios::binary);
    if (in)
      copies.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return copies;
}

// The names directly in the target, less its versions folder.
inline std::set<std::string> CopyNames(const std::string& target) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(target)) {
    const std::string name = entry.path().filename().string();
    if (name != platform::kVersionsFolderName) names.insert(name);
  }
  return names;
}

}  // namespace testing_support
