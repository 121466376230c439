// The daily bank (daily.tsv): what the reader accepts must write back the same, and a week of
// daily puzzles built from it must keep the board's shape: one row per letter of the hidden word,
// each holding its letter where its marked index says.
#include "FuzzGame.h"
#include "content/DailyBank.h"
#include "content/DailyPuzzle.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text = FuzzGame::Text(data, size);
  std::vector<PackProblem> problems;
  auto bank = DailyBank::FromText(text, problems);
  FuzzGame::Require(bank.has_value() == problems.empty(), "a refused bank names its problems");
  if (!bank) return 0;
  std::string written = DailyBank::ToText(*bank);
  auto again = DailyBank::FromText(written, problems);
  FuzzGame::Require(again && DailyBank::ToText(*again) == written, "an accepted bank reads back as written");
  for (int64_t day = DailyPuzzle::kFirstDay; day < DailyPuzzle::kFirstDay + 7; ++day) {
    LevelConteiner level = DailyPuzzle::For(*bank, day);
    if (level.crossWords->empty()) continue;
    FuzzGame::Require(level.crossWords->size() == level.verticalWord.size(), "a row per letter of the hidden word");
    for (size_t r = 0; r < level.crossWords->size(); ++r) {
      const CrossWord& row = (*level.crossWords)[r];
      FuzzGame::Require(row.index >= 0 && static_cast<size_t>(row.index) < row.word.size() &&
                            row.word[static_cast<size_t>(row.index)] == level.verticalWord[r],
                        "each row holds its letter at its index");
    }
  }
  return 0;
}
