// SPDX-License-Identifier: GPL-3.0-or-later
// Small text routines shared by the whole program. Texts are UTF-8; positions
// count from 1 and lengths count code points, never bytes, and nothing here cuts
// inside a multi-byte character. "Backslash" means the path separator
// (common/PathSeparator.h).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace text {

// --- UTF-8 helpers -------------------------------------------------------------
long Len(std::string_view text);                                      // code points
std::string Mid(std::string_view text, long start, long count = -1);  // 1-based; -1: to the end
std::string RightSafe(std::string_view text, long n);
std::string Trim(std::string_view text);  // blanks at both ends
std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with);
bool StartsWith(std::string_view text, std::string_view prefix);
bool EndsWith(std::string_view text, std::string_view suffix);

// --- Substrings and case ---------------------------------------------------------
std::string LeftSafe(std::string_view text, long n);
std::string DropRight(std::string_view text, long n);
std::string LowerCaseAccented(std::string_view text);
std::string UpperCaseAccented(std::string_view text);
std::string NormaliseDriveCase(std::string_view path);

// --- Trailing characters --------------------------------------------------------
void SetSingleTrailingSeparator(std::string& text);
void RemoveTrailingString(std::string& text, std::string_view suffix);
std::string TrimTrailingCharsOf(std::string_view text, std::string_view set);
void StripTrailingControlCodes(std::string& text);
void TrimTrailingControls(std::string& text);

// --- Character sets (sets are UTF-8 texts of code points) ------------------------
long FindFirstOf(std::string_view text, long start, std::string_view set, long& indexInSet);
long FindFirstNotOf(std::string_view text, long start, std::string_view set);
std::string RemoveCharsOf(std::string_view text, std::string_view set, long start = 1);
void KeepOnlyLetters(std::string& text, bool keepBlank, std::string_view extra);

// --- Splitting and joining -------------------------------------------------------
// Appends the pieces to parts; returns their number (0 leaves parts unchanged).
int SplitToArray(std::string_view text, std::string_view sep, long start,
                 std::vector<std::string>& parts, bool trim, int most, int least);
// first/last -1: the lowest/highest index.
std::string JoinArray(const std::vector<std::string>& items, std::string_view sep, bool keepLast,
                      int first = -1, int last = -1);
// caseMode -1 lower-cases, 1 upper-cases, 0 leaves the lines. Lines are split at CR LF.
int SplitLines(std::string_view text, std::vector<std::string>& lines, int caseMode, bool trim);

// --- Path parts -----------------------------------------------------------------
std::string GetFileExtension(std::string_view path, bool lower);
std::string GetFileNamePart(std::string_view path, bool lower);
std::string GetFolderPart(std::string_view path, bool normalise);
std::string ShortenPath(std::string_view path, long limit, bool& shortened);

// --- Wildcards (every caller ignores case) ------------------------------------------
bool WildcardMatch(std::string_view name, std::string_view pattern, bool caseSensitive);
bool WildcardMatchPart(std::string_view text, std::string_view pattern, bool caseSensitive);

// --- Numbers and sizes ------------------------------------------------------------
// x with the locale's digit grouping and decimal symbol, rounded to `decimals`,
// no leading zero before the decimal symbol, a minus sign for negative values.
std::string FormatGrouped(double x, int decimals);
std::string FormatBytes(double x, bool capital);
std::string FormatBytesAndMb(double x, bool capital);
std::string FormatSizeKbMb(double x, int decimals);
std::string FormatSizeKbMbGb(double x, int decimals);
std::string FormatDiskSize(double x, bool capital);

// --- Other ------------------------------------------------------------------------
std::string RepeatString(std::string_view text, long n);
std::string Plural(long long n);

}  // namespace text
