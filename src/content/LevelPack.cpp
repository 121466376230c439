/*
 * Turns puzzle pack text into level data and back, and tests that data against two sets of rules.
 * Text goes through the JSON parser, then one object at a time through ReadPuzzle, and only a pack
 * whose every entry has the right shape reaches Check, whose rules Parse insists on.
 * CheckAuthoring is a separate pass that loading does not run, so a pack can load and still break
 * authoring rules. Problems are appended to the caller's list, which is not cleared first.
 * CountPuzzles scans the raw text without the parser, so a change to the pack's layout has to be
 * made there too.
 */
#include "content/LevelPack.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <set>

#include "content/TsvText.h"
#include "engine/Json.h"

namespace {

// The cast matters for UTF-8 clues: where char is signed their bytes are negative, and tolower is
// undefined for negative values other than EOF.
std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// On failure `out` keeps its old value, so a puzzle without a name is reported with an empty one.
bool StringField(const engine::Json& obj, const char* key, std::string& out) {
  auto it = obj.find(key);
  if (it == obj.end() || !it->is_string()) return false;
  out = it->get<std::string>();
  return true;
}

// Reads one puzzle object; shape problems go to problems under the given puzzle number.
std::optional<LevelConteiner> ReadPuzzle(const engine::Json& obj, int puzzle, std::vector<PackProblem>& problems) {
  if (!obj.is_object()) {
    problems.push_back({puzzle, -1, "is not an object", ""});
    return std::nullopt;
  }
  // The list may already hold problems of earlier puzzles, so this puzzle is judged by whether the
  // list grew, not by whether it is empty.
  size_t before = problems.size();
  LevelConteiner level;
  if (!StringField(obj, "name", level.name)) problems.push_back({puzzle, -1, "needs a text \"name\"", ""});
  if (!StringField(obj, "verticalWord", level.verticalWord))
    problems.push_back({puzzle, -1, "needs a text \"verticalWord\"", level.name});
  auto rows = obj.find("crossWords");
  if (rows == obj.end() || !rows->is_array()) {
    problems.push_back({puzzle, -1, "needs a \"crossWords\" list", level.name});
    return std::nullopt;
  }
  int r = 0;
  for (auto& row : *rows) {
    CrossWord cw;
    if (!row.is_object()) {
      problems.push_back({puzzle, r, "is not an object", level.name});
    } else {
      if (!StringField(row, "word", cw.word)) problems.push_back({puzzle, r, "needs a text \"word\"", level.name});
      if (!StringField(row, "clue", cw.clue)) problems.push_back({puzzle, r, "needs a text \"clue\"", level.name});
      auto index = row.find("index");
      // The range is tested at long long width before narrowing; otherwise 4294967296 could wrap
      // to 0 and pass for a real index.
      bool fits = index != row.end() && index->is_number_integer() &&
                  index->get<long long>() >= std::numeric_limits<int>::min() &&
                  index->get<long long>() <= std::numeric_limits<int>::max();
      if (fits) cw.index = index->get<int>();
      else problems.push_back({puzzle, r, "needs a whole-number \"index\"", level.name});
    }
    // A faulty row is pushed as well; that does no harm, since its problem makes the whole puzzle
    // be refused below.
    level.crossWords->push_back(std::move(cw));
    ++r;
  }
  if (problems.size() != before) return std::nullopt;
  return level;
}

// Keep "crossWords" as the last key, because PuzzleText cuts the dumped text at its end. The row
// list must not be null here.
engine::Json PuzzleJson(const LevelConteiner& level) {
  engine::Json rows = engine::Json::array();
  for (auto& cw : *level.crossWords) rows.push_back(engine::Json{{"word", cw.word}, {"clue", cw.clue}, {"index", cw.index}});
  return engine::Json{{"name", level.name}, {"verticalWord", level.verticalWord}, {"crossWords", rows}};
}

}  // namespace

std::string PackProblem::ToString() const {
  std::string where = puzzle < 0 ? "pack" : "puzzle " + std::to_string(puzzle);
  if (!name.empty()) where += " (" + name + ")";
  if (row >= 0) where += ", row " + std::to_string(row + 1);
  return where + ": " + message;
}

std::optional<LevelData> LevelPack::Read(const std::string& text, std::vector<PackProblem>& problems) {
  auto json = engine::ParseJson(text);
  if (!json) {
    problems.push_back({-1, -1, "is not valid JSON", ""});
    return std::nullopt;
  }
  auto list = json->is_object() ? json->find("levelContainers") : json->end();
  // The object test comes first, so the iterator of a non-object is never dereferenced.
  if (!json->is_object() || list == json->end() || !list->is_array()) {
    problems.push_back({-1, -1, "needs an object with a \"levelContainers\" list", ""});
    return std::nullopt;
  }
  LevelData data;
  // Reading goes on after a bad entry to collect the problems of the rest. The shortened list is
  // not returned, as each puzzle after the gap would have the wrong number.
  bool ok = true;
  int puzzle = 1;
  for (auto& entry : *list) {
    auto level = ReadPuzzle(entry, puzzle++, problems);
    if (level) data.levelContainers.push_back(std::move(*level));
    else ok = false;
  }
  if (!ok) return std::nullopt;
  return data;
}

