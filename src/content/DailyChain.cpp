#include "content/DailyChain.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <vector>

#include "content/DailyPuzzle.h"
#include "content/PackChecker.h"
#include "engine/Calendar.h"

namespace {

// What a weekday aims at (DailyPuzzle.h): rows, and per row a hardness (2 x commonness rank +
// 2 x style weight) and a length. The puzzle's own target follows from them.
struct Target {
  int rows, hardness, length;
  // n x PackChecker::Difficulty of a puzzle whose rows all hit the targets.
  int Score() const { return rows * (rows - 3 + length + hardness); }
};
constexpr std::array<Target, 7> kTargets = {{{4, 0, 4}, {4, 1, 4}, {5, 2, 5}, {5, 3, 5}, {6, 4, 5}, {6, 5, 6}, {7, 6, 6}}};
// Bounds the work of one day: search steps per hidden word, hidden words per theme, themed
// puzzles found before the one nearest the day's difficulty is taken.
constexpr int kStepBudget = 300;
constexpr int kHiddenTries = 4;
constexpr int kChoices = 5;
// A theme rests this many days before it comes back, while others can be had; answers used within
// kFresh days, and hidden words that were hidden words within kHiddenRest days, are taken after
// the others, so that a small theme does not bring back the same puzzle.
constexpr int kThemeRest = 7;
constexpr int kFresh = 180;
constexpr int kHiddenRest = 365;
constexpr int64_t kNever = INT64_MIN / 2;

// splitmix64: small, fast and the same everywhere.
struct Random {
  uint64_t state;
  uint64_t Next() {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  int Below(int n) { return static_cast<int>(Next() % static_cast<uint64_t>(n)); }
  template <class T>
  void Shuffle(std::vector<T>& v) {
    for (size_t i = v.size(); i > 1; --i) std::swap(v[i - 1], v[static_cast<size_t>(Below(static_cast<int>(i)))]);
  }
};

int SizeRank(int size) { return size <= 10 ? 0 : size <= 20 ? 1 : size <= 35 ? 2 : 3; }
int StyleTwice(const std::string& s) { return s == "blank" ? 1 : s == "trivia" ? 2 : s == "misdirect" ? 4 : 0; }

// A bank entry as the generator reads it.
struct Entry {
  const BankEntry* bank = nullptr;
  uint32_t letters = 0;  // bit c - 'a' for each letter it holds
  int length = 0, hardness = 0;
  int opening = 0, clue = 0;  // ids of the clue's template and of its words
  bool usable = false;        // keeps the rules that look at the entry alone
  std::vector<std::string> words;
};

// No lookalike of the answer fits the row at this letter, or an editor has said that the clue
// tells them apart.
bool Fair(const Entry& e, char letter) {
  if (e.bank->Reviewed()) return true;
  for (auto& w : e.bank->lookalikes)
    if (PackChecker::Fits(w, e.bank->answer, letter)) return false;
  return true;
}

// The row gives nothing of the hidden word away: its clue does not name it, and neither word
// holds the other.
bool Apart(const Entry& row, const std::string& hidden) {
  const std::string& answer = row.bank->answer;
  return !PackChecker::Names(row.words, hidden) && answer.find(hidden) == std::string::npos &&
         hidden.find(answer) == std::string::npos;
}

struct Day {
  int tag = -1, hidden = -1;
  std::vector<int> rows;
};

// The last day each entry, each hidden word and each theme was used on.
struct History {
  std::vector<int64_t> entries, hidden, tags;
  History(size_t entryCount, size_t tagCount)
      : entries(entryCount, kNever), hidden(entryCount, kNever), tags(tagCount, kNever) {}
  bool Free(int id, int64_t day) const { return entries[id] < day - DailyPuzzle::kNoRepeatDays; }
  bool Rested(int tag, int64_t day) const { return tags[tag] < day - kThemeRest; }
  bool Fresh(int id, int64_t day) const { return entries[id] < day - kFresh; }
  // 0 for a hidden word not seen lately, 1 for one used lately, 2 for one that was hidden lately.
  int Staleness(int id, int64_t day) const { return hidden[id] >= day - kHiddenRest ? 2 : Fresh(id, day) ? 0 : 1; }
  void Use(const Day& d, int64_t day) {
    if (d.hidden >= 0) entries[d.hidden] = hidden[d.hidden] = day;
    for (int id : d.rows) entries[id] = day;
    if (d.tag >= 0) tags[d.tag] = day;
  }
};

// Rows for one hidden word: row i holds letter i, and no two rows clash by the rules within a
// puzzle. The most constrained letter is placed first; candidates come best first.
class RowSearch {
 public:
  RowSearch(const std::vector<Entry>& entries, const std::vector<std::vector<int>>& candidates)
      : entries_(entries), candidates_(candidates), chosen_(candidates.size(), -1) {
    for (size_t i = 0; i < candidates.size(); ++i) order_.push_back(static_cast<int>(i));
    std::stable_sort(order_.begin(), order_.end(),
                     [&](int a, int b) { return candidates_[a].size() < candidates_[b].size(); });
  }
  bool Run() { return Place(0); }
  const std::vector<int>& Rows() const { return chosen_; }

