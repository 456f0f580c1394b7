// SPDX-License-Identifier: GPL-3.0-or-later
// The places of the program's data files: beside the executable, then in an
// installation's share folder.
#include "platform/Paths.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/TestTree.h"

namespace {

using testing_support::TestTree;

TEST(DataFileCandidates, BesideTheProgramFirstThenTheInstalledShareFolder) {
  struct Case {
    std::string programFolder;
    std::vector<std::string> candidates;
  };
  const Case cases[] = {
      {"/usr/bin", {"/usr/bin/qmb.dat", "/usr/share/quillmere/qmb.dat"}},
      {"/home/ann/build/app",
       {"/home/ann/build/app/qmb.dat", "/home/ann/build/share/quillmere/qmb.dat"}},
      {"/opt/qm/bin//", {"/opt/qm/bin/qmb.dat", "/opt/qm/share/quillmere/qmb.dat"}},
      {"/bin", {"/bin/qmb.dat", "/share/quillmere/qmb.dat"}},
      {"/", {"/qmb.dat", "/share/quillmere/qmb.dat"}},
      {"", {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(platform::DataFileCandidates(c.programFolder, "qmb.dat"), c.candidates)
        << c.programFolder;
}

TEST(IconFileCandidates, InIconsBesideTheProgramThenInTheInstalledHicolorTheme) {
  EXPECT_EQ(platform::IconFileCandidates("/opt/qm/bin/", "app.id"),
            (std::vector<std::string>{"/opt/qm/bin/icons/app.id.svg",
                                      "/opt/qm/bin/icons/48x48/app.id.png",
                                      "/opt/qm/bin/icons/256x256/app.id.png",
                                      "/opt/qm/share/icons/hicolor/scalable/apps/app.id.svg",
                                      "/opt/qm/share/icons/hicolor/48x48/apps/app.id.png",
                                      "/opt/qm/share/icons/hicolor/256x256/apps/app.id.png"}));
  EXPECT_TRUE(platform::IconFileCandidates("", "app.id").empty());
}

TEST(FirstExistingFile, TakesTheFirstRegularFileAndSkipsFoldersAndBrokenLinks) {
  TestTree tree;
  const std::string missing = tree.Path("missing");
  const std::string folder = tree.Folder("folder");
  const std::string broken = tree.Symlink("broken", "nowhere");
  const std::string linked = tree.Symlink("linked", "second");
  const std::string second = tree.File("second", "2");
  const std::string third = tree.File("third", "3");

  EXPECT_EQ(platform::FirstExistingFile({missing, folder, broken, second, third}), second);
  EXPECT_EQ(platform::FirstExistingFile({third, second}), third);
  EXPECT_EQ(platform::FirstExistingFile({linked, third}), linked);
  EXPECT_EQ(platform::FirstExistingFile({missing, folder, broken}), "");
  EXPECT_EQ(platform::FirstExistingFile({}), "");
}

TEST(FindDataFile, LooksBesideTheRunningProgram) {
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
  EXPECT_EQ(platform::ProgramFolder(), self.parent_path().string());
  EXPECT_EQ(platform::FindDataFile(self.filename().string()), self.string());
  EXPECT_EQ(platform::FindDataFile("no-such-data-file.dat"), "");
}

// Sets or unsets an environment variable for the scope of a test.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value != nullptr) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedVariable() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(PerUserFolders, XdgVariablesWhenAbsoluteElseTheHomeFolderOrTmp) {
  struct Case {
    const char* value;  // nullptr: unset
    std::string state;
    std::string runtime;
  };
  const std::string tmp = "/tmp/quillmere-" + std::to_string(getuid());
  const Case cases[] = {
      {"/var/xdg//", "/var/xdg", "/var/xdg/quillmere"},
      {"relative/xdg", "/home/ann/.local/state", tmp},
      {"", "/home/ann/.local/state", tmp},
      {nullptr, "/home/ann/.local/state", tmp},
  };
  ScopedVariable home("HOME", "/home/ann/");
  for (const Case& c : cases) {
    ScopedVariable state("XDG_STATE_HOME", c.value);
    ScopedVariable runtime("XDG_RUNTIME_DIR", c.value);
    EXPECT_EQ(platform::StateFolder(), c.state) << (c.value ? c.value : "unset");
    EXPECT_EQ(platform::RuntimeFolder(), c.runtime) << (c.value ? c.value : "unset");
  }
}

}  // namespace
