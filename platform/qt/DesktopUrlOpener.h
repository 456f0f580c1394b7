// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's opener of addresses (QDesktopServices::openUrl), which hands an
// address to the program the user's desktop has for it.
#pragma once

#include "platform/UrlOpener.h"

namespace platform {

class DesktopUrlOpener final : public UrlOpener {
 public:
  // An address without a scheme ("www.example.com") is taken as a web address.
  // Any failure reads as kNoProgramForAddress: the desktop says no more.
  int Open(const std::string& address) override;
};

}  // namespace platform
