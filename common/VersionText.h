// SPDX-License-Identifier: GPL-3.0-or-later
// The version text: major version, a point, minor version and the digit 6.
#pragma once

#include <string>

namespace common {

std::string VersionText(int major, int minor);

// The version text of this build, from the project's version.
std::string ProgramVersionText();

// What both programs print below their name and version for --version: the
// copyright, the licence and that there is no warranty, a line each.
std::string LicenceNotice();

}  // namespace common