std::optional<LevelData> LevelPack::Parse(const std::string& text, std::vector<PackProblem>& problems) {
  auto data = Read(text, problems);
  if (!data) return std::nullopt;
  auto broken = Check(*data);
  if (!broken.empty()) {
    problems.insert(problems.end(), broken.begin(), broken.end());
    return std::nullopt;
  }
  return data;
}

std::optional<LevelConteiner> LevelPack::ParsePuzzle(const std::string& text, std::vector<PackProblem>& problems) {
  auto json = engine::ParseJson(text);
  if (!json) {
    problems.push_back({0, -1, "is not valid JSON", ""});
    return std::nullopt;
  }
  auto level = ReadPuzzle(*json, 0, problems);
  if (!level) return std::nullopt;
  auto broken = Check(*level, 0);
  if (!broken.empty()) {
    problems.insert(problems.end(), broken.begin(), broken.end());
    return std::nullopt;
  }
  return level;
}

std::vector<PackProblem> LevelPack::Check(const LevelConteiner& level, int puzzle) {
  std::vector<PackProblem> out;
  auto add = [&](int row, std::string message) { out.push_back({puzzle, row, std::move(message), level.name}); };
  const std::vector<CrossWord> none;
  // A null row list counts as empty. `none` is a named local so that `rows` can refer to either
  // vector without a copy.
  const auto& rows = level.crossWords ? *level.crossWords : none;
  const std::string& vertical = level.verticalWord;

  if (level.name.find(',') == std::string::npos) add(-1, "name \"" + level.name + "\" holds no comma");
  if (!tsv::LowerAz(vertical)) add(-1, "vertical word \"" + vertical + "\" is not lower-case a-z only");
  if (rows.empty()) add(-1, "has no rows");
  else if (rows.size() != vertical.size())
    add(-1, std::to_string(rows.size()) + " rows for the " + std::to_string(vertical.size()) + " letters of \"" +
                vertical + "\"");

  for (size_t r = 0; r < rows.size(); ++r) {
    const CrossWord& cw = rows[r];
    int row = static_cast<int>(r);
    if (cw.word.empty()) {
      add(row, "word is empty");
      continue;
    }
    if (!tsv::LowerAz(cw.word)) add(row, "word \"" + cw.word + "\" is not lower-case a-z only");
    // The size is cast to int because a comparison with size_t would be unsigned. Skipping the row
    // here keeps the letter lookup below in bounds.
    if (cw.index < 0 || cw.index >= static_cast<int>(cw.word.size())) {
      add(row, "index " + std::to_string(cw.index) + " lies outside \"" + cw.word + "\"");
      continue;
    }
    // Surplus rows have no letter to match and are already covered by the row count problem. For
    // "spin", row 1 with "apple" and index 1 gives 'p' and passes; index 0 gives 'a' and is
    // reported.
    if (r < vertical.size() && cw.word[cw.index] != vertical[r])
      add(row, "letter '" + std::string(1, cw.word[cw.index]) + "' at index " + std::to_string(cw.index) + " of \"" +
                   cw.word + "\" should be '" + std::string(1, vertical[r]) + "' of \"" + vertical + "\"");
  }
  return out;
}

std::vector<PackProblem> LevelPack::Check(const LevelData& data) {
  std::vector<PackProblem> out;
  for (size_t i = 0; i < data.levelContainers.size(); ++i) {
    auto broken = Check(data.levelContainers[i], static_cast<int>(i) + 1);
    out.insert(out.end(), broken.begin(), broken.end());
  }
  return out;
}

