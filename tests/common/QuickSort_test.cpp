// SPDX-License-Identifier: GPL-3.0-or-later
// The sort of folder and file lists.
#include "common/QuickSort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

using Items = std::vector<std::string>;

TEST(SortStrings, SortsAscendingIgnoringCaseWithAccents) {
  Items items = {"beta", "Alpha", "\xC3\x89t\xC3\xA9", "gamma", "alpha2", "Delta", "zed"};
  common::SortStrings(items, 0, 6, true, 1);
  EXPECT_EQ(items,
            (Items{"Alpha", "alpha2", "beta", "Delta", "gamma", "zed", "\xC3\x89t\xC3\xA9"}));
}

TEST(SortStrings, ComparesByCharacterCodeWhenCaseMatters) {
  Items items = {"b", "a", "B", "A", "_"};
  common::SortStrings(items, 0, 4, false, 1);
  EXPECT_EQ(items, (Items{"A", "B", "_", "a", "b"}));
}

TEST(SortStrings, SortsOnlyTheRangeAndFromTheStartPosition) {
  Items items = {"z", "3 c", "1 b", "2 a", "a"};
  common::SortStrings(items, 1, 3, true, 3);
  EXPECT_EQ(items, (Items{"z", "2 a", "1 b", "3 c", "a"}));
}

TEST(SortStrings, EmptyOrReversedRangesAndIndexesBeyondTheEnd) {
  Items items = {"b", "a"};
  common::SortStrings(items, 1, 1, true, 1);
  common::SortStrings(items, 1, 0, true, 1);
  EXPECT_EQ(items, (Items{"b", "a"}));
  common::SortStrings(items, -3, 9, true, 1);
  EXPECT_EQ(items, (Items{"a", "b"}));
  Items none;
  common::SortStrings(none, 0, -1, true, 1);
  EXPECT_TRUE(none.empty());
}

TEST(SortStrings, AgreesWithTheStandardSortOnManyKeys) {
  std::mt19937 random(7);
  Items items;
  for (int i = 0; i < 2000; ++i) items.push_back(std::to_string(random() % 500));
  for (int i = 0; i < 500; ++i) items.push_back("same");  // many equal keys
  Items expected = items;
  std::sort(expected.begin(), expected.end());
  common::SortStrings(items, 0, static_cast<int>(items.size()) - 1, false, 1);
  EXPECT_EQ(items, expected);
}

}  // namespace
