// The board registry, one per scene: every word row in puzzle order with the count of rows still
// unsolved. It starts the sequence that follows a solved row (letters jump to rows that need them,
// then every row is saved, the selection moves on and the reward is paid), the random-letters
// power-up's jumps, and the vertical reveal that ends a puzzle. Its sequences run on itself. It
// tells what the board did through its callback lists (the input controller and the screen
// subscribe at their start); the rows raise the first two.
#pragma once
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/CallbackList.h"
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
  // A full row is being judged: taps on tiles wait a moment.
  engine::CallbackList<> OnRowJudged;
  // A row began or ended playing out a wrong try: the keyboard rests meanwhile.
  engine::CallbackList<> OnWrongTry;
  // A solved row's letters have landed: the selection moves on, then its coins fly from that
  // point of the board.
  engine::CallbackList<> OnLettersLanded;
  engine::CallbackList<engine::Vector3, int> OnCoinsEarned;
  // The ending's reveal has reached this row: it is selected as it shows its letter.
  engine::CallbackList<WordScript*> OnRowRevealed;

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