 private:
  bool Clashes(int id) const {
    const Entry& e = entries_[id];
    int sameOpening = 0;
    for (int other : chosen_) {
      if (other < 0) continue;
      const Entry& o = entries_[other];
      if (other == id || o.clue == e.clue) return true;
      // Stricter than the checker, which lets a reviewed clue name a sibling.
      if (PackChecker::Names(e.words, o.bank->answer) || PackChecker::Names(o.words, e.bank->answer)) return true;
      sameOpening += o.opening == e.opening;
    }
    return sameOpening >= 3;
  }
  bool Place(size_t depth) {
    if (depth == order_.size()) return true;
    int letter = order_[depth];
    for (int id : candidates_[letter]) {
      if (++steps_ > kStepBudget) return false;
      if (Clashes(id)) continue;
      chosen_[letter] = id;
      if (Place(depth + 1)) return true;
      chosen_[letter] = -1;
    }
    return false;
  }

  const std::vector<Entry>& entries_;
  const std::vector<std::vector<int>>& candidates_;
  std::vector<int> chosen_, order_;
  int steps_ = 0;
};

}  // namespace

struct DailyChain::State {
  std::map<std::string, BankEntry> bank;  // our own copy: the entries point into it
  std::vector<Entry> entries;             // bank order
  std::vector<std::string> tags;          // sorted
  std::vector<std::vector<int>> tagEntries;
  History history{0, 0};  // after the last day built
  std::vector<Day> days;  // from kFirstDay on

  explicit State(const std::map<std::string, BankEntry>& b) : bank(b) {
    std::map<std::string, std::vector<int>> byTag;
    std::map<std::string, int> openings, clues;
    for (auto& [answer, e] : bank) {
      Entry x;
      x.bank = &e;
      for (char c : answer) x.letters |= 1u << (c - 'a');
      x.length = static_cast<int>(answer.size());
      x.hardness = 2 * SizeRank(e.size) + StyleTwice(e.style);
      x.words = PackChecker::ClueWords(e.clue);
      std::string normal;
      for (auto& w : x.words) normal += w + " ";
      x.clue = clues.emplace(normal, static_cast<int>(clues.size())).first->second;
      x.opening = openings.emplace(PackChecker::Template(e.clue), static_cast<int>(openings.size())).first->second;
      x.usable = x.length >= 3 && x.length <= 7 && (e.Reviewed() || PackChecker::SharedStem(answer, e.clue).empty());
      int id = static_cast<int>(entries.size());
      for (size_t t = 1; t < e.tags.size(); ++t) byTag[e.tags[t]].push_back(id);
      entries.push_back(std::move(x));
    }
    for (auto& [tag, ids] : byTag) {
      tags.push_back(tag);
      tagEntries.push_back(ids);
    }
    history = History(entries.size(), tags.size());
  }

  const Day& At(int64_t day) {
    while (static_cast<int64_t>(days.size()) <= day - DailyPuzzle::kFirstDay) {
      int64_t next = DailyPuzzle::kFirstDay + static_cast<int64_t>(days.size());
      days.push_back(Build(next, history));
      history.Use(days.back(), next);
    }
    return days[static_cast<size_t>(day - DailyPuzzle::kFirstDay)];
  }

  // n x the puzzle's difficulty, as PackChecker::Difficulty scores it.
  int Score(const Day& d) const {
    int n = static_cast<int>(d.rows.size()), s = n * (n - 3);
    for (int id : d.rows) s += entries[id].length + entries[id].hardness;
    return s;
  }

