// The generator's dictionary resource ("ospd"): the first line holds the vertical words to draw
// rows for, the rest is the word list. Every listed word is found, and every drawn row is a
// listed word of an allowed length holding its letter at its index.
#include "FuzzGame.h"
#include "content/PuzzleGenerator.h"
#include "content/WordGameDict.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text = FuzzGame::Text(data, size);
  size_t feed = text.find('\n');
  std::string verticals = text.substr(0, feed);
  std::string list = feed == std::string::npos ? "" : text.substr(feed + 1);

  FuzzGame game;
  game.engine().resources().Register("ospd", list);
  WordGameDict dict("ospd");
  int potentials = 20;  // each looks through the whole list
  for (auto& w : dict.words) {
    FuzzGame::Require(w.size() < 2 || dict.CheckWord(w, 2), "a listed word is found");
    if (potentials-- > 0) FuzzGame::Require(w.size() < 2 || dict.CheckForPotential(w, 2), "a listed word is a potential word");
  }

  PuzzleGenerator generator;
  generator.puzzleSieze = {static_cast<int>(size % 4) + 2, static_cast<int>(size % 4) + 5};
  std::string letters;
  for (char c : verticals)
    if (c != ' ') letters += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  auto rows = generator.GeneratePuzzle(verticals);
  FuzzGame::Require(rows.size() == letters.size(), "one row per letter");
  for (size_t k = 0; k < rows.size(); ++k) {
    const WordWithIndex& row = rows[k];
    if (row.word.empty()) continue;  // no word held that letter
    int n = static_cast<int>(row.word.size());
    FuzzGame::Require(dict.words.count(row.word) != 0, "a drawn row is a listed word");
    FuzzGame::Require(n >= generator.puzzleSieze.x && n <= generator.puzzleSieze.y, "a drawn row has an allowed length");
    FuzzGame::Require(row.index >= 0 && row.index < n && row.word[row.index] == letters[k] &&
                          row.word.find(letters[k]) == static_cast<size_t>(row.index),
                      "a drawn row holds its letter first at its index");
  }
  return 0;
}
