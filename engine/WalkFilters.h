// SPDX-License-Identifier: GPL-3.0-or-later
// The walk's filters: which subfolders are visited, which paths the skip list
// leaves out, the extension pattern and the modified-since limit.
#pragma once

#include <ctime>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "setup/Setup.h"

namespace engine {

// A subfolder (any trailing separator) is visited when it lies within one of the
// included folders of the source; the target root is never visited. Both sides
// end with a separator, so Docs does not admit Docs2.
bool FolderIsIncluded(const std::string& path, const setup::Setup& setup);

// The same rule with the included folders' paths made once, for a walk that
// asks it of every subfolder: a folder within an included one makes its
// subfolders within it too, so the walk asks of each only one look-up.
class IncludedFolders {
 public:
  explicit IncludedFolders(const setup::Setup& setup);
  bool Includes(const std::string& path) const;
  // Whether the folder (any trailing separator) lies within an included folder;
  // the target root is not set apart.
  bool Within(const std::string& path) const;
  // The same for a subfolder of a folder the walk visits, its path ending with
  // one separator, given whether that folder lies within an included one.
  bool SubfolderWithin(std::string_view path, bool parentWithin) const {
    return parentWithin || folders_.find(path) != folders_.end();
  }
  bool IsTargetRoot(std::string_view path) const { return path == target_; }

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
      return std::hash<std::string_view>{}(text);
    }
  };
  std::string target_;
  // each with a single trailing separator
  std::unordered_set<std::string, Hash, std::equal_to<>> folders_;
};

// The skip list as the walk compares it, folded once per run, with the source
// folder's own path that every path of the walk begins with.
struct SkipFragments {
  std::vector<std::string> folded;  // the non-empty fragments, folded
  std::string source;               // the source folder text
  std::string foldedSourceEnd;      // the end of the folded source text a match may start in
};
SkipFragments FoldSkipFragments(const std::vector<std::string>& fragments,
                                std::string_view sourceFolder);
// True when the folded path contains one of the folded fragments, where the
// match reaches below the source folder: a match that lies wholly inside the
// source folder's own path would skip every file alike, so it does not count
// ("tmp" skips nothing of a source below /tmp/, "docs/old" still skips
// <source>old/ of a source ending in docs/). An empty fragment matches nothing.
bool PathIsExcluded(std::string_view path, const SkipFragments& skip);

// True for an empty pattern; else the lower-cased extension of the path's last
// component matched against the pattern (ignoring case); a name without an
// extension gives blnNoExtensionPasses.
bool ExtensionMatches(std::string_view path, std::string_view pattern, bool blnNoExtensionPasses);

// The modified-since limit for a file last written at `modified` (UTC): true for
// list entry 0; else true when today's day number less the day number of the
// file's local date is at most maxAgeDays. A time that cannot be converted fails.
bool ModifiedSinceChosenDate(const timespec& modified, int modifiedSinceIndex, int maxAgeDays,
                             long todayJdn, long secondsWest);

}  // namespace engine
