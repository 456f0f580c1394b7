// SPDX-License-Identifier: GPL-3.0-or-later
// Opening an address with the user's default program for it (normally the web
// browser), as the desktop's "open" does.
#pragma once

#include <string>

namespace platform {

// The failure number when no program could take the address.
inline constexpr int kNoProgramForAddress = 31;

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // 0 when the address was handed on; else the failure's number.
  virtual int Open(const std::string& address) = 0;
};

}  // namespace platform
