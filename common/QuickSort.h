// SPDX-License-Identifier: GPL-3.0-or-later
// The sort used for folder and file lists: a quicksort of texts by character code.
#pragma once

#include <string>
#include <vector>

namespace common {

// Sorts items[first..last] ascending, in place. The key of an item is its text
// from code point `start` (1-based) on, lower-cased with the accent-aware
// folding when ignoreCase is set. Equal keys may change their order. Indexes
// outside the vector are brought into it; first >= last sorts nothing.
void SortStrings(std::vector<std::string>& items, int first, int last, bool ignoreCase, long start);

}  // namespace common
