// SPDX-License-Identifier: GPL-3.0-or-later
// Texts that state a number or a size in bytes, Kb, Mb or Gb.
#include <string>

#include "common/NumberFormat.h"
#include "common/text/Text.h"

namespace text {

namespace {

constexpr double kKb = 1024.0;
constexpr double kMb = 1048576.0;
constexpr double kGb = 1073741824.0;

std::string Unit(bool capital) {
  return capital ? "Bytes" : "bytes";
}

std::string PlainBytes(double x) {
  return common::FormatPlainNumber(x) + " bytes";
}

}  // namespace

std::string FormatGrouped(double x, int decimals) {
  return common::FormatGroupedNumber(x, decimals);
}

std::string FormatBytes(double x, bool capital) {
  if (x < 0) return {};
  if (x == 0) return "0 " + Unit(capital);
  return FormatGrouped(x, 0) + " " + Unit(capital);
}

std::string FormatBytesAndMb(double x, bool capital) {
  std::string text = FormatBytes(x, capital);
  if (x > kMb) text += " (" + FormatGrouped(x / kMb, 2) + " Mb)";
  return text;
}

std::string FormatSizeKbMb(double x, int decimals) {
  if (x < 0) return {};
  if (x == 0) return "0 bytes";
  if (x < kKb) return PlainBytes(x);
  if (x < kMb) return FormatGrouped(x / kKb, decimals) + " Kb";
  return FormatGrouped(x / kMb, decimals) + " Mb";
}

std::string FormatSizeKbMbGb(double x, int decimals) {
  if (x == 0) return "0 bytes";
  if (x < kKb) return PlainBytes(x);  // negative counts too, as they are
  static const char* const kUnits[] = {" Kb", " Mb", " Gb"};
  double value = x / kKb;
  int unit = 0;
  for (; unit < 2 && value >= kKb; ++unit) value /= kKb;
  return FormatGrouped(value, decimals) + kUnits[unit];
}

std::string FormatDiskSize(double x, bool capital) {
  if (x == 0) return "0 " + Unit(capital);
  if (x < kKb) return FormatGrouped(x, 0) + " " + Unit(capital);
  if (x < kMb) return FormatGrouped(x / kKb, 2) + " Kb";
  if (x < kGb) return FormatGrouped(x / kMb, 2) + " Mb";
  return FormatGrouped(x / kGb, 2) + " Gb";
}

}  // namespace text
