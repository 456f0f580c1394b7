// SPDX-License-Identifier: GPL-3.0-or-later
// Number texts in the user's locale: digit grouping and the decimal symbol.
#pragma once

#include <string>

namespace common {

// The symbols a number text is built with.
struct NumberSymbols {
  std::string thousandsSeparator;  // "" when the locale groups no digits
  std::string decimalPoint;
  std::string grouping;  // group sizes as localeconv gives them, last one repeating
};

// The current symbols: those of an active ScopedNumberFormat, else the locale's
// (localeconv after the program's setlocale(LC_ALL, "")).
NumberSymbols CurrentNumberSymbols();

// Fixes the symbols for its lifetime, with groups of three digits. It is the one
// mutable global of the logic: the locale symbols are process-wide already, and
// tests need fixed symbols on machines whose locales group nothing. Not for
// threads; overrides nest and restore the previous state when they end.
class ScopedNumberFormat {
 public:
  ScopedNumberFormat(std::string thousandsSeparator, std::string decimalPoint);
  ~ScopedNumberFormat();
  ScopedNumberFormat(const ScopedNumberFormat&) = delete;
  ScopedNumberFormat& operator=(const ScopedNumberFormat&) = delete;

 private:
  const NumberSymbols* previous_;
  NumberSymbols symbols_;
};

// x rounded to `decimals` decimals with digit grouping; no leading zero before
// the decimal symbol for values below 1; a minus sign for negative values.
std::string FormatGroupedNumber(double x, int decimals);

// The shortest decimal text of x, without grouping, with the locale's decimal
// symbol (1023 gives "1023", 0.5 gives "0.5").
std::string FormatPlainNumber(double x);

}  // namespace common
