#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "TestSupport.h"
#include "core/StoredPreferences.h"

namespace {

using StoredPreferencesTest = EngineTest;

// A damaged or hand-edited file may hold anything the store can hold: the game's reads clamp each
// key into what it means, and leave the rest of the file as it is.
TEST_F(StoredPreferencesTest, ReadsClampEachKeyIntoItsRange) {
  std::ofstream(dataDir + "/prefs.json")
      << R"({"Coin":-3,"LevelIndex":-2,"UnlockWord":-1,"GiftProgress":1.7,"PuzzleIndex":4,"Sound":7})";
  Relaunch();
  EXPECT_EQ(StoredPreferences::GetInt(pref::Coin), 0);
  EXPECT_EQ(StoredPreferences::GetInt(pref::LevelIndex), 0);
  EXPECT_EQ(StoredPreferences::GetInt(pref::UnlockWord), 0);
  EXPECT_FLOAT_EQ(StoredPreferences::GetFloat(pref::GiftProgress), 1.0f);
  EXPECT_EQ(StoredPreferences::GetInt(pref::PuzzleIndex), 4);
  EXPECT_EQ(StoredPreferences::GetInt(pref::Sound), 7);  // any value: on only when it is 1
  StoredPreferences::SetFloat(pref::GiftProgress, -0.5f);
  EXPECT_FLOAT_EQ(StoredPreferences::GetFloat(pref::GiftProgress), 0.0f);
  StoredPreferences::SetFloat(pref::GiftProgress, std::nanf(""));
  EXPECT_FLOAT_EQ(StoredPreferences::GetFloat(pref::GiftProgress), 0.0f);
}

}  // namespace
