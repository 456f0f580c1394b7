// SPDX-License-Identifier: GPL-3.0-or-later
// The libFuzzer program of one target (QM_FUZZ_ENTRY names its entry), built
// with clang and -DQM_FUZZ=ON for long runs by hand (see the README).
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return fuzz::QM_FUZZ_ENTRY(data, size);
}
