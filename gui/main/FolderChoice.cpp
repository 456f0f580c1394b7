// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/main/FolderChoice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <exception>

#include "common/Messages.h"
#include "folders/DiskSpace.h"
#include "folders/FolderServices.h"
#include "folders/FolderText.h"
#include "gui/Texts.h"
#include "gui/main/MainWindowDesign.h"
#include "gui/widgets/ButtonRelease.h"
#include "gui/widgets/FormRoutines.h"
#include "gui/widgets/Mnemonics.h"
#include "platform/qt/WidgetText.h"
#include "setup/FolderRefusal.h"
#include "setup/SetupModel.h"

namespace gui {

namespace {

constexpr int kSource = kSourceIndex;
constexpr int kTarget = kTargetIndex;

}  // namespace

FolderChoice::FolderChoice(const FolderContext& context) : ctx_(context) {
  for (int index : {kSource, kTarget}) {
    ctx_.releases.Attach(ctx_.controls.cmdSpecifyDirectory[index],
                         [this, index] { cmdSpecifyDirectory_MouseUp(index); });
    QObject::connect(ctx_.controls.cmdClearFolder[index], &QPushButton::clicked,
                     ctx_.controls.cmdClearFolder[index],
                     [this, index] { cmdClearFolder_Click(index); });
  }
}

std::string FolderChoice::Caption(int index) const {
  return CaptionText(*ctx_.controls.cmdSpecifyDirectory[index]);
}

void FolderChoice::cmdSpecifyDirectory_MouseUp(int index) {
  if (ctx_.releases.Ignoring()) return;
  platform::Prompts& prompts = ctx_.services.prompts;
  try {
    std::string path = folders::BrowseForFolder(
        prompts, GetText(index == kSource ? msg::kChooseSourceFolder : msg::kChooseTargetFolder));
    if (!path.empty()) {
      path = folders::EnsureTrailingSeparator(path);
      if (!MayBecomeFolder(index, path)) return;
      ApplyChosenFolder(index, path);
    }
    SetFolderToolTip(index);
    OfferTheOtherFolder(index);
  } catch (const std::exception& failure) {
    askingForOtherFolder_ = false;
    prompts.Inform(failure.what(), GetText(msg::kError), platform::Icon::Exclamation);
  }
}

bool FolderChoice::MayBecomeFolder(int index, const std::string& path) {
  const setup::FolderRole role =
      index == kSource ? setup::FolderRole::Source : setup::FolderRole::Target;
  return ShowRefusal(
      setup::RefusedChoice(ctx_.services.fs, ctx_.services.texts, role, path,
                           index == kSource ? ctx_.controls.Target() : ctx_.controls.Source()));
}

bool FolderChoice::ValidateTarget(const std::string& path) {
  return MayBecomeFolder(kTarget, path);
}

bool FolderChoice::ShowRefusal(const setup::FolderRefusal& refusal) {
  if (!refusal.refused()) return true;
  ctx_.services.prompts.Inform(refusal.text, refusal.title, refusal.icon);
  return false;
}

void FolderChoice::ApplyChosenFolder(int index, const std::string& path) {
  ctx_.controls.SetFolder(index, path);
  if (index == kSource) {
    // The included subfolders and the source's own files belonged to the old source.
    ctx_.controls.cboIncludedFolders->clear();
    SetCheckValue(ctx_.controls.chkExcludeFilesInSourceFolder, setup::CheckBox::Clear);
    ctx_.displays.RefreshSourceFolderDisplay();
    return;
  }
  ctx_.displays.RefreshTargetFolderDisplay(true);
  WarnIfTargetTakesNoWrites();
}

void FolderChoice::WarnIfTargetTakesNoWrites() {
  // Whether the disk holding the target takes writes. The probe goes into the
  // target folder itself: the folder of a mount point such as / or /home is
  // closed to an ordinary user on many a writable disk, so probing it would warn
  // about nearly every target.
  const std::string target = ctx_.controls.Target();
  if (!folders::FolderExists(ctx_.services.fs, target)) return;
  if (const folders::WriteProbe probe = folders::DiskIsWriteProtected(ctx_.services.fs, target))
    ctx_.services.prompts.Inform(probe.Says(GetText(msg::kTargetDiskWriteProtected)),
                                 Caption(kTarget), platform::Icon::Exclamation);
}

void FolderChoice::OfferTheOtherFolder(int index) {
  platform::Prompts& prompts = ctx_.services.prompts;
  const int noByDefault = 2;
  const int other = index == kSource ? kTarget : kSource;
  const char* question = index == kSource ? texts::kAskNewTarget : texts::kAskNewSource;
  if (!ctx_.controls.Folder(other).empty() && !askingForOtherFolder_ &&
      prompts.AskYesNo(question, Caption(index), platform::Icon::None, noByDefault)) {
    askingForOtherFolder_ = true;
    cmdSpecifyDirectory_MouseUp(other);
  }
  askingForOtherFolder_ = false;
}

void FolderChoice::SetFolderToolTip(int index) {
  ctx_.controls.txbDirectory[index]->setToolTip(WidgetText(
      setup::ToolTipForLongText(ctx_.controls.Folder(index), design::kMaxLenWithoutToolTip)));
}

void FolderChoice::cmdClearFolder_Click(int index) {
  ctx_.controls.SetFolder(index, "");
  // The included list stays: the display hides it without a source, and the
  // next source chosen empties it.
  if (index == kSource)
    ctx_.displays.RefreshSourceFolderDisplay();
  else
    ctx_.displays.RefreshTargetFolderDisplay(true);
  ctx_.controls.txbDirectory[index]->setToolTip(QString());
}

void FolderChoice::txbDirectory_MouseUp(int index) {
  if (ctx_.releases.Ignoring()) return;
  ctx_.services.prompts.ShowMessage({texts::HowToSpecifyFolder(index == kSource),
                                     texts::kHowToSpecifyFolderTitle, platform::Icon::None,
                                     platform::Buttons::Ok, 1});
}

}  // namespace gui
