/*
 * Converts progress records to the save file's JSON and back. PlayerDataText assembles the same
 * text from cached pieces, so its literal key and brackets must change together with ToJson. On
 * reading, PlayerDataFromJson checks the outer shape and passes each puzzle to LevelFromJson,
 * where one malformed field discards that whole record.
 */
#include "core/PlayerData.h"

#include <algorithm>
#include <limits>

float LevelProggress::CurrentProgress() const {
  // Percents 1, 0.5 and 0 give 1.5 / 3 = 0.5. With no words the result is not a number, so a test
  // such as >= 1 on it is false.
  float sum = 0;
  for (auto& w : wordData) sum += w.percent;
  return sum / static_cast<float>(wordData.size());
}

engine::Json ToJson(const LevelProggress& l) {
  engine::Json words = engine::Json::array();
  for (auto& w : l.wordData) words.push_back(engine::Json{{"word", w.word}, {"indexes", w.indexes}, {"percent", w.percent}});
  return engine::Json{{"level", l.level}, {"claimed", l.claimed}, {"wordData", words}};
}

engine::Json ToJson(const PlayerData& data) {
  engine::Json levels = engine::Json::array();
  for (auto& l : data.levelProggress) levels.push_back(ToJson(l));
  return engine::Json{{"levelProggress", levels}};
}

std::string PlayerDataText::operator()(const PlayerData& data) {
  const auto& levels = data.levelProggress;
  // The cache is matched by index, each entry holding a copy of the record beside its text;
  // entries past the end of a shortened list are dropped.
  if (records_.size() > levels.size()) records_.resize(levels.size());
  std::string text = "{\"levelProggress\":[";
  for (size_t i = 0; i < levels.size(); ++i) {
    // A record holding not-a-number never equals itself: it is simply written again.
    if (i >= records_.size()) records_.emplace_back(levels[i], engine::DumpCompact(ToJson(levels[i])));
    else if (!(records_[i].first == levels[i])) records_[i] = {levels[i], engine::DumpCompact(ToJson(levels[i]))};
    if (i > 0) text += ',';
    text += records_[i].second;
  }
  return text + "]}";
}

namespace {

// One puzzle's record, or nothing when it is not of the written shape.
std::optional<LevelProggress> LevelFromJson(const engine::Json& l) {
  if (!l.is_object() || !l.contains("level") || !l["level"].is_string() || !l.contains("claimed") ||
      !l["claimed"].is_boolean() || !l.contains("wordData") || !l["wordData"].is_array())
    return std::nullopt;
  LevelProggress level;
  level.level = l["level"].get<std::string>();
  level.claimed = l["claimed"].get<bool>();
  for (auto& w : l["wordData"]) {
    if (!w.is_object() || !w.contains("word") || !w["word"].is_string() || !w.contains("indexes") ||
        !w["indexes"].is_array() || !w.contains("percent"))
      return std::nullopt;
    // A percent out of range is pulled in (1.7 reads as 1), while a missing one or a string
    // rejects the record.
    WordData word;
    word.word = w["word"].get<std::string>();
    for (auto& i : w["indexes"]) {
      // A fraction such as 2.5 is refused, not cut to 2.
      if (!i.is_number_integer()) return std::nullopt;
      word.indexes.push_back(i.get<int>());
    }
    // A not-a-number percent is written as null; read it back as such.
    if (w["percent"].is_null()) word.percent = std::numeric_limits<float>::quiet_NaN();
    else if (w["percent"].is_number()) word.percent = std::clamp(w["percent"].get<float>(), 0.0f, 1.0f);
    else return std::nullopt;
    level.wordData.push_back(std::move(word));
  }
  return level;
}

}  // namespace

std::optional<PlayerData> PlayerDataFromJson(const engine::Json& json, int* damagedRecords) {
  if (damagedRecords) *damagedRecords = 0;
  if (!json.is_object() || !json.contains("levelProggress") || !json["levelProggress"].is_array()) return std::nullopt;
  PlayerData data;
  for (auto& l : json["levelProggress"]) {
    auto level = LevelFromJson(l);
    if (!level) {
      // Without a counter the first damaged record rejects everything; with one, good, bad, good
      // gives three records and a count of 1.
      if (!damagedRecords) return std::nullopt;
      ++*damagedRecords;
      level.emplace();  // keeps every later record at its puzzle's index
    }
    data.levelProggress.push_back(std::move(*level));
  }
  return data;
}
