// SPDX-License-Identifier: GPL-3.0-or-later
// The entry of `quillmere-cli versions` and `quillmere-cli restore`: their
// command line, the program texts, the setup as every operation takes it, and
// the real file system.
#pragma once

namespace cli {

// Runs the command whose words follow argv[1] and gives the exit status.
int FileCommandMain(int argc, const char* const* argv);

}  // namespace cli
