// SPDX-License-Identifier: GPL-3.0-or-later
// A source and a target with every kind of entry a back-up meets: files the
// same, changed and new, links in the target in place of a file and of a
// folder, a file where a folder is to go, folders deep and new, an empty one,
// and an earlier run's unfinished copy.
#pragma once

#include <ctime>
#include <string>

#include "tests/support/TestTree.h"

namespace engine_tests {

extern const timespec kOld;
// What a killed run leaves beside left.txt (in deep/).
extern const std::string kLeftover;
// The folders below the source that a run includes.
inline constexpr const char* kEveryKindFolders[] = {"deep", "empty", "file-not-folder",
                                                    "linked-folder"};

// The target, under root (relative to the tree); its links lead to
// "elsewhere" beside it, which never exists.
void MakeTarget(testing_support::TestTree& tree, const std::string& root);
// The source, as "src".
void MakeSource(testing_support::TestTree& tree);

}  // namespace engine_tests
