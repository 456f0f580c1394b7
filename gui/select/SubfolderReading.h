// The selection window's reading of the disk: each immediate subfolder of the
// source described in turn, with the progress on the window's picture, then
// the entries sorted and those already included ticked.
#pragma once

#include <memory>

#include "gui/select/SubfolderChoices.h"

class QLabel;

namespace gui {

struct SelectionServices;
struct SubfolderSelectionRequest;

class SubfolderReading {
 public:
  SubfolderReading(const SelectionServices& services, QLabel& picture);

  // The picture says the reading starts, in the reading's font.
  void ShowStart();

  enum class Outcome {
    Read,            // the entries are there to show
    SourceUnlisted,  // the source cannot be listed: its message has been shown
    Stopped,         // no subfolders, or `cancelled` turned true while reading
  };
  Outcome Read(const SubfolderSelectionRequest& request, const bool& cancelled,
               std::unique_ptr<SubfolderChoices>& choices);

 private:
  void ShowProgress(int subfoldersRead);

  const SelectionServices& services_;
  QLabel& picture_;
  int dotsThatFit_ = 0;  // progress dots beyond this would only run off the picture
};

}  // namespace gui
