// SPDX-License-Identifier: GPL-3.0-or-later
// The whole of a text written to a descriptor: write may take only part of it,
// or be cut short by a signal, and is asked again for the rest.
#pragma once

#include <string_view>

namespace platform {

// 0 once every byte is written; else the errno of the write that failed (EIO
// for one that wrote nothing).
int WriteFully(int fd, std::string_view data);

}  // namespace platform
