// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/FolderRefusal.h"

#include "common/Messages.h"
#include "common/text/Text.h"
#include "folders/DiskSpace.h"
#include "folders/FolderServices.h"

namespace setup {

namespace {

using Reason = FolderRefusal::Reason;

struct Identity {
  bool known = false;
  dev_t device = 0;
  ino_t inode = 0;
};

Identity IdentityOf(platform::FileSystem& fs, const std::string& folder) {
  platform::FileStatus status;
  platform::FsError error;
  if (!fs.Stat(folder, status, error) || status.kind != platform::FileKind::Folder) return {};
  return {true, status.device, status.inode};
}

bool SameFolder(platform::FileSystem& fs, const std::string& source, const std::string& target) {
  if (source == target) return true;
  const Identity a = IdentityOf(fs, source);
  const Identity b = IdentityOf(fs, target);
  return a.known && b.known && a.device == b.device && a.inode == b.inode;
}

// The source lies inside the target, going up the source's real parents.
bool SourceLiesWithin(platform::FileSystem& fs, const std::string& source,
                      const std::string& target) {
  if (text::StartsWith(source, target)) return true;
  const Identity outer = IdentityOf(fs, target);
  platform::OpenFolder open;
  platform::FsError error;
  return outer.known && fs.OpenFolderPath(source, open, error) &&
         fs.IsWithin(open, outer.device, outer.inode);
}

std::string CaptionOf(FolderRole role) {
  return role == FolderRole::Source ? kSourceButtonCaption : kTargetButtonCaption;
}

FolderRefusal Refusal(FolderRole role, Reason reason, std::string text) {
  FolderRefusal refusal;
  refusal.reason = reason;
  refusal.folder = role;
  refusal.text = std::move(text);
  refusal.title = CaptionOf(role);
  refusal.icon = platform::Icon::Exclamation;
  return refusal;
}

FolderRefusal CatalogueRefusal(const common::MessageCatalogue& texts, FolderRole role,
                               Reason reason, int message, const std::string& prefix) {
  const std::string said = texts.GetText(message);
  FolderRefusal refusal = Refusal(role, reason, prefix.empty() ? said : prefix + "\r\n\r\n" + said);
  refusal.message = message;
  return refusal;
}

// The same folder on both sides, or the source inside the target, in the words
// of the folder being chosen.
FolderRefusal RefusedPair(platform::FileSystem& fs, const common::MessageCatalogue& texts,
                          FolderRole role, const std::string& path, const std::string& other) {
  const bool isSource = role == FolderRole::Source;
  const std::string& source = isSource ? path : other;
  const std::string& target = isSource ? other : path;
  if (SameFolder(fs, source, target))
    return isSource
               ? CatalogueRefusal(texts, role, Reason::SourceIsTarget, msg::kSourceIsTarget, "")
               : CatalogueRefusal(texts, role, Reason::TargetIsSource, msg::kTargetIsSource, "");
  if (SourceLiesWithin(fs, source, target))
    return isSource ? CatalogueRefusal(texts, role, Reason::SourceInsideTarget,
                                       msg::kSourceInsideTarget, path)
                    : CatalogueRefusal(texts, role, Reason::TargetHoldsSource,
                                       msg::kTargetHoldsSource, path);
  return {};
}

}  // namespace

FolderRefusal RefusedChoice(platform::FileSystem& fs, const common::MessageCatalogue& texts,
                            FolderRole role, const std::string& path, const std::string& other) {
  if (path.empty()) return {};
  if (folders::IsRecycleBinPath(fs, path, folders::kRecycleBinNames))
    return Refusal(role, Reason::RecycleBin, kRecycleBinText);
  const folders::WriteProbe probe = role == FolderRole::Target && folders::FolderExists(fs, path)
                                        ? folders::DiskIsWriteProtected(fs, path)
                                        : folders::WriteProbe{};
  if (probe) {
    FolderRefusal refusal = Refusal(role, Reason::WriteProtected, probe.Says(kWriteProtectedText));
    refusal.title = kWriteProtectedTitle;
    refusal.icon = platform::Icon::Information;
    return refusal;
  }
  if (other.empty()) return {};
  return RefusedPair(fs, texts, role, path, other);
}

FolderRefusal RefusedFolder(platform::FileSystem& fs, const common::MessageCatalogue& texts,
                            const Setup& setup) {
  const std::string& source = setup.sourceFolder;
  const std::string& target = setup.targetFolder;
  FolderRefusal refusal = RefusedChoice(fs, texts, FolderRole::Source, source, "");
  if (refusal.refused()) return refusal;
  if (folders::IsRecycleBinPath(fs, target, folders::kRecycleBinNames))
    return RefusedChoice(fs, texts, FolderRole::Target, target, "");
  // A folder that is gone is the missing-folder rule's, not a pair to refuse.
  if (!folders::FolderExists(fs, target)) return {};
  const bool sourceExists = folders::FolderExists(fs, source);
  return RefusedChoice(fs, texts, FolderRole::Target, target, sourceExists ? source : "");
}

}  // namespace setup
