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

// The source lies inside the target (or is it), going up the source's real parents.
bool SourceLiesWithin(platform::FileSystem& fs, const std::string& source, const Identity& target) {
  platform::OpenFolder open;
  platform::FsError error;
  return target.known && fs.OpenFolderPath(source, open, error) &&
         fs.IsWithin(open, target.device, target.inode);
}

}  // namespace

FolderRefusal RefusedFolder(platform::FileSystem& fs, const common::MessageCatalogue& texts,
                            const Setup& setup) {
  FolderRefusal refusal;
  const std::string& source = setup.sourceFolder;
  const std::string& target = setup.targetFolder;
  if (!folders::FolderExists(fs, target)) return refusal;
  if (const folders::WriteProbe probe = folders::DiskIsWriteProtected(fs, target)) {
    refusal.reason = Reason::WriteProtected;
    refusal.text = probe.Says(kWriteProtectedText);
    return refusal;
  }
  if (source.empty() || !folders::FolderExists(fs, source)) return refusal;
  const Identity targetIdentity = IdentityOf(fs, target);
  const Identity sourceIdentity = IdentityOf(fs, source);
  const bool same = source == target || (targetIdentity.known && sourceIdentity.known &&
                                         targetIdentity.device == sourceIdentity.device &&
                                         targetIdentity.inode == sourceIdentity.inode);
  if (same) {
    refusal.reason = Reason::TargetIsSource;
    refusal.message = msg::kTargetIsSource;
    refusal.text = texts.GetText(refusal.message);
  } else if (text::StartsWith(source, target) || SourceLiesWithin(fs, source, targetIdentity)) {
    refusal.reason = Reason::TargetHoldsSource;
    refusal.message = msg::kTargetHoldsSource;
    refusal.text = target + "\r\n\r\n" + texts.GetText(refusal.message);
  }
  return refusal;
}

}  // namespace setup
