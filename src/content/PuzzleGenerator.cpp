/*
 * Draws a random dictionary word for each letter of a vertical word and writes the puzzles as CSV.
 * Start runs SaveLevels, which calls PrepareIndex once and then Draw per vertical word; Draw reads
 * the index, so PrepareIndex must come first.
 */
#include "content/PuzzleGenerator.h"

#include "engine/Engine.h"

void PuzzleGenerator::Start() { SaveLevels(); }

std::string PuzzleGenerator::getPath() const { return "Assets/Levels/Levels.csv"; }

void PuzzleGenerator::PrepareIndex() {
  auto text = engine::Engine::Get().resources().LoadText("ospd");
  // If the text cannot be loaded this is false, and the dictionary is built anew on each call.
  bool same = dict && text && dict->dictText == *text;
  if (!same) {
    dict.emplace("ospd");
    // The index points into the old dictionary's words, so it must be rebuilt.
    indexed_ = false;
  }
  if (indexed_ && indexedFor_.x == puzzleSieze.x && indexedFor_.y == puzzleSieze.y) return;
  inRange_ = 0;
  for (auto& h : holding_) h.clear();
  // One pass lists every word of allowed length under each character it holds, in dictionary
  // order, with that character's first position.
  for (auto& w : dict->words) {
    int n = static_cast<int>(w.size());
    if (n < puzzleSieze.x || n > puzzleSieze.y) continue;
    ++inRange_;
    for (int i = 0; i < n; ++i) {
      // Comparing with the last entry lists a word once per character: "eel" stands under 'e' with
      // position 0 only.
      auto& list = holding_[static_cast<unsigned char>(w[i])];
      if (list.empty() || list.back().word != &w) list.push_back({&w, i});
    }
  }
  indexedFor_ = puzzleSieze;
  indexed_ = true;
}

std::vector<WordWithIndex> PuzzleGenerator::GeneratePuzzle(const std::string& verticalWord) {
  PrepareIndex();
  return Draw(verticalWord);
}

std::vector<WordWithIndex> PuzzleGenerator::Draw(const std::string& verticalWord) {
  std::string letters;
  for (char c : verticalWord)
    if (c != ' ') letters += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;

  auto& random = engine::Engine::Get().random();
  std::vector<WordWithIndex> result(letters.size());
  for (size_t k = 0; k < letters.size(); ++k) {
    engine::DeveloperLog(std::to_string(inRange_));
    const auto& kept = holding_[static_cast<unsigned char>(letters[k])];
    engine::DeveloperLog(std::to_string(kept.size()) + "  matching " + std::string(1, letters[k]));
    // The row keeps its default value, so later rows stay aligned with their letters.
    if (kept.empty()) continue;
    const Candidate& pick = kept[random.Range(static_cast<int>(kept.size()))];
    result[k] = WordWithIndex(*pick.word, pick.first);
  }
  return result;
}

void PuzzleGenerator::SaveLevels() {
  // One look at the resource serves the whole run: nothing can change it between two words.
  PrepareIndex();
  std::string out;
  for (size_t i = 0; i < verticalWords.size(); ++i) {
    // After the run puzzleWords holds the last puzzle drawn.
    puzzleWords = Draw(verticalWords[i]);
    std::string number = std::to_string(i);
    out += number + "," + verticalWords[i] + "\n";
    for (auto& row : puzzleWords) out += number + "," + row.word + ",clue," + std::to_string(row.index) + "\n";
  }
  if (!engine::Engine::Get().storage().WriteAllAtomic(getPath(), out)) engine::Log("Could not write " + getPath());
}
