// SPDX-License-Identifier: GPL-3.0-or-later
// What the report window asks of the window that owns it: the run state it
// reads and sets, the owner's choice about detailed reports, whether a listing
// runs, and where its small form goes.
#pragma once

#include "engine/RunState.h"

namespace gui {

class ReportHost {
 public:
  virtual ~ReportHost() = default;

  // The run under way, or the last one: the window reads its operation and
  // flags, and sets blnStop (cancel, close box) and blnSuppressDetailedReports
  // (Continue).
  virtual engine::RunState& RunState() = 0;

  // "Suppress display of detailed report" is ticked on the owner.
  virtual bool DetailedReportsSuppressed() const = 0;

  // A listing runs (blnListFolders), or the owner's list button stands ready to
  // list the source's own files: the small form then lies below that button.
  virtual bool ListingRuns() const = 0;

  // The tops of the owner's list button and target folder box, in twips within
  // the owner window: the small form lies just below one of them.
  struct Anchors {
    int listButtonTop = 0;
    int targetBoxTop = 0;
  };
  virtual Anchors SmallFormAnchors() const = 0;

  // Close has hidden the window; the owner may offer to show it again.
  virtual void ReportClosed() = 0;
};

}  // namespace gui
