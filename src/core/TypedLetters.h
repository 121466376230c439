// The letters typed into rows that are not judged yet, so that a reload, a kill or a way out in
// the middle of a row loses none of them: one board's rows (the puzzle on the board, saga or
// daily), kept in "typing.txt" in the data folder and written in the frame they change (with the
// rest of that frame's saves) and when the scene ends. Revealed letters are the progress store's;
// this file holds only the typed ones, "." for an empty tile. Loaded when the service is created;
// a board other than the one stored starts with nothing typed. Main thread only.
#pragma once
#include <string>
#include <vector>

#include "core/Singleton.h"

class TypedLetters : public Singleton<TypedLetters> {
 public:
  static std::string path();
  // What was typed into row `row` of `board`; empty when nothing was kept for it.
  std::string Typed(const std::string& board, int row) const;
  // Row `row` of `board` now shows `typed` ("." for a tile without a typed letter).
  void Set(const std::string& board, int row, const std::string& typed);
  // Forgets every typed letter (a reset of progress).
  void Clear();

  void Awake() override;
  void OnDestroy() override;

 private:
  std::string Text() const;
  std::string board_;
  std::vector<std::string> rows_;
};
