// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/FuzzTargets.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/MessageCatalogue.h"
#include "common/Messages.h"
#include "fuzz/PlainFileSystem.h"
#include "setup/FolderRefusal.h"
#include "setup/SetupFile.h"

namespace fuzz {

namespace {

void Require(bool holds, const char* what) {
  if (holds) return;
  (void)std::fprintf(stderr, "fuzz: property broken: %s\n", what);
  std::abort();
}

bool HoldsLineBreak(const setup::Setup& setup) {
  const auto breaks = [](const std::string& text) {
    return text.find_first_of("\r\n") != std::string::npos;
  };
  for (const std::string& name : setup.includedFolders)
    if (breaks(name)) return true;
  return breaks(setup.sourceFolder) || breaks(setup.targetFolder) ||
         breaks(setup.excludedFilepaths) || breaks(setup.fileExtension);
}

}  // namespace

int FuzzSetupFile(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  PlainFileSystem fs;
  setup::Setup setup;
  const int result = setup::ReadSetupText(fs, text, setup);
  Require(result >= 0, "a reading result is 0 or an error number");
  for (const std::string& name : setup.includedFolders) {
    Require(!name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos,
            "an included folder is a plain name below the source");
  }
  // A setup read whole is written back as the same lines.
  if (result == 0 && !HoldsLineBreak(setup)) {
    std::string written;
    for (const std::string& line : setup::SetupLines(setup)) written += line + "\r\n";
    setup::Setup again;
    Require(setup::ReadSetupText(fs, written, again) == 0, "a written setup reads back whole");
    Require(again == setup, "a written setup reads back the same");
  }
  const common::MessageCatalogue texts;
  const setup::FolderRefusal refusal = setup::RefusedFolder(fs, texts, setup);
  const bool refusedTarget = refusal.folder == setup::FolderRole::Target;
  Require(!refusal.refused() || !(refusedTarget ? setup.targetFolder : setup.sourceFolder).empty(),
          "only a folder that is given can be refused");
  return 0;
}

// The loader reads a file by its path: the bytes go into a file in memory.
int FuzzCatalogue(const std::uint8_t* data, std::size_t size) {
  const int fd = memfd_create("qmb.dat", MFD_CLOEXEC);
  if (fd < 0) return 0;
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = write(fd, data + done, size - done);
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  const std::string path = "/proc/self/fd/" + std::to_string(fd);
  common::MessageCatalogue texts;
  const int loaded = texts.Load(path);
  close(fd);
  if (loaded <= 0) {
    Require(texts.GetText(msg::kProgramName).empty(), "a failed load keeps no text");
    Require(!common::LoadErrorMessage(loaded, path).empty(), "every load failure has its words");
    return 0;
  }
  int found = 0;
  for (int number = 0; number <= 32767; ++number) {
    const std::string entry = texts.GetText(number);
    Require(entry.size() <= std::size_t{4} * 1024, "a text holds at most 1024 characters");
    Require(entry.find('\n') == std::string::npos, "a text is one line");
    if (!entry.empty()) ++found;
  }
  Require(found <= loaded, "no more texts than were loaded");
  return 0;
}

}  // namespace fuzz
