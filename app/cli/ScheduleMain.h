// SPDX-License-Identifier: GPL-3.0-or-later
// The entry of `quillmere-cli schedule`: its command line, the program texts,
// and the real services (systemctl from PATH, the kernel's mount table, the
// user's unit folder).
#pragma once

namespace cli {

// Runs the schedule command whose words follow argv[1] and gives the exit status.
int ScheduleMain(int argc, const char* const* argv);

}  // namespace cli
