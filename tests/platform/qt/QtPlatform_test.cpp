// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt pieces of the platform layer: the settings file behind the
// previous-run record, the dialogs' file filters, and what the boxes show.
#include <gtest/gtest.h>

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <string>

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

// A path or a name that looks like markup is shown as it is, in the message
// box and in the input box alike.
TEST(QtPrompts, ShowTheirTextsAsTheyAre) {
  const std::string text = "<b>draft</b> <i>one";
  for (const bool input : {false, true}) {
    SCOPED_TRACE(input ? "input box" : "message box");
    bool seen = false;
    QTimer::singleShot(0, [&] {
      QWidget* box = QApplication::activeModalWidget();
      ASSERT_NE(box, nullptr);
      for (const QLabel* label : box->findChildren<QLabel*>()) {
        if (label->text() != QString::fromStdString(text)) continue;
        seen = true;
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
      }
      box->close();
    });
    platform::QtPrompts prompts;
    if (input) {
      platform::InputRequest request;
      request.prompt = text;
      prompts.InputBox(request);
    } else {
      platform::Message message;
      message.text = text;
      prompts.ShowMessage(message);
    }
    EXPECT_TRUE(seen);
  }
}

}  // namespace