std::vector<PackProblem> LevelPack::CheckAuthoring(const LevelData& data) {
  std::vector<PackProblem> out;
  for (size_t i = 0; i < data.levelContainers.size(); ++i) {
    const LevelConteiner& level = data.levelContainers[i];
    int puzzle = static_cast<int>(i) + 1;
    auto add = [&](int row, std::string message) { out.push_back({puzzle, row, std::move(message), level.name}); };
    const std::string& vertical = level.verticalWord;

    // The number comes from the position, so inserting or moving a puzzle means renaming those
    // that shift.
    std::string expectedName = std::to_string(puzzle) + "," + vertical;
    if (level.name != expectedName) add(-1, "name should be \"" + expectedName + "\"");
    if (vertical.size() < 4 || vertical.size() > 8)
      add(-1, "vertical word \"" + vertical + "\" has " + std::to_string(vertical.size()) + " letters, not 4 to 8");

    std::set<std::string> seen;
    const std::vector<CrossWord> none;
    const auto& rows = level.crossWords ? *level.crossWords : none;
    for (size_t r = 0; r < rows.size(); ++r) {
      const CrossWord& cw = rows[r];
      int row = static_cast<int>(r);
      if (cw.word.size() < 3 || cw.word.size() > 7)
        add(row, "word \"" + cw.word + "\" has " + std::to_string(cw.word.size()) + " letters, not 3 to 7");
      // The range is tested again because this pass may be given data that Check has not accepted.
      // In "apple" index 2 is reported, since the first 'p' is at 1.
      if (cw.index >= 0 && cw.index < static_cast<int>(cw.word.size()) &&
          cw.word.find(cw.word[cw.index]) != static_cast<size_t>(cw.index))
        add(row, "index " + std::to_string(cw.index) + " of \"" + cw.word + "\" is not the first '" +
                     std::string(1, cw.word[cw.index]) + "'");
      if (cw.clue.empty()) add(row, "clue is empty");
      else if (size_t n = ClueLength(cw.clue); n > kLongestClue)
        add(row, "clue has " + std::to_string(n) + " characters, more than " + std::to_string(kLongestClue));
      // An empty word is found in any text, hence the first test. The match is on substrings, so
      // the answer "art" is also reported in a clue with "party".
      if (!cw.word.empty() && Lower(cw.clue).find(Lower(cw.word)) != std::string::npos)
        add(row, "clue \"" + cw.clue + "\" contains its answer \"" + cw.word + "\"");
      if (!seen.insert(cw.word).second) add(row, "answer \"" + cw.word + "\" is used twice in this puzzle");
    }
  }
  return out;
}

namespace {

// A puzzle's head on its own line, then one row a line.
std::string PuzzleText(const LevelConteiner& level) {
  engine::Json puzzle = PuzzleJson(level);
  engine::Json head = puzzle;
  head["crossWords"] = engine::Json::array();
  std::string headText = engine::DumpCompact(head);
  // The three characters are right only while the dump has no spaces and the list comes last:
  // {"name":"1,spin","verticalWord":"spin","crossWords":[]} is cut just after the final colon.
  std::string out = headText.substr(0, headText.size() - 3) + "[\n";  // drop the empty list's "[]}"
  auto& rows = puzzle["crossWords"];
  for (size_t r = 0; r < rows.size(); ++r)
    out += "  " + engine::DumpCompact(rows[r]) + (r + 1 < rows.size() ? ",\n" : "\n");
  return out + "]}";
}

}  // namespace

std::string LevelPack::ToJson(const LevelData& data) {
  std::string out = "{\"levelContainers\":[\n";
  for (size_t i = 0; i < data.levelContainers.size(); ++i)
    out += PuzzleText(data.levelContainers[i]) + (i + 1 < data.levelContainers.size() ? ",\n" : "\n");
  return out + "]}\n";
}

std::string LevelPack::ToJson(const LevelConteiner& level) { return PuzzleText(level) + "\n"; }

// Tracks bracket depth: the outer brace makes it 1, the list 2, so entries open at depth 2 and are
// counted, while their rows open at depth 4 and are not.
size_t LevelPack::CountPuzzles(const std::string& text) {
  static const std::string kKey = "\"levelContainers\"";
  int depth = 0;
  bool keySeen = false;  // the key at the top level, its list not yet opened
  int listDepth = -1;    // depth of the entries once the list is open
  size_t count = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      if (depth == 1 && listDepth < 0 && text.compare(i, kKey.size(), kKey) == 0) {
        keySeen = true;
        // Stops on the key's closing quote, which the loop then steps over; one short or the quote
        // would be taken for the start of a string.
        i += kKey.size() - 1;
        continue;
      }
      // Strings are skipped whole so that brackets in a clue do not change the depth, and an
      // escaped quote does not end the string.
      for (++i; i < text.size() && text[i] != '"'; ++i)
        if (text[i] == '\\') ++i;
      continue;
    }
    if (c == '{' || c == '[') {
      if (keySeen && c == '[') listDepth = depth + 1;
      else if (listDepth > 0 && depth == listDepth && c == '{') ++count;
      // Any opening bracket uses up the key, so if its value is an object, a list inside it is not
      // taken for the puzzles.
      keySeen = false;
      ++depth;
    } else if (c == '}' || c == ']') {
      // Closing the list drops the depth below that of its entries, so the rest of the text is not
      // scanned.
      if (--depth < listDepth) return count;
    }
  }
  return count;
}

size_t LevelPack::ClueLength(const std::string& clue) {
  // UTF-8 continuation bytes have the form 10xxxxxx. "é" is C3 A9: C3 counts, A9 masks to 80 and
  // does not, giving 1.
  return static_cast<size_t>(std::count_if(clue.begin(), clue.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}
