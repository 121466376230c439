// The puzzle of the day: one per calendar day, the same for every player on that day, built from
// the clue bank by the pack's rules. Every row carries the puzzle's theme tag and the hidden word
// is a bank answer of the same theme; the rules within a puzzle that PackChecker holds (stem,
// sibling, duplicate clue, template, repeat, hidden word not a row, synonym through the bank's
// lookalikes) are kept, and no row's clue names the hidden word. No answer, row or hidden word,
// comes back within kNoRepeatDays days; a hidden word is not a hidden word again within a year,
// and a theme rests a week, where the bank allows.
//
// Difficulty by weekday, as newspapers do it: rows (= hidden word's length), and per row a
// hardness (twice its commonness rank plus twice its clue style weight, the terms
// PackChecker::Difficulty adds) and a length that answers are picked nearest to; of a few themed
// puzzles the one nearest the day's score is taken:
//   Monday    4 rows, hardness 0, 4 letters (common words, plain definitions)
//   Tuesday   4 rows, hardness 2, 5 letters
//   Wednesday 5 rows, hardness 2, 5 letters
//   Thursday  5 rows, hardness 3, 5 letters
//   Friday    6 rows, hardness 4, 5 letters
//   Saturday  6 rows, hardness 5, 6 letters
//   Sunday    7 rows, hardness 6, 6 letters (rarer words, trivia and misdirection)
//
// Days are chained from kFirstDay: what a day may use depends on the days before it
// (DailyChain). A chain is kept per bank in a process-wide cache, so the first call walks from
// kFirstDay and the next day costs one puzzle; every call checks the bank against the cache, a
// pass over the bank (bench_daily_puzzle measures all three). Choices use integers and our own
// random numbers only, so every platform builds the same bytes.
//
// Returns values the caller owns; any thread (the cache is locked).
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "content/ContentSources.h"
#include "content/LevelConteiner.h"
#include "engine/Resources.h"

struct DailyPuzzle {
  static constexpr int kNoRepeatDays = 30;
  static constexpr int64_t kFirstDay = 20454;  // 2026-01-01
  // A hundred years on: a clock set further than that gets puzzles built alone (DailyChain)
  // rather than a walk of centuries.
  static constexpr int64_t kLastDay = kFirstDay + 36524;

  // The puzzle of calendar day `day` (engine::DayNumber) built from the parsed clue bank
  // (ContentSources::ParseBank of assets/content/clues.tsv): name "daily,<YYYY-MM-DD>", the hidden
  // word as verticalWord, rows as CrossWords exactly like a shipped pack puzzle. No rows when the
  // bank has no theme that can make one (a bank far smaller than the shipped one).
  static LevelConteiner For(const std::map<std::string, BankEntry>& bank, int64_t day);
  // The same puzzle as an authoring source (number 1, its theme), for the checker and the tools.
  static PuzzleSource Source(const std::map<std::string, BankEntry>& bank, int64_t day);
  // The bank as the game ships it: clues.tsv with the lookalikes of lookalikes.tsv (the synonym
  // rule's words, ContentSources), both from the assets folder. Empty, with problems filled, when
  // either is missing or damaged.
  static std::optional<std::map<std::string, BankEntry>> LoadBank(const engine::Resources& resources,
                                                                  std::vector<PackProblem>& problems);
};
