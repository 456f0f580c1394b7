// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/main/TargetSubfolder.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/Messages.h"
#include "common/PathSeparator.h"
#include "common/text/Text.h"
#include "folders/FolderServices.h"
#include "folders/FolderText.h"
#include "gui/Texts.h"
#include "gui/main/MainWindowDesign.h"
#include "gui/widgets/ButtonRelease.h"
#include "gui/widgets/Mnemonics.h"
#include "platform/qt/Twips.h"
#include "platform/qt/WidgetText.h"

namespace gui {

namespace {

// Placeholders in the catalogue's texts, replaced by the real folders.
constexpr const char* kTargetPlaceholder = "C:\\";
constexpr const char* kNewFolderPlaceholder = "E:\\";

// The name as one folder level: separators go, and "." or ".." would name the
// target itself or its parent, never a folder inside it.
bool IsSingleLevelName(const std::string& name) {
  return name != "." && name != "..";
}

// An entry of the folder that is a symbolic link leads out of it.
bool IsLinkIn(platform::FileSystem& fs, const std::string& folder, const std::string& name) {
  platform::OpenFolder open;
  platform::FileStatus status;
  platform::FsError error;
  return fs.OpenFolderPath(folder, open, error) &&
         fs.StatEntry(open, name, platform::Side::Target, status, error) &&
         status.kind == platform::FileKind::Link;
}

}  // namespace

TargetSubfolder::TargetSubfolder(const FolderContext& context, FolderChoice& choice)
    : ctx_(context), choice_(choice) {
  ctx_.releases.Attach(ctx_.controls.cmdCreateSubFolder, [this] { cmdCreateSubFolder_MouseUp(); });
}

void TargetSubfolder::cmdCreateSubFolder_MouseUp() {
  if (ctx_.releases.Ignoring()) return;
  const std::string caption = CaptionText(*ctx_.controls.cmdCreateSubFolder);
  if (!TargetMayTakeSubfolder(caption)) return;
  const std::string name = AskSubfolderName(caption);
  if (name.empty()) return;
  const std::string path = ctx_.controls.Target() + name;
  if (!IsSingleLevelName(name) || IsLinkIn(ctx_.services.fs, ctx_.controls.Target(), name)) {
    ctx_.services.prompts.Inform(GetText(msg::kCannotCreateFolder) + " " + path, caption,
                                 platform::Icon::Exclamation);
    return;
  }
  if (!MakeSubfolder(path, caption)) return;
  OfferSubfolderAsTarget(path, caption);
}

bool TargetSubfolder::TargetMayTakeSubfolder(const std::string& caption) {
  platform::Prompts& prompts = ctx_.services.prompts;
  if (ctx_.controls.Target().empty()) {
    prompts.Inform(texts::kTargetNotSpecified, caption, platform::Icon::Information);
    return false;
  }
  if (folders::FolderExists(ctx_.services.fs, ctx_.controls.Target())) return true;
  if (prompts.AskYesNo(
          GetText(msg::kTargetDoesNotExist) + "\r\n\r\n" + GetText(msg::kAskClearTarget),
          caption)) {
    ctx_.controls.SetFolder(kTargetIndex, "");
    ctx_.displays.RefreshTargetFolderDisplay(true);
  }
  return false;
}

// The typed name without separators; "" when the box was cancelled or left
// nothing.
std::string TargetSubfolder::AskSubfolderName(const std::string& caption) {
  bool beyond = false;
  const std::string source = ctx_.controls.Source();
  platform::InputRequest request;
  request.prompt = text::ReplaceAll(GetText(msg::kNameOfNewFolderIn), kTargetPlaceholder,
                                    ctx_.controls.Target());
  request.title = caption;
  request.defaultText = source.empty() ? "" : folders::PathComponentFromEnd(source, 0, beyond);
  // Beside the target's empty line.
  request.leftTwips = twips::Left(&ctx_.window) +
                      twips::Left(ctx_.controls.lblTargetFolderIsEmpty) +
                      design::kSubfolderPromptOffset;
  request.topTwips = twips::Top(&ctx_.window) + twips::Top(ctx_.controls.lblTargetFolderIsEmpty);
  return text::RemoveCharsOf(ctx_.services.prompts.InputBox(request), common::kPathSeparatorText);
}

// True when the folder is there now, made or found; says which.
bool TargetSubfolder::MakeSubfolder(const std::string& path, const std::string& caption) {
  platform::Prompts& prompts = ctx_.services.prompts;
  if (folders::FolderExists(ctx_.services.fs, path)) {
    prompts.Inform(path + " " + GetText(msg::kAlreadyExists), caption, platform::Icon::Information);
    return true;
  }
  if (folders::CreateSingleFolder(ctx_.services.fs, path)) {
    prompts.Inform(path + " " + GetText(msg::kHasBeenCreated), caption,
                   platform::Icon::Information);
    return true;
  }
  std::string failure = GetText(msg::kCannotCreateFolder) + " " + path;
  if (ctx_.services.fs.FileExists(path))
    failure += "\r\n" + GetText(msg::kAFileNamed) + " " + text::GetFileNamePart(path, true) + " " +
               GetText(msg::kAlreadyExistsIn) + " " + text::GetFolderPart(path, false) + ".";
  prompts.Inform(failure, caption, platform::Icon::Exclamation);
  return false;
}

void TargetSubfolder::OfferSubfolderAsTarget(const std::string& path, const std::string& caption) {
  if (!ctx_.services.prompts.AskYesNo(
          text::ReplaceAll(GetText(msg::kUseAsTarget), kNewFolderPlaceholder, path), caption))
    return;
  const std::string newTarget = folders::EnsureTrailingSeparator(path);
  // A folder made here stays on disk when it cannot be the target.
  if (!choice_.ValidateTarget(newTarget)) return;
  ctx_.controls.SetFolder(kTargetIndex, newTarget);
  ctx_.displays.RefreshTargetFolderDisplay(true);
  choice_.SetFolderToolTip(kTargetIndex);
}

}  // namespace gui
