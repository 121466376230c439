// The puzzle of the day: one per calendar day, the same for every player on that day, built from
// the daily bank (DailyBank) by the pack's rules. The theme is one of the bank's theme files and
// every row and the hidden word are answers of it; the rules within a puzzle that PackChecker
// holds (stem, hidden word or its root in a clue, two rows sharing a root, sibling, template,
// synonym through the bank's lookalikes) are kept. No answer, row or hidden word, comes back
// within kNoRepeatDays days, no whole puzzle ever; a hidden word is not a hidden word again within
// a year, and a theme rests a month (a seasonal one ten days), where the bank allows.
//
// The calendar (northern hemisphere): a seasonal theme is drawn only on the days of its season
// and preferred there; the others all the year. A theme named for a holiday (christmas,
// halloween, valentines, new-year, fourth-of-july, thanksgiving, easter) is the puzzle of the
// holiday itself where it can make one that keeps the week rising, and is not drawn in the two
// weeks before it, so that its answers are fresh for the day.
//
// Difficulty by weekday, as newspapers do it, on PackChecker's score (rarity and clue style
// first, size after). Each weekday aims at a size (rows = the hidden word's length), a rarity
// (Zipf), a clue style and a length; each row is clued with the answer's clue nearest the day's
// style, and of a few themed puzzles the one nearest the day's score is taken, above the day
// before's within the week where the bank allows:
//   Monday    4 rows, Zipf 4.8, def,       4 letters
//   Tuesday   4 rows, Zipf 4.5, blank,     5 letters
//   Wednesday 5 rows, Zipf 4.3, blank,     5 letters
//   Thursday  5 rows, Zipf 4.1, trivia,    5 letters
//   Friday    6 rows, Zipf 3.9, trivia,    6 letters
//   Saturday  6 rows, Zipf 3.7, misdirect, 6 letters
//   Sunday    7 rows, Zipf 3.5, misdirect, 6 letters
//
// Days are chained from kFirstDay (DailyChain). A chain is kept per bank in a process-wide cache,
// so the first call walks from kFirstDay and the next day costs one puzzle; every call checks the
// bank against the cache, a pass over the bank (bench_daily_puzzle measures all three). Choices
// use integers and our own random numbers only, so every platform builds the same bytes.
//
// Returns values the caller owns; any thread (the cache is locked).
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "content/ContentSources.h"
#include "content/DailyBank.h"
#include "content/LevelConteiner.h"
#include "engine/Resources.h"

// One day's puzzle as an authoring source: number 1, hidden word, theme and rows, with the clues
// its rows carry that day as a bank of their own (style, clue, tags "any" and the theme), which
// is what PackBuilder and PackChecker read.
struct DailyDay {
  PuzzleSource source;
  std::map<std::string, BankEntry> bank;
  double difficulty = 0;  // PackChecker's score with the bank's Zipf values
};

struct DailyPuzzle {
  static constexpr int kNoRepeatDays = 60;
  static constexpr int64_t kFirstDay = 20454;  // 2026-01-01
  // A hundred years on: a clock set further than that gets puzzles built alone (DailyChain)
  // rather than a walk of centuries.
  static constexpr int64_t kLastDay = kFirstDay + 36524;

  // The puzzle of calendar day `day` (engine::DayNumber): name "daily,<YYYY-MM-DD>", the hidden
  // word as verticalWord, rows as CrossWords exactly like a shipped pack puzzle. No rows when the
  // bank has no theme that can make one (a bank far smaller than the shipped one).
  static LevelConteiner For(const DailyBank& bank, int64_t day);
  static DailyDay Day(const DailyBank& bank, int64_t day);
  // The bank as the game ships it (daily.tsv in the assets folder). Empty, with problems filled,
  // when it is missing or damaged.
  static std::optional<DailyBank> LoadBank(const engine::Resources& resources, std::vector<PackProblem>& problems);
};
