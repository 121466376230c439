// The monkey: random but plausible play for soak runs. It sends the events a hand could give
// (taps anywhere, on tiles, on the on-screen keys and on the buttons of the active UI, drags,
// physical keys, typed text, waits; to the menu's quit question it always says stay), follows the
// scene changes they cause, and after every event
// checks what must always hold:
//   - every row's _fieldTiles holds each of its tiles that shows a letter, and no tile twice;
//   - once a board is built and no sequence runs, WordsLeft equals the number of unsolved rows;
//   - coins never go below 0 (a power-up can be armed only when its price is affordable);
//   - after every scene change the save file, the daily file and the preferences file read back in
//     their layout.
// Deterministic for a seed: it draws from a generator of its own, and the engine's is the
// caller's. Borrows the engine and the driver for its lifetime; main thread. Used by
// `wordspine --headless --monkey N` and by the reliability tests.
#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Random.h"
#include "driver/HeadlessDriver.h"

class WordManager;

class Monkey {
 public:
  struct Report {
    long events = 0;
    std::set<int> scenesVisited;
    int puzzlesSolved = 0;  // boards that went from unsolved rows to none left
    long invariantFailures = 0;
    std::vector<std::string> failures;  // the first kKeptFailures, each naming its event and scene
  };
  static constexpr size_t kKeptFailures = 20;

  Monkey(engine::Engine& engine, HeadlessDriver& driver, uint64_t seed);

  // Sends `events` more events (fewer if the game quits), checking after each one.
  const Report& Run(long events);
  // The checks Run makes after every event (the files: after every scene change), for callers
  // that want them at another moment, such as after the game has quit. Failures go to the report.
  void CheckInvariants();
  void CheckFiles();
  const Report& report() const { return report_; }
  // "monkey: seed S, N events, scenes visited K (0 1 2), puzzles solved P, invariant failures F"
  std::string SummaryLine() const;

 private:
  void Act();
  // An on-screen key: a letter (often the one the selected row wants) or backspace.
  void PressKey(bool backspace);
  void TapTile(WordManager& words);
  void TapControl();
  void PressPhysicalKey();
  void Drag();
  void Wait();
  void CheckBoard();
  void CheckSaveFile();
  void CheckDailyFile();
  void CheckPreferencesFile();
  void Fail(const std::string& what);
  engine::Vector2 AnyPoint();
  float Between(float lo, float hi) { return random_.Range(lo, hi); }
  bool Chance(float p) { return random_.Range(0.0f, 1.0f) < p; }

  engine::Engine& engine_;
  HeadlessDriver& driver_;
  uint64_t seed_;
  engine::Random random_;
  Report report_;
  long seenLoads_ = -1;
  bool boardHadUnsolved_ = false;
  bool boardCleared_ = false;
};
