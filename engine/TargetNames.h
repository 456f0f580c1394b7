// SPDX-License-Identifier: GPL-3.0-or-later
// What a target folder held when the walk reached it, asked once for every
// source file: a small open-addressing table of views into the folder's listing
// (which holds the status of its files), so that building it and looking a name
// up allocate nothing per name, and the names folded for case, built only when
// a name is missing in its own case.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/FileSystem.h"

namespace engine {

class TargetNames {
 public:
  // Takes the folder's listing (ListDetail::TargetFiles): its files with their
  // status, its folders and the others.
  void Assign(platform::FolderListing listing);
  void Clear();

  // What the folder held at a name, in that very case.
  enum class Held { Nothing, File, Folder, Other };
  struct Entry {
    Held held = Held::Nothing;
    const platform::FileEntry* file = nullptr;  // Held::File: its listing entry
  };

  bool Empty() const { return names_.empty(); }
  bool Contains(std::string_view name) const { return Find(name) != 0; }
  Entry At(std::string_view name) const;
  // A held name that differs from `name` only in case (as LowerCaseAccented
  // folds it), or "" when there is none.
  std::string_view OtherCase(std::string_view name);

 private:
  struct Slot {
    std::uint64_t hash = 0;
    std::uint32_t index = 0;  // into names_, plus one; 0 for an empty slot
  };

  // The index of the name into names_, plus one; 0 when it is not held.
  std::uint32_t Find(std::string_view name) const;

  platform::FolderListing listing_;
  std::vector<std::string_view> names_;
  std::vector<Slot> slots_;  // a power of two, at most half full
  std::vector<std::pair<std::string, std::string_view>> folded_;  // sorted by the folded name
};

}  // namespace engine
