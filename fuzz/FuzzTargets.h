// SPDX-License-Identifier: GPL-3.0-or-later
// The entries of the fuzz targets: the two readers of outside input, the setup
// file reader (with the folder rules a loaded setup must pass) and the program
// text loader. libFuzzer programs and the corpus driver call the same entries.
#pragma once

#include <cstddef>
#include <cstdint>

namespace fuzz {

// Each reads the bytes as its file and aborts when a property of the reader
// does not hold; a crash or a sanitizer report is a fault found.
int FuzzSetupFile(const std::uint8_t* data, std::size_t size);
int FuzzCatalogue(const std::uint8_t* data, std::size_t size);

}  // namespace fuzz
