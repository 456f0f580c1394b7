// SPDX-License-Identifier: GPL-3.0-or-later
// Number and size texts, with the symbols fixed for the test.
#include <gtest/gtest.h>

#include <string>

#include "common/NumberFormat.h"
#include "common/text/Text.h"

namespace {

using namespace text;

constexpr double kGb = 1073741824.0;

class SizeTexts : public ::testing::Test {
 protected:
  common::ScopedNumberFormat format_{",", "."};
};

TEST_F(SizeTexts, GroupedNumbers) {
  const std::tuple<double, int, const char*> cases[] = {
      {0, 0, "0"},
      {0.5, 2, ".50"},
      {0.004, 2, ".00"},
      {-0.004, 2, ".00"},
      {0.996, 2, "1.00"},
      {999.5, 0, "1,000"},
      {1234567.891, 2, "1,234,567.89"},
      {-1234567, 0, "-1,234,567"},
      {-0.25, 2, "-.25"},
      {123, 0, "123"},
      {1000, 1, "1,000.0"},
  };
  for (const auto& [x, decimals, text] : cases) {
    EXPECT_EQ(FormatGrouped(x, decimals), text) << x;
  }
}

TEST_F(SizeTexts, ByteTexts) {
  EXPECT_EQ(FormatBytes(-1, false), "");
  EXPECT_EQ(FormatBytes(0, false), "0 bytes");
  EXPECT_EQ(FormatBytes(0, true), "0 Bytes");
  EXPECT_EQ(FormatBytes(1023, false), "1,023 bytes");
  EXPECT_EQ(FormatBytes(3500000, true), "3,500,000 Bytes");

  EXPECT_EQ(FormatBytesAndMb(-5, false), "");
  EXPECT_EQ(FormatBytesAndMb(3500000, false), "3,500,000 bytes (3.34 Mb)");
  EXPECT_EQ(FormatBytesAndMb(1048576, false), "1,048,576 bytes");
  EXPECT_EQ(FormatBytesAndMb(1048577, false), "1,048,577 bytes (1.00 Mb)");
  EXPECT_EQ(FormatBytesAndMb(0, false), "0 bytes");
}

TEST_F(SizeTexts, KbMbAndGbTexts) {
  EXPECT_EQ(FormatSizeKbMb(-1, 2), "");
  EXPECT_EQ(FormatSizeKbMb(0, 2), "0 bytes");
  EXPECT_EQ(FormatSizeKbMb(1023, 2), "1023 bytes");
  EXPECT_EQ(FormatSizeKbMb(1024, 1), "1.0 Kb");
  EXPECT_EQ(FormatSizeKbMb(1536, 2), "1.50 Kb");
  EXPECT_EQ(FormatSizeKbMb(1048576, 0), "1 Mb");
  EXPECT_EQ(FormatSizeKbMb(5 * kGb, 2), "5,120.00 Mb");

  EXPECT_EQ(FormatSizeKbMbGb(-1500, 2), "-1500 bytes");
  EXPECT_EQ(FormatSizeKbMbGb(0, 2), "0 bytes");
  EXPECT_EQ(FormatSizeKbMbGb(1023, 2), "1023 bytes");
  EXPECT_EQ(FormatSizeKbMbGb(1536, 2), "1.50 Kb");
  EXPECT_EQ(FormatSizeKbMbGb(1048575, 0), "1,024 Kb");
  EXPECT_EQ(FormatSizeKbMbGb(1048576, 2), "1.00 Mb");
  EXPECT_EQ(FormatSizeKbMbGb(5 * kGb, 2), "5.00 Gb");
  EXPECT_EQ(FormatSizeKbMbGb(2048 * kGb, 0), "2,048 Gb");
}

TEST_F(SizeTexts, DiskSizes) {
  EXPECT_EQ(FormatDiskSize(-5, false), "-5 bytes");
  EXPECT_EQ(FormatDiskSize(0, false), "0 bytes");
  EXPECT_EQ(FormatDiskSize(1023, false), "1,023 bytes");
  EXPECT_EQ(FormatDiskSize(1024, false), "1.00 Kb");
  EXPECT_EQ(FormatDiskSize(1048576, false), "1.00 Mb");
  EXPECT_EQ(FormatDiskSize(13261000000, false), "12.35 Gb");
  EXPECT_EQ(FormatDiskSize(1023, true), "1,023 Bytes");
}

TEST(NumberFormat, OverrideSetsTheSymbolsAndNests) {
  common::ScopedNumberFormat outer(".", ",");
  EXPECT_EQ(FormatBytesAndMb(3500000, false), "3.500.000 bytes (3,34 Mb)");
  EXPECT_EQ(FormatSizeKbMbGb(1023.5, 2), "1023,5 bytes");
  {
    common::ScopedNumberFormat inner("\xC2\xA0", ",");  // no-break space
    EXPECT_EQ(FormatGrouped(1234567, 0),
              "1\xC2\xA0"
              "234\xC2\xA0"
              "567");
  }
  EXPECT_EQ(FormatGrouped(1234567, 0), "1.234.567");
}

TEST(NumberFormat, TheCLocaleGroupsNothing) {
  // Tests run in the C locale unless a test sets another one.
  EXPECT_EQ(FormatGrouped(1234567.5, 1), "1234567.5");
  EXPECT_EQ(common::FormatPlainNumber(1023), "1023");
}

}  // namespace
