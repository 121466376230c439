/*
 * Builds a puzzle pack from CSV lines and a table of clues. ParseClues makes the table, and
 * Assemble walks the CSV once, telling head lines from row lines by their number of commas and
 * adding rows to the puzzle opened last. Bad lines are recorded and skipped so that one run
 * reports as many as possible. Only when the walk adds no problem are both LevelPack checks run on
 * the result.
 */
#include "content/PackAssembler.h"

#include <cctype>
#include <charconv>

namespace {

// Blank lines are kept so that position + 1 is the line number shown in messages. A final newline
// adds no extra empty line, and one trailing carriage return is dropped for Windows line endings.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    out.push_back(std::move(line));
    start = end + 1;
  }
  return out;
}

std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t"), e = s.find_last_not_of(" \t");
  return b == std::string::npos ? "" : s.substr(b, e - b + 1);
}

std::optional<int> Number(const std::string& s) {
  int value = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // The whole text must be consumed, so "12x" and " 3" are both refused; from_chars does not skip
  // leading spaces.
  if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
  return value;
}

PackProblem AtLine(size_t line, const std::string& message) { return {-1, -1, "line " + std::to_string(line) + ": " + message, ""}; }

}  // namespace

std::map<std::string, std::string> PackAssembler::ParseClues(const std::string& text, std::vector<PackProblem>& problems) {
  std::map<std::string, std::string> clues;
  auto lines = Lines(text);
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string line = Trim(lines[i]);
    if (line.empty() || line[0] == '#') continue;
    // The split is at the first '=', so a clue may contain further ones.
    size_t eq = line.find('=');
    std::string answer = eq == std::string::npos ? "" : Trim(line.substr(0, eq));
    std::string clue = eq == std::string::npos ? "" : Trim(line.substr(eq + 1));
    if (answer.empty() || clue.empty()) {
      problems.push_back(AtLine(i + 1, "clue lines read \"answer = clue\""));
      continue;
    }
    clues[answer] = clue;
  }
  return clues;
}

std::optional<LevelData> PackAssembler::Assemble(const std::string& csv, const std::map<std::string, std::string>& clues,
                                                 std::vector<PackProblem>& problems) {
  // Only problems added from here on make the assembly fail; those ParseClues left in the same
  // list do not.
  size_t before = problems.size();
  LevelData data;
  auto lines = Lines(csv);
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (line.empty()) continue;
    size_t first = line.find(',');
    auto number = first == std::string::npos ? std::nullopt : Number(line.substr(0, first));
    if (!number) {
      problems.push_back(AtLine(i + 1, "does not start with a puzzle number and a comma"));
      continue;
    }
    size_t second = line.find(',', first + 1);
    if (second == std::string::npos) {  // head line
      // The number must equal the count of puzzles so far: after puzzles 0 and 1, only 2 is
      // accepted. Rows under a refused head do not match the last puzzle's number and are reported
      // as well.
      if (*number != static_cast<int>(data.levelContainers.size())) {
        problems.push_back(AtLine(i + 1, "puzzle " + std::to_string(*number) + " is out of order"));
        continue;
      }
      std::string vertical;
      for (char c : line.substr(first + 1))
        if (c != ' ') vertical += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      LevelConteiner level(std::to_string(*number + 1) + "," + vertical);
      level.verticalWord = vertical;
      data.levelContainers.push_back(level);
      continue;
    }
    size_t last = line.rfind(',');
    auto index = Number(line.substr(last + 1));
    // Two commas alone mean a column is missing. The clue is whatever lies between the second and
    // the last comma, so "0,sun,Warm, bright star,0" gives the clue "Warm, bright star" and index
    // 0.
    if (last == second || !index) {
      problems.push_back(AtLine(i + 1, "row lines read \"number,word,clue,index\""));
      continue;
    }
    if (data.levelContainers.empty() || *number + 1 != static_cast<int>(data.levelContainers.size())) {
      problems.push_back(AtLine(i + 1, "row does not follow its puzzle's head line"));
      continue;
    }
    LevelConteiner& level = data.levelContainers.back();
    int puzzle = *number + 1;
    int row = static_cast<int>(level.crossWords->size());
    std::string word = line.substr(first + 1, second - first - 1);
    std::string clue = line.substr(second + 1, last - second - 1);
    if (word.empty()) problems.push_back({puzzle, row, "the generator found no word for this letter", level.name});
    if (clue == "clue") {
      auto it = clues.find(word);
      if (it != clues.end()) clue = it->second;
      else if (!word.empty()) problems.push_back({puzzle, row, "no clue for \"" + word + "\" in the clue file", level.name});
    }
    // The row is added even without a word or clue, so that later rows keep their right numbers in
    // messages.
    level.crossWords->push_back(CrossWord(word, clue, *index));
  }
  if (problems.size() != before) return std::nullopt;
  auto broken = LevelPack::Check(data);
  auto authoring = LevelPack::CheckAuthoring(data);
  broken.insert(broken.end(), authoring.begin(), authoring.end());
  if (!broken.empty()) {
    problems.insert(problems.end(), broken.begin(), broken.end());
    return std::nullopt;
  }
  return data;
}
