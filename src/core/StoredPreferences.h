// The one table of every stored preference key the game uses (the power-ups' prices come from their rows), with its type and the default that
// each read supplies. Reads and writes go straight to the engine's preference store on every call;
// nothing is cached. Booleans are integers: a switch is on exactly when its value is 1.
#pragma once
#include <array>
#include <string>
#include <vector>

namespace pref {
inline constexpr const char* Coin = "Coin";
inline constexpr const char* PuzzleIndex = "PuzzleIndex";
inline constexpr const char* LevelIndex = "LevelIndex";
inline constexpr const char* FirstTime = "FirstTime";
inline constexpr const char* FirsWord = "FirsWord";
inline constexpr const char* Sound = "Sound";
inline constexpr const char* Haptic = "Haptic";
inline constexpr const char* GiftProgress = "GiftProgress";
inline constexpr const char* UnlockLetter = "UnlockLetter";
inline constexpr const char* UnlockRandomLetters = "UnlockRandomLetters";
inline constexpr const char* ShowKeyboard = "ShowKeyboard";
inline constexpr const char* UnlockWord = "UnlockWord";
// The calendar day (engine::DayNumber) of the daily puzzle the game scene opens; 0: today's.
inline constexpr const char* DailyDay = "DailyDay";
// 1 once the puzzle strip's gift (a bonus puzzle) has been explained.
inline constexpr const char* BonusTipSeen = "BonusTipSeen";
// The level the map last showed as reached: a higher one unlocks before the player's eyes.
inline constexpr const char* MapLevel = "MapLevel";
}  // namespace pref

enum class PrefType { Int, Float };

struct PrefEntry {
  const char* key;
  PrefType type;
  float defaultValue;  // integers are stored exactly in a float of this size
  // The values a read gives: a stored value outside them (a damaged or hand-edited file) is
  // clamped into them. Integers are compared as floats, exact for every value the game stores.
  float lowest = -kAny, highest = kAny;
  static constexpr float kAny = 3.0e38f;
};

class StoredPreferences {
 public:
  static constexpr std::array<PrefEntry, 11> kTable{{
      {pref::Coin, PrefType::Int, 5, 0},
      // Any index: one outside the pack plays its first unsolved puzzle (the level builder).
      {pref::PuzzleIndex, PrefType::Int, 0},
      {pref::LevelIndex, PrefType::Int, 0, 0},
      {pref::FirstTime, PrefType::Int, 0},
      {pref::FirsWord, PrefType::Int, 0},
      {pref::Sound, PrefType::Int, 1},
      {pref::Haptic, PrefType::Int, 1},
      {pref::GiftProgress, PrefType::Float, 0.0f, 0, 1},
      {pref::DailyDay, PrefType::Int, 0},
      {pref::BonusTipSeen, PrefType::Int, 0, 0, 1},
      {pref::MapLevel, PrefType::Int, 0, 0},
  }};

  // kTable and one price entry for each power-up row (its key, an integer from 0), so that a row
  // added to the power-up table is stored without a line here.
  static const std::vector<PrefEntry>& Entries();
  // Reads with the table's default, clamped into the table's range. An unknown key is a
  // programming error and reads as 0.
  static int GetInt(const std::string& key);
  static void SetInt(const std::string& key, int value);
  static float GetFloat(const std::string& key);
  static void SetFloat(const std::string& key, float value);
  static const PrefEntry* Find(const std::string& key);
};
