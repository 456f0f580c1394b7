// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/VersionText.h"

#include <gtest/gtest.h>

TEST(VersionText, IsMajorPointMinorAndSix) {
  EXPECT_EQ(common::VersionText(1, 0), "1.06");
  EXPECT_EQ(common::VersionText(16, 2), "16.26");
}
