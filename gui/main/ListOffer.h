// SPDX-License-Identifier: GPL-3.0-or-later
// What the list button offers, as the source display finds it: the included
// subfolders ("List included subfolders") or the source's own files ("List files in
// source folder").
#pragma once

namespace gui {

struct ListOffer {
  bool sourceFiles = false;
  bool enabled = true;
};

}  // namespace gui
