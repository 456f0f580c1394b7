// SPDX-License-Identifier: GPL-3.0-or-later
// The sort used for folder and file lists: a quicksort of texts by character code.
#include "common/QuickSort.h"

#include <algorithm>
#include <utility>

#include "common/text/Text.h"

namespace common {

namespace {

struct Entry {
  std::string key;  // compared by character code: byte order is code point order in UTF-8
  std::string item;
};

// Quicksort into descending order around the middle element of each range. The
// smaller side is sorted by recursion, the larger one by the loop, so the depth
// stays logarithmic.
void SortDescending(std::vector<Entry>& entries, int low, int high) {
  while (low < high) {
    const std::string pivot = entries[static_cast<std::size_t>(low + (high - low) / 2)].key;
    int i = low;
    int j = high;
    while (i <= j) {
      while (entries[static_cast<std::size_t>(i)].key > pivot) ++i;
      while (entries[static_cast<std::size_t>(j)].key < pivot) --j;
      if (i <= j)
        std::swap(entries[static_cast<std::size_t>(i++)], entries[static_cast<std::size_t>(j--)]);
    }
    if (j - low < high - i) {
      SortDescending(entries, low, j);
      low = i;
    } else {
      SortDescending(entries, i, high);
      high = j;
    }
  }
}

}  // namespace

void SortStrings(std::vector<std::string>& items, int first, int last, bool ignoreCase,
                 long start) {
  first = std::max(first, 0);
  last = std::min(last, static_cast<int>(items.size()) - 1);
  if (first >= last) return;
  std::vector<Entry> entries;
  entries.reserve(static_cast<std::size_t>(last - first + 1));
  for (int k = first; k <= last; ++k) {
    std::string& item = items[static_cast<std::size_t>(k)];
    std::string key = text::Mid(item, start);
    if (ignoreCase) key = text::LowerCaseAccented(key);
    entries.push_back({std::move(key), std::move(item)});
  }
  SortDescending(entries, 0, static_cast<int>(entries.size()) - 1);
  // The descending order read backwards is the ascending one.
  for (int k = last; auto& entry : entries)
    items[static_cast<std::size_t>(k--)] = std::move(entry.item);
}

}  // namespace common
