// SPDX-License-Identifier: GPL-3.0-or-later
// What any part of the main window may ask of the window it is part of.
#pragma once

namespace gui {

class PartHost {
 public:
  virtual ~PartHost() = default;
  // The load event has done its normal part: handlers that would act too early
  // before it stay silent.
  virtual bool StartupCompleted() const = 0;
  // The focus to the next button the user needs.
  virtual void FocusNextStep() = 0;
};

}  // namespace gui
