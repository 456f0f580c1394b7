// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ReplacementScout.h"

#include <utility>

namespace engine {

ReplacementScout::ReplacementScout(platform::FileSystem& fs, ReadingRules rules) : fs_(fs) {
  if (!fs.ReadsFoldersInParallel() || rules.operation != Operation::BackupModifiedFiles) return;
  fs.BeginReplacementsAhead();
  thread_ = std::thread([this, rules = std::move(rules)] {
    if (!fs_.AwaitFirstReplacement()) return;
    ReadRun(fs_, rules, stop_, [this](const FileToCopy& copy) {
      if (!copy.replaces) return true;
      return fs_.ReplaceAhead(copy.source, copy.target, copy.file.name, copy.file.size,
                              copy.folder) != platform::AheadAnswer::Refused;
    });
  });
}

ReplacementScout::~ReplacementScout() {
  if (!thread_.joinable()) return;
  stop_.store(true, std::memory_order_relaxed);
  fs_.EndReplacementsAhead();
  thread_.join();
}

}  // namespace engine
