// SPDX-License-Identifier: GPL-3.0-or-later
// Names of service-manager units made from paths, escaped as
// `systemd-escape --path` escapes them, and the words of a unit file's command
// line, quoted so that the manager hands them on unchanged.
#pragma once

#include <string>

namespace cli {

// A unit name may be no longer than this, its suffix included.
inline constexpr std::size_t kUnitNameMax = 255;

// The path's unit-name form: repeated and trailing "/" and "." components
// dropped, "/" itself "-", otherwise the components joined by "-", with every
// byte but letters, digits, ":", "_" and "." (and a leading ".") written as
// \xNN. "" for a path that is not absolute or holds a ".." component.
std::string EscapedPath(const std::string& path);

// The mount unit of a mount point ("/media/usb" gives "media-usb.mount"); ""
// when the path cannot be escaped or the name would be too long.
std::string MountUnitName(const std::string& mountPoint);

// One word of an ExecStart= line: "%" and "$" doubled, so that no specifier or
// variable is expanded, and the word put in double quotes, with "\" and "\""
// escaped, when it holds anything but letters, digits and "/._+,:@=-" (a
// blank, a quote, a backslash, a ";"). The word must hold no control character.
std::string ExecWord(const std::string& word);

// The program of an ExecStart= line: "%" doubled (the manager expands
// specifiers in it, but no variables), in double quotes when it holds a blank.
// "" for a path the manager refuses as a program: one with a quote or a
// backslash.
std::string ExecProgram(const std::string& path);

// "%" doubled, for a setting whose value the manager expands specifiers in.
std::string WithoutSpecifiers(const std::string& text);

}  // namespace cli
