// The saved progress records: PlayerData holds one LevelProggress per puzzle (position i is puzzle
// index i), each holding one WordData per saved word row. Value records, owned by SavingManager.
// ToJson writes keys in declaration order. PlayerDataFromJson rejects anything of another shape;
// given a count to fill, it rejects only a file whose outer shape is wrong, and reads each damaged
// puzzle record as an empty one, in its place, counting it.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Json.h"

struct WordData {
  std::string word;
  std::vector<int> indexes;
  float percent = 0;
  WordData() = default;
  WordData(std::string w, std::vector<int> i, float p) : word(std::move(w)), indexes(std::move(i)), percent(p) {}
  bool operator==(const WordData&) const = default;
};

struct LevelProggress {
  std::string level;
  bool claimed = false;
  std::vector<WordData> wordData;
  // Mean of the words' percent; 0 / 0 (not a number) when no word is saved.
  float CurrentProgress() const;
  bool operator==(const LevelProggress&) const = default;
};

struct PlayerData {
  std::vector<LevelProggress> levelProggress;
  PlayerData() { levelProggress.reserve(100); }
};

engine::Json ToJson(const PlayerData& data);
engine::Json ToJson(const LevelProggress& level);

// The save file's text, DumpCompact(ToJson(data)) byte for byte, made by writing again only the
// puzzle records that changed since the last call: a row's save costs one record, not the file.
class PlayerDataText {
 public:
  std::string operator()(const PlayerData& data);

 private:
  std::vector<std::pair<LevelProggress, std::string>> records_;
};
std::optional<PlayerData> PlayerDataFromJson(const engine::Json& json, int* damagedRecords = nullptr);
