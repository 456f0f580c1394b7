// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window's folder part asks of the other parts: the setup
// cleared, the report button and the list button's offer, the skip list's
// line and the setup-file box.
#pragma once

#include "gui/main/FolderPanelHost.h"
#include "gui/main/MainWindowParts.h"

namespace gui {

class WindowSetup;

class FolderLinks final : public FolderPanelHost {
 public:
  FolderLinks(MainWindowParts& parts, WindowSetup& setup);

  bool StartupCompleted() const override { return parts_.startupCompleted; }
  void FocusNextStep() override;
  void ClearSetup() override;
  bool ReportShown() const override;
  void RefreshReportScreenButton() override;
  void ShowListOffer(const ListOffer& offer) override;
  void ShowSkipList() override;
  void ClearSetupFileName() override;

 private:
  MainWindowParts& parts_;
  WindowSetup& setup_;
};

}  // namespace gui
