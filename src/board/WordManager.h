// The board registry, one per scene: every word row in puzzle order with the count of rows still
// unsolved. It starts the sequence that follows a solved row (letters jump to rows that need them,
// then every row is saved, the selection moves on and the reward is paid), the random-letters
// power-up's jumps, and the vertical reveal that ends a puzzle. Its sequences run on itself.
#pragma once
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/Math.h"
#include "engine/Sequence.h"
#include "engine/Template.h"

class WordScript;
class TileScript;

class WordManager : public Singleton<WordManager> {
 public:
  float jumpTime = 0.5f;
  std::vector<WordScript*> _words;
  int letterCount = 5;
  engine::Template<TileScript> jumpingTile;
  int _wordsLeft = 0;

  int WordsLeft() const { return _wordsLeft; }
  void OnWordSpawned(WordScript* row);
  WordScript* GetWord(int index) const { return _words.at(index); }
  float GetCurrentPercent() const;
  void OnWordConrrect(WordScript* row);
  void OnWordCorrectAuto();
  void SaveWords();
  void OnLevelComplity();

  void JumpTile(TileScript* tileToJump, TileScript* tileToCopy, const std::string& letter, WordScript* wordsWithLetter);
  void UnlockRandomLetters(engine::Vector3 pos);

 private:
  // `coins`: what the row earned, flown to the counter once its letters have jumped.
  engine::Sequence UnLockLettersSequnce(WordScript* row, int coins);
  engine::Sequence UnLockRandomLettersSequnce(std::string letters, engine::Vector3 pos);
  engine::Sequence OnShowVertical();
  std::vector<WordScript*> ReceivingRows(const std::string& letter) const;
  TileScript* NewJumpingTile();
};
