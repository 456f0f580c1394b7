// SPDX-License-Identifier: GPL-3.0-or-later
// The previous-run record: what a start reads back, and what it leaves.
#include "common/PreviousRunRecord.h"

#include <gtest/gtest.h>

#include <map>

#include "tests/support/FixedClock.h"

namespace {

using testing_support::FixedClock;

class OneValueStore final : public platform::RecordStore {
 public:
  bool present = false;
  std::string stored;
  bool failReads = false, failWrites = false;
  std::string keyPath, valueName;

  bool ReadString(const std::string& key, const std::string& name, std::string& value) override {
    if (failReads || !present || key != keyPath || name != valueName) return false;
    value = stored;
    return true;
  }
  bool WriteString(const std::string& key, const std::string& name,
                   const std::string& value) override {
    if (failWrites) return false;
    keyPath = key;
    valueName = name;
    stored = value;
    present = true;
    return true;
  }
};

const char kKey[] = "Software\\Quillmere\\Quillmere";
const char kName[] = "Previous run";

TEST(RecordThisRun, ReturnsWhatThePreviousStartLeftAndStoresThisOne) {
  const struct {
    bool present;
    std::string stored;
    std::string previous;
  } cases[] = {
      {false, "", ""},
      {true, "01/02/2024 at 10:00:00", "01/02/2024 at 10:00:00"},
      {true, "123456789", ""},  // shorter than 10 characters
      {true, "1234567890", "1234567890"},
      {true, std::string("01/02/24\0junk", 13), "01/02/24"},  // cut at the NUL
      {true, "01/02/2024 at 10:00:00\r\n", "01/02/2024 at 10:00:00"},
  };
  const FixedClock clock;
  for (const auto& c : cases) {
    OneValueStore store;
    store.keyPath = kKey;
    store.valueName = kName;
    store.present = c.present;
    store.stored = c.stored;
    EXPECT_EQ(common::RecordThisRun(store, clock, kKey, kName), c.previous) << c.stored;
    EXPECT_EQ(store.stored, common::StartTimeText(clock.Now()));
    EXPECT_EQ(store.keyPath, kKey);
    EXPECT_EQ(store.valueName, kName);
  }
}

TEST(RecordThisRun, IgnoresAStoreThatCannotBeReadOrWritten) {
  OneValueStore store;
  store.present = true;
  store.stored = "01/02/2024 at 10:00:00";
  store.keyPath = kKey;
  store.valueName = kName;
  store.failReads = true;
  store.failWrites = true;
  EXPECT_EQ(common::RecordThisRun(store, FixedClock(), kKey, kName), "");
  EXPECT_EQ(store.stored, "01/02/2024 at 10:00:00");
}

TEST(StartTimeText, IsTheDateAtTheTimeWithSeconds) {
  const std::string text = common::StartTimeText(1'700'000'000);
  EXPECT_NE(text.find(" at "), std::string::npos);
  EXPECT_GE(text.size(), 10u);
  std::tm local{};
  const std::time_t moment = 1'700'000'000;
  localtime_r(&moment, &local);
  char seconds[3];
  std::strftime(seconds, sizeof seconds, "%S", &local);
  EXPECT_NE(text.find(std::string(":") + seconds), std::string::npos);
}

}  // namespace
