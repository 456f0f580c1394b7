// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program's own files lie.
#pragma once

#include <string>
#include <vector>

namespace platform {

// The folder of the running executable, without a trailing separator
// (the root folder stays "/"); "" when it cannot be determined.
std::string ProgramFolder();

// The process's current folder, for paths given relative to it; "" when it
// cannot be determined (removed, or out of reach).
std::string CurrentFolder();

// The per-user application-data folder: $XDG_CONFIG_HOME, else ~/.config,
// without a trailing separator; "" when neither can be determined.
std::string AppDataFolder();

// The per-user state folder, for files a program keeps between runs that are
// not settings (its logs): $XDG_STATE_HOME, else ~/.local/state, without a
// trailing separator; "" when neither can be determined.
std::string StateFolder();

// The program's per-user folder for small files that live only while a run
// does: quillmere in $XDG_RUNTIME_DIR, else /tmp/quillmere-<uid> (cron and some
// CI jobs have no runtime folder). It is only named here; whoever uses it must
// make it and check that it is the user's own.
std::string RuntimeFolder();

// The places where the data file `name` (the catalogue, the help text) may lie,
// in the order they are tried: in programFolder itself (the build tree, a
// portable copy), then in share/quillmere beside programFolder's parent (an
// installation, wherever its prefix). None for an empty programFolder.
std::vector<std::string> DataFileCandidates(const std::string& programFolder,
                                            const std::string& name);

// The first of `candidates` that is a regular file, links followed; "" when none is.
std::string FirstExistingFile(const std::vector<std::string>& candidates);

// The path of the running program's data file `name`: the first of its
// candidates that exists; "" when none does.
std::string FindDataFile(const std::string& name);

// The places where the program's icon `name` may lie, as a drawing (name.svg)
// and as pictures of 48 and 256 pixels (name.png): in icons/ of programFolder
// (the build tree, a portable copy), then in the hicolor theme of share/icons
// beside programFolder's parent (an installation, wherever its prefix).
std::vector<std::string> IconFileCandidates(const std::string& programFolder,
                                            const std::string& name);

// The running program's icon files: those of the candidates that exist.
std::vector<std::string> FindIconFiles(const std::string& name);

}  // namespace platform
