// One crossword row: a hidden word with its clue, laid out as letter tiles, one of which lies in
// the puzzle's vertical-word column. It keeps its cursor, takes typed letters and backspace,
// judges itself when full and runs its wrong or correct feedback sequence, records revealed
// letters, answers the letter queries of the jumps, and saves and restores its own progress entry.
// Created by the level builder (or the tutorial) from the row template, registered with the
// WordManager, driven by the InputManager. Lives until its scene ends. Main thread only.
#pragma once
#include <string>
#include <vector>

#include "content/CrossWord.h"
#include "engine/CallbackList.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Sequence.h"
#include "engine/Template.h"

class TileScript;

class WordScript : public engine::Component {
 public:
  engine::Template<TileScript> _tile;
  float _spaceing = 1;
  std::string _word;
  std::string _clue;
  std::vector<TileScript*> wordTiles;
  std::vector<TileScript*> _fieldTiles;
  TileScript* _selectedTile = nullptr;
  engine::CallbackList<WordScript*> OnWordCorrect;
  bool _isSolved = false;
  bool _isSelected = false;
  int Index = 0;
  int _specialIndex = 0;
  std::vector<int> _unlockedLetterIndexes;
  bool _animated = false;

  const std::string& Word() const { return _word; }
  const std::string& Clue() const { return _clue; }
  bool IsSelected() const { return _isSelected; }
  bool IsSolved() const { return _isSolved; }
  // A wrong try is playing out: typed letters are dropped until it ends.
  bool IsShowingWrong() const { return _wrongSequences > 0; }
  int LettersToUnlock() const;
  // The row's tiles as a screen reader says them: each letter shown, "blank" for an empty tile.
  std::string SpokenLetters() const;
  float filledPercent() const;

  // Set-up, selection and typing.
  void SetUp(const CrossWord& crossWord, int index, int wordIndex);
  void OnSelected();
  void OnDeselect();
  void SelectLetter(TileScript* tile);
  void WriteIn(const std::string& letter);
  void ClearLastTile();
  engine::Bounds WordBounds() const;

  // Judging, reveals and progress.
  void CheckIfSolved();
  void WordIsCorrect();
  void WordIsWrong();
  void OnTileSetCorrect(TileScript* tile);
  void OnLetterCorrecAuto(TileScript* tile);
  void UnlockWord();
  void UnlockLetter(const std::string& letter);
  void SetUnlcokedLetterCorrect(const std::string& letter);
  bool ContainsLetter(const std::string& letter) const;
  bool HasAvilableLetters() const;
  std::string GetRandomLetter() const;
  TileScript* TileWithLetter(const std::string& letter) const;
  void LoadUnlocedLetters(const std::vector<int>& positions);
  void ShowVertical();
  void SaveWord();
  void LoadWord();
  // Whether the row's saved record already holds it solved (its coins paid).
  bool RecordedSolved() const;
  // The letters typed into the row's unrevealed tiles, "." for an empty one; kept for the board
  // (TypedLetters) as they change, and typed back in when the row is set up.
  std::string TypedText() const;
  // Records every position revealed at once, as a correct judgement makes them (the correct
  // sequence then shows them one by one).
  void RevealAll();

 private:
  void SelectTile(TileScript* tile);
  int GetNextTileIndex(int current) const;
  bool IsRevealed(int position) const;
  void RecordReveal(TileScript* tile);
  void NoteTyping();
  void LoadTyped();
  static std::string BoardName();
  engine::Sequence WrongSequance();
  void Shake();
  static constexpr float kShakeTime = 0.4f, kShakeReach = 0.3f, kShakeSwings = 3;
  engine::Sequence CorrectSequance();
  // Feedback sequences of this row still running: a letter landing on a row that is being judged
  // can start a second one, and typing must stay off until the last of them ends.
  int _runningSequences = 0;
  int _wrongSequences = 0;
};
