// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt pieces of the platform layer that work without a user: the settings
// file behind the previous-run record, and the dialogs' file filters.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/qt/QtPrompts.h"
#include "platform/qt/SettingsRecordStore.h"

namespace {

namespace fs = std::filesystem;

struct TempFolder {
  fs::path path = fs::temp_directory_path() / ("qm-settings-" + std::to_string(::getpid()));
  TempFolder() { fs::create_directories(path); }
  ~TempFolder() { fs::remove_all(path); }
};

TEST(SettingsRecordStore, KeepsAValueUnderItsKeyPathAcrossInstances) {
  TempFolder folder;
  const std::string ini = (folder.path / "sub" / "quillmere.ini").string();
  platform::SettingsRecordStore(ini).WriteString("Software\\Maker\\Program", "Previous run",
                                                 "01/02/2024 at 10:00:00");

  platform::SettingsRecordStore store(ini);
  std::string value;
  ASSERT_TRUE(store.ReadString("Software\\Maker\\Program", "Previous run", value));
  EXPECT_EQ(value, "01/02/2024 at 10:00:00");
  EXPECT_FALSE(store.ReadString("Software\\Maker\\Program", "Other", value));
  EXPECT_FALSE(store.ReadString("Software\\Maker", "Previous run", value));
}

TEST(SettingsRecordStore, ReportsWhatItCannotStore) {
  TempFolder folder;
  const fs::path blocker = folder.path / "file";
  std::ofstream(blocker) << "x";
  std::string value;
  platform::SettingsRecordStore underAFile((blocker / "quillmere.ini").string());
  EXPECT_FALSE(underAFile.WriteString("Key", "Value", "some text"));
  platform::SettingsRecordStore nowhere("");
  EXPECT_FALSE(nowhere.WriteString("Key", "Value", "some text"));
  EXPECT_FALSE(nowhere.ReadString("Key", "Value", value));
}

TEST(QtNameFilter, TurnsDescriptionAndPatternPairsIntoQtFilters) {
  EXPECT_EQ(platform::QtNameFilter("Setup files (*.qmb) | *.qmb").toStdString(),
            "Setup files (*.qmb)");
  EXPECT_EQ(platform::QtNameFilter("Setup files|*.qmb|All files|*").toStdString(),
            "Setup files (*.qmb);;All files (*)");
}

}  // namespace
