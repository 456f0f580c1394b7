// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TemporaryNames.h"

#include <sys/random.h>

#include <climits>
#include <ctime>

namespace platform {

namespace {

constexpr std::string_view kPartialMarker = ".qm-partial-";
constexpr std::string_view kSavingMarker = ".qm-saving-";
constexpr std::size_t kRandomLetters = 6;
constexpr std::string_view kLetters =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

std::string TemporaryName(std::string_view name, std::string_view marker, NameLetters& letters) {
  std::size_t room = NAME_MAX - 1 - marker.size() - kRandomLetters;
  if (name.size() > room) {
    while (room > 0 && (static_cast<unsigned char>(name[room]) & 0xC0) == 0x80) --room;
    name = name.substr(0, room);
  }
  std::string result;
  result.reserve(1 + name.size() + marker.size() + kRandomLetters);
  result.append(".").append(name).append(marker);
  for (std::size_t i = 0; i < kRandomLetters; ++i) result += letters.Next();
  return result;
}

bool IsLetterOrDigit(char c) {
  return kLetters.find(c) != std::string_view::npos;
}

}  // namespace

NameLetters::NameLetters() {
  if (getrandom(&state_, sizeof state_, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof state_)) {
    state_ = static_cast<std::uint64_t>(std::time(nullptr)) ^ 0x9E3779B97F4A7C15ULL;
  }
}

char NameLetters::Next() {
  // splitmix64: well mixed, so consecutive names share nothing visible.
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  z ^= z >> 31;
  return kLetters[z % kLetters.size()];
}

std::string PartialCopyName(std::string_view name, NameLetters& letters) {
  return TemporaryName(name, kPartialMarker, letters);
}

bool IsPartialCopyName(std::string_view name) {
  const std::size_t tail = kPartialMarker.size() + kRandomLetters;
  if (name.size() < 1 + tail || name.front() != '.') return false;
  const std::string_view end = name.substr(name.size() - tail);
  if (!end.starts_with(kPartialMarker)) return false;
  for (char c : end.substr(kPartialMarker.size()))
    if (!IsLetterOrDigit(c)) return false;
  return true;
}

std::string SavingName(std::string_view name, NameLetters& letters) {
  return TemporaryName(name, kSavingMarker, letters);
}

}  // namespace platform
