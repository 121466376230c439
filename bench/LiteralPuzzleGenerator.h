// The puzzle generator written exactly as its algorithm reads, step for step: a fresh dictionary
// for every vertical word, and the whole dictionary filtered twice for every letter. Kept beside
// the fast PuzzleGenerator as the reference its output must match (same seed, same CSV, same log
// lines) and as the baseline its speed is measured against. Used by the generator benchmark and
// the generator's test; needs a running engine. Header-only so both can include it.
#pragma once
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "content/PuzzleGenerator.h"
#include "content/WordGameDict.h"
#include "content/WordWithIndex.h"
#include "engine/Engine.h"

class LiteralPuzzleGenerator {
 public:
  PuzzleGenerator::Lengths puzzleSieze;
  std::optional<WordGameDict> dict;
  std::vector<WordWithIndex> puzzleWords;
  std::vector<std::string> verticalWords;

  std::vector<WordWithIndex> GeneratePuzzle(const std::string& verticalWord) {
    dict.emplace("ospd");
    std::string letters;
    for (char c : verticalWord)
      if (c != ' ') letters += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
      size_t space = verticalWord.find(' ', start);
      parts.push_back(verticalWord.substr(start, space == std::string::npos ? std::string::npos : space - start));
      if (space == std::string::npos) break;
      start = space + 1;
    }
    std::vector<WordWithIndex> result(letters.size());
    size_t counter = 0;
    for (auto& part : parts) {
      for (size_t p = 0; p < part.size(); ++p) {
        std::vector<std::string> sized;
        for (auto& w : dict->words)
          if (static_cast<int>(w.size()) >= puzzleSieze.x && static_cast<int>(w.size()) <= puzzleSieze.y)
            sized.push_back(w);
        engine::Log(std::to_string(sized.size()));
        char letter = letters[counter];
        std::vector<std::string> kept;
        for (auto& w : sized)
          if (w.find(letter) != std::string::npos) kept.push_back(w);
        engine::Log(std::to_string(kept.size()) + "  matching " + std::string(1, letter));
        if (!kept.empty()) {
          std::string pick = kept[engine::Engine::Get().random().Range(static_cast<int>(kept.size()))];
          result[counter] = WordWithIndex(pick, static_cast<int>(pick.find(letter)));
        } else {
          result[counter] = WordWithIndex("", 0);
        }
        ++counter;
      }
    }
    return result;
  }

  void SaveLevels() {
    std::string out;
    for (size_t i = 0; i < verticalWords.size(); ++i) {
      puzzleWords = GeneratePuzzle(verticalWords[i]);
      out += std::to_string(i) + "," + verticalWords[i] + "\n";
      for (auto& row : puzzleWords)
        out += std::to_string(i) + "," + row.word + "," + "clue" + "," + std::to_string(row.index) + "\n";
    }
    if (!engine::Engine::Get().storage().WriteAllAtomic("Assets/Levels/Levels.csv", out))
      engine::Log("Could not write Assets/Levels/Levels.csv");
  }
};
