// SPDX-License-Identifier: GPL-3.0-or-later
// A text file written a line at a time, each line reaching the file with a
// write of its own: a program killed in the middle leaves every line written
// before. For reports and logs that grow as a run goes.
#pragma once

#include <string>
#include <string_view>

#include "platform/FileSystem.h"

namespace platform {

class LineFile final : public LineOutput {
 public:
  using Mode = LineFileMode;

  LineFile() = default;
  ~LineFile() override;
  LineFile(const LineFile&) = delete;
  LineFile& operator=(const LineFile&) = delete;

  // Opens path for writing (permissions 0666 less the umask for a new file),
  // closing a file opened before.
  bool Create(const std::string& path, Mode mode, FsError& error);
  // The line and an LF in one write; false with the error when not all of it
  // reached the file.
  bool WriteLine(std::string_view line, FsError& error) override;
  bool Close(FsError& error) override;
  void Close();
  bool IsOpen() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
  std::string buffer_;  // the line with its LF, reused
};

}  // namespace platform
