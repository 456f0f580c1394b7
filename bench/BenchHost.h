// The main window's part in an operation, for a run without a main window: the
// confirmation is given, and the notes it would show are left out.
#pragma once

#include <string>

#include "engine/OperationHost.h"

namespace bench {

class BenchHost final : public engine::OperationHost {
 public:
  void ClearSourceFolder() override {}
  void ShowFileExistenceNote(const std::string&) override {}
  void RestoreFileExistenceNote() override {}
  bool ConfirmOperation() override { return true; }
};

}  // namespace bench
