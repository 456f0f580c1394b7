// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/engine/EveryKindTree.h"

namespace engine_tests {

const timespec kOld = testing_support::UtcTime(2020, 3, 1, 12, 0, 0);
const std::string kLeftover = ".left.txt.qm-partial-Ab3dE9";

void MakeTarget(testing_support::TestTree& tree, const std::string& root) {
  tree.File(root + "/same.txt", "same", kOld);
  tree.File(root + "/changed.txt", "old");
  tree.Symlink(root + "/linked.txt", "same.txt");
  tree.Symlink(root + "/linked-folder", "../elsewhere");
  tree.File(root + "/file-not-folder", "x");
  tree.File(root + "/deep/one/kept.txt", "kept", kOld);
  tree.Folder(root + "/extra-folder");
  tree.File(root + "/deep/one/extra.txt", "extra");
  tree.File(root + "/deep/" + kLeftover, "torn");
}

void MakeSource(testing_support::TestTree& tree) {
  tree.File("src/same.txt", "same", kOld);
  tree.File("src/changed.txt", "new content");
  tree.File("src/new.txt", "new");
  tree.File("src/linked.txt", "not through the link");
  tree.File("src/linked-folder/in.txt", "not through the link");
  tree.File("src/file-not-folder/in.txt", "cannot go there");
  tree.File("src/deep/one/kept.txt", "kept", kOld);
  tree.File("src/deep/one/two/three/new.txt", "deep and new");
  tree.File("src/deep/left.txt", "whole");
  tree.Folder("src/empty/inside");
}

}  // namespace engine_tests
