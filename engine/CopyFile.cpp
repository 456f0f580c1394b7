#include "engine/CopyFile.h"

namespace engine {

bool CopyFile(platform::FileSystem& fs, const std::string& source, const std::string& target,
              std::string& errText, platform::FileStatus* copied) {
  errText.clear();
  platform::FsError error;
  if (fs.CopyFile(source, target, error, copied)) return true;
  errText = error.description;
  return false;
}

}  // namespace engine
