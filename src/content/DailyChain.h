// The daily puzzles of one bank, built one day after the other from DailyPuzzle::kFirstDay,
// since what a day may use depends on the days before it. Keeps what it needs of the bank and
// every day built so far; asking for a day builds the missing days up to it, so the first call
// walks from kFirstDay and the next day costs one puzzle. A day before kFirstDay or after kLastDay
// is built as if nothing came before it.
//
// DailyPuzzle keeps one per bank for the game; tools and benchmarks may make their own. Not
// thread-safe: one caller at a time (DailyPuzzle locks around its own).
#pragma once
#include <cstdint>
#include <memory>

#include "content/DailyBank.h"
#include "content/DailyPuzzle.h"

class DailyChain {
 public:
  explicit DailyChain(const DailyBank& bank);
  ~DailyChain();
  DailyChain(const DailyChain&) = delete;
  DailyChain& operator=(const DailyChain&) = delete;

  DailyDay Day(int64_t day);

 private:
  struct State;
  std::unique_ptr<State> state_;
};
