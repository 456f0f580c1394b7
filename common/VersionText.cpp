#include "common/VersionText.h"

namespace common {

std::string VersionText(int major, int minor) {
  return std::to_string(major) + "." + std::to_string(minor) + "6";
}

std::string ProgramVersionText() {
  return VersionText(QM_VERSION_MAJOR, QM_VERSION_MINOR);
}

}  // namespace common
