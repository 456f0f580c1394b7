// SPDX-License-Identifier: GPL-3.0-or-later
// The list button's second job, when no subfolder of the source is included:
// the source folder's own files, one line each with its size, sorted by name,
// and their total. It is not an operation: it validates nothing, resets no
// statistics, leaves the main window enabled and does not walk the tree. It
// writes into the report window and keeps that window's pause and cancel.
#pragma once

#include <cstdint>

#include "engine/OperationContext.h"
#include "engine/OperationHost.h"

namespace engine {

// n: the number of files the list button counted in the source folder (for none
// it shows its own message and does not call this). The lines are written with
// Output, where the report window's Pause, Continue and Cancel reach the loop;
// Cancel (blnStop) ends the lines after the current one, and the total that
// follows is still that of all the files.
void ListSourceFiles(OperationContext& ctx, OperationHost& host, std::int32_t n);

}  // namespace engine