  // Answers seen within kFresh days count against a puzzle, its hidden word most.
  int Staleness(const Day& d, int64_t day, const History& past) const {
    int s = 12 * past.Staleness(d.hidden, day);
    for (int id : d.rows) s += past.Fresh(id, day) ? 0 : 2;
    return s;
  }

  Day Build(int64_t day, const History& past) const {
    const Target& target = kTargets[static_cast<size_t>(engine::Weekday(day))];
    Random random{static_cast<uint64_t>(day) * 0xD1B54A32D192ED03ull + 0x5EED};
    std::vector<int> order(tags.size());
    for (size_t t = 0; t < order.size(); ++t) order[t] = static_cast<int>(t);
    random.Shuffle(order);
    // The day's own size first, then the nearest; rested themes first, then any.
    for (int rows : {target.rows, target.rows - 1, target.rows + 1, target.rows - 2})
      for (bool rested : {true, false}) {
        if (rows < 4 || rows > 7) continue;
        std::optional<Day> best;
        int bestCost = 0, found = 0;
        Target aim{rows, target.hardness, target.length};
        for (int tag : order) {
          if (rested && !past.Rested(tag, day)) continue;
          auto d = Try(tag, aim, day, past, random);
          if (!d) continue;
          int cost = std::abs(Score(*d) - aim.Score()) + Staleness(*d, day, past);
          if (!best || cost < bestCost) best = d, bestCost = cost;
          if (++found == kChoices) break;
        }
        if (best) return *best;
      }
    return {};
  }

  std::optional<Day> Try(int tag, const Target& target, int64_t day, const History& past, Random& random) const {
    // Answers nearest the day's targets first; a little noise so that equal ones take turns.
    std::vector<std::pair<int, int>> ranked, hidden;
    for (int id : tagEntries[static_cast<size_t>(tag)]) {
      if (!past.Free(id, day)) continue;
      const Entry& e = entries[id];
      if (e.length == target.rows) hidden.push_back({past.Staleness(id, day), id});
      int stale = past.Fresh(id, day) ? 0 : 1;
      if (!e.usable) continue;
      int cost = 4 * std::abs(e.hardness - target.hardness) + 2 * std::abs(e.length - target.length) + 6 * stale +
                 random.Below(4);
      ranked.push_back({cost, id});
    }
    if (hidden.empty() || static_cast<int>(ranked.size()) < target.rows) return std::nullopt;
    std::sort(ranked.begin(), ranked.end());
    random.Shuffle(hidden);
    std::stable_sort(hidden.begin(), hidden.end(), [](auto& a, auto& b) { return a.first < b.first; });
    if (hidden.size() > static_cast<size_t>(kHiddenTries)) hidden.resize(kHiddenTries);
    for (auto& [stale, h] : hidden) {
      const std::string& word = entries[h].bank->answer;
      std::vector<std::vector<int>> candidates(word.size());
      bool possible = true;
      for (size_t i = 0; i < word.size() && possible; ++i) {
        for (auto& [cost, id] : ranked)
          if (id != h && (entries[id].letters >> (word[i] - 'a') & 1u) && Fair(entries[id], word[i]) &&
              Apart(entries[id], word))
            candidates[i].push_back(id);
        possible = !candidates[i].empty();
      }
      if (!possible) continue;
      RowSearch search(entries, candidates);
      if (search.Run()) return Day{tag, h, search.Rows()};
    }
    return std::nullopt;
  }

  PuzzleSource SourceOf(const Day& d) const {
    PuzzleSource s;
    s.number = 1;
    if (d.hidden < 0) return s;
    s.hidden = entries[d.hidden].bank->answer;
    s.theme = tags[static_cast<size_t>(d.tag)];
    for (int id : d.rows) s.rows.push_back(entries[id].bank->answer);
    return s;
  }
};

DailyChain::DailyChain(const std::map<std::string, BankEntry>& bank) : state_(std::make_unique<State>(bank)) {}
DailyChain::~DailyChain() = default;

const std::map<std::string, BankEntry>& DailyChain::bank() const { return state_->bank; }

PuzzleSource DailyChain::Source(int64_t day) {
  if (day < DailyPuzzle::kFirstDay)
    return state_->SourceOf(state_->Build(day, History(state_->entries.size(), state_->tags.size())));
  return state_->SourceOf(state_->At(day));
}
