// The daily puzzles of one clue bank, built one day after the other from DailyPuzzle::kFirstDay,
// since what a day may use depends on the days before it. Keeps what it needs of the bank and
// every day built so far; asking for a day builds the missing days up to it, so the first call
// walks from kFirstDay and the next day costs one puzzle. A day before kFirstDay or after kLastDay
// is built as if nothing came before it.
//
// DailyPuzzle keeps one per bank for the game; tools and benchmarks may make their own. Not
// thread-safe: one caller at a time (DailyPuzzle locks around its own).
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "content/ContentSources.h"

class DailyChain {
 public:
  explicit DailyChain(const std::map<std::string, BankEntry>& bank);
  ~DailyChain();
  DailyChain(const DailyChain&) = delete;
  DailyChain& operator=(const DailyChain&) = delete;

  // The puzzle of `day` as an authoring source: number 1, hidden word, theme and rows.
  PuzzleSource Source(int64_t day);

 private:
  struct State;
  std::unique_ptr<State> state_;
};
