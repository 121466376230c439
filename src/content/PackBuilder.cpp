/*
 * Turns authored puzzles into playable levels in one pass. Build walks the puzzles, reports
 * numbering and row-count errors, and has Puzzle resolve each row against the clue bank. It goes
 * on after an error, so one run reports the problems of all puzzles, and it hands back a pack only
 * if none was added.
 */
#include "content/PackBuilder.h"

std::optional<BuiltPack> PackBuilder::Build(const ContentSources& sources, std::vector<PackProblem>& problems) {
  BuiltPack out;
  // The caller's list may already hold entries, so only growth past this size makes the build
  // fail.
  size_t before = problems.size();
  if (sources.puzzles.empty()) problems.push_back({-1, -1, "puzzles.tsv holds no puzzle", ""});
  for (size_t i = 0; i < sources.puzzles.size(); ++i) {
    const PuzzleSource& p = sources.puzzles[i];
    std::string name = std::to_string(p.number) + "," + p.hidden;
    auto add = [&](int row, const std::string& why) { problems.push_back({p.number, row, why, name}); };
    if (p.number != static_cast<int>(i))
      add(-1, "is at position " + std::to_string(i) + " of puzzles.tsv (line " + std::to_string(p.line) +
                  "); puzzles run 0, 1, 2... in order");
    if (p.rows.size() != p.hidden.size())
      add(-1, std::to_string(p.rows.size()) + " rows for the " + std::to_string(p.hidden.size()) + " letters of \"" +
                  p.hidden + "\"");
    LevelConteiner level = Puzzle(p, sources.bank, name, problems);
    // Puzzle 0 becomes the tutorial, so puzzle 1 is the pack's first container.
    if (p.number == 0) out.tutorial = level;
    else out.pack.levelContainers.push_back(level);
  }
  if (problems.size() != before) return std::nullopt;
  return out;
}

LevelConteiner PackBuilder::Puzzle(const PuzzleSource& p, const std::map<std::string, BankEntry>& bank,
                                   const std::string& name, std::vector<PackProblem>& problems) {
  auto add = [&](int row, const std::string& why) { problems.push_back({p.number, row, why, name}); };
  LevelConteiner level(name);
  level.verticalWord = p.hidden;
  for (size_t r = 0; r < p.rows.size(); ++r) {
    const std::string& answer = p.rows[r];
    auto entry = bank.find(answer);
    if (entry == bank.end()) {
      add(static_cast<int>(r), "answer \"" + answer + "\" is not in the clue bank");
      continue;
    }
    // A row past the end of the hidden word has no letter and takes the not-found path. For
    // "plate" and the letter 'a' the index is 2.
    size_t at = r < p.hidden.size() ? answer.find(p.hidden[r]) : std::string::npos;
    if (at == std::string::npos) {
      add(static_cast<int>(r), "answer \"" + answer + "\" holds no '" +
                                   (r < p.hidden.size() ? std::string(1, p.hidden[r]) : std::string("?")) + "'");
      continue;
    }
    level.crossWords->push_back(CrossWord(answer, entry->second.clue, static_cast<int>(at)));
  }
  return level;
}
