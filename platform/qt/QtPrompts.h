// SPDX-License-Identifier: GPL-3.0-or-later
// The prompts of the running program: Qt message boxes, the input dialog and the
// file and folder dialogs, shown over an owner window once one is set.
#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/Prompts.h"

namespace platform {

class QtPrompts final : public Prompts {
 public:
  void SetOwner(QWidget* owner) { owner_ = owner; }

  Answer ShowMessage(const Message& message) override;
  std::string InputBox(const InputRequest& request) override;
  std::string OpenFile(const FileDialogRequest& request) override;
  std::string SaveFile(const FileDialogRequest& request) override;
  std::string BrowseForFolder(const std::string& title) override;

 private:
  QPointer<QWidget> owner_;
};

// "Description (*.ext) | *.ext" pairs as a Qt name filter ("Description (*.ext)").
QString QtNameFilter(const std::string& filter);

}  // namespace platform
