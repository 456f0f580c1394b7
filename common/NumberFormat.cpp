// SPDX-License-Identifier: GPL-3.0-or-later
// Number texts in the user's locale: digit grouping and the decimal symbol.
#include "common/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <clocale>
#include <cmath>
#include <string_view>

namespace common {

namespace {

const NumberSymbols* activeOverride = nullptr;

// Inserts the separator between the digit groups, from the right; a group size
// of 0 or CHAR_MAX ends the grouping, the last size repeats.
std::string GroupDigits(std::string_view digits, const NumberSymbols& symbols) {
  if (symbols.thousandsSeparator.empty() || symbols.grouping.empty()) return std::string(digits);
  std::string out;
  std::size_t end = digits.size();
  for (std::size_t g = 0; end > 0; ++g) {
    const int size = symbols.grouping[std::min(g, symbols.grouping.size() - 1)];
    const std::size_t start =
        (size <= 0 || size == CHAR_MAX || static_cast<std::size_t>(size) >= end)
            ? 0
            : end - static_cast<std::size_t>(size);
    out.insert(0, digits.substr(start, end - start));
    if (start > 0) out.insert(0, symbols.thousandsSeparator);
    end = start;
  }
  return out;
}

bool AllZeros(std::string_view digits) {
  return digits.find_first_not_of("0.") == std::string_view::npos;
}

}  // namespace

NumberSymbols CurrentNumberSymbols() {
  if (activeOverride != nullptr) return *activeOverride;
  const std::lconv* lc = std::localeconv();
  NumberSymbols symbols{lc->thousands_sep, lc->decimal_point, lc->grouping};
  if (symbols.decimalPoint.empty()) symbols.decimalPoint = ".";
  return symbols;
}

ScopedNumberFormat::ScopedNumberFormat(std::string thousandsSeparator, std::string decimalPoint)
    : previous_(activeOverride),
      symbols_{std::move(thousandsSeparator), std::move(decimalPoint), "\3"} {
  activeOverride = &symbols_;
}

ScopedNumberFormat::~ScopedNumberFormat() {
  activeOverride = previous_;
}

std::string FormatGroupedNumber(double x, int decimals) {
  if (!std::isfinite(x)) return FormatPlainNumber(x);
  decimals = std::clamp(decimals, 0, 15);
  char buffer[400];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(x),
                                    std::chars_format::fixed, decimals);
  const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
  const std::size_t dot = std::min(text.find('.'), text.size());
  const NumberSymbols symbols = CurrentNumberSymbols();
  std::string out = (x < 0 && !AllZeros(text)) ? "-" : "";
  const std::string_view whole = text.substr(0, dot);
  if (whole != "0" || decimals == 0) out += GroupDigits(whole, symbols);
  if (dot < text.size()) out.append(symbols.decimalPoint).append(text.substr(dot + 1));
  return out;
}

std::string FormatPlainNumber(double x) {
  if (std::isnan(x)) return "nan";
  if (std::isinf(x)) return x < 0 ? "-inf" : "inf";
  char buffer[400];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed);
  std::string out(buffer, result.ptr);
  if (const std::size_t dot = out.find('.'); dot != std::string::npos) {
    out.replace(dot, 1, CurrentNumberSymbols().decimalPoint);
  }
  return out;
}

}  // namespace common
