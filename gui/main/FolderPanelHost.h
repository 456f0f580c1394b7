// What the main window's folder part asks of the window it is part of.
#pragma once

#include "gui/main/ListOffer.h"
#include "gui/main/PartHost.h"

namespace gui {

class FolderPanelHost : public virtual PartHost {
 public:
  // The whole setup back to its defaults (a target unreadable at start-up).
  virtual void ClearSetup() = 0;
  virtual bool ReportShown() const = 0;
  virtual void RefreshReportScreenButton() = 0;
  virtual void ShowListOffer(const ListOffer& offer) = 0;
  // The skip list's label, and its Clear button while it holds text.
  virtual void ShowSkipList() = 0;
  // The setup no longer is the file's: the setup-file box is emptied.
  virtual void ClearSetupFileName() = 0;
};

}  // namespace gui
