// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' part in a run (engine::RunHooks): the report window shown and
// framed, the run's log, the main window's controls disabled while the walk
// runs.
#pragma once

#include <string>

#include "engine/RunOperation.h"
#include "engine/RunState.h"
#include "gui/main/OperationRunnerHost.h"
#include "gui/main/Services.h"

namespace gui {

class ReportWindow;

class WindowRun final : public engine::RunHooks {
 public:
  WindowRun(ReportWindow& report, OperationRunnerHost& host, const Services& services,
            const engine::RunState& run)
      : report_(report), host_(host), services_(services), run_(run) {}

  // Backing up all files over earlier copies copies every one of them again.
  bool AgreeToBackUpAll(const std::string& target) override;
  void ShowFileExtension(const std::string& extension) override;
  void StartRunLog(const engine::RunLogStart& start) override;
  void FinishRunLog() override;
  void BeginReport(const std::string& caption) override;
  void BeginWalk(const std::string& trimmedSkipList) override;
  void EndWalk() override;
  void EndRun() override;
  engine::RunNotices* Notices() override { return services_.notices; }

 private:
  ReportWindow& report_;
  OperationRunnerHost& host_;
  const Services& services_;
  const engine::RunState& run_;
};

}  // namespace gui
