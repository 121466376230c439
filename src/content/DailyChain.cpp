#include "content/DailyChain.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <span>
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
constexpr std::array<Target, 7> kTargets = {{{4, 0, 4}, {4, 2, 5}, {5, 2, 5}, {5, 3, 5}, {6, 4, 5}, {6, 5, 6}, {7, 6, 6}}};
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
  std::string answer;
  uint32_t letters = 0;   // bit c - 'a' for each letter it holds
  uint32_t initials = 0;  // likewise for the first letters of its clue's words
  int length = 0, hardness = 0;
  uint32_t unfair = 0;        // letters at which a lookalike fits the row as well (synonym rule)
  int opening = 0, clue = 0;  // ids of the clue's template and of its words
  bool usable = false;        // keeps the rules that look at the entry alone
  std::vector<std::string> words;
};

// The entries of one theme tag, with what the rules between two of them say, worked out once.
struct Theme {
  std::string name;
  std::vector<int> members;  // entry ids, bank order
  // clash[i * k + j]: members i and j may not be rows of one puzzle. gives[h * k + i]: member i as
  // a row gives member h away as the hidden word.
  std::vector<uint8_t> clash, gives;
  std::vector<uint32_t> fair;  // per member, letters it may stand for: held, and no lookalike fits there
  size_t k() const { return members.size(); }
};

constexpr int kMaxRows = 7;  // the longest bank answer, so the longest hidden word

struct Day {
  int tag = -1, hidden = -1, count = 0;
  std::array<int, kMaxRows> rows{};  // entry ids, the first `count`
  std::span<const int> Rows() const { return {rows.data(), static_cast<size_t>(count)}; }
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
    for (int id : d.Rows()) entries[id] = day;
    if (d.tag >= 0) tags[d.tag] = day;
  }
};

// Rows for one hidden word: row i holds letter i, and no two rows clash by the rules within a
// puzzle. The most constrained letter is placed first; candidates come best first.
class RowSearch {
 public:
  RowSearch(const std::vector<Entry>& entries, const Theme& theme, const std::vector<std::vector<int>>& candidates,
            int rows)
      : entries_(entries), theme_(theme), candidates_(candidates), rows_(rows) {
    chosen_.fill(-1);
    for (int i = 0; i < rows; ++i) order_[i] = i;
    std::sort(order_.begin(), order_.begin() + rows, [&](int a, int b) {
      return candidates_[a].size() != candidates_[b].size() ? candidates_[a].size() < candidates_[b].size() : a < b;
    });
  }
  bool Run() { return Place(0); }
  int Row(int letter) const { return chosen_[letter]; }  // a member index

 private:
  bool Clashes(int i) const {
    int sameOpening = 0, opening = entries_[theme_.members[i]].opening;
    const uint8_t* clash = &theme_.clash[static_cast<size_t>(i) * theme_.k()];
    for (int l = 0; l < rows_; ++l) {
      int j = chosen_[l];
      if (j < 0) continue;
      if (clash[j]) return true;
      sameOpening += entries_[theme_.members[j]].opening == opening;
    }
    return sameOpening >= 3;
  }
  bool Place(int depth) {
    if (depth == rows_) return true;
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
  const Theme& theme_;
  const std::vector<std::vector<int>>& candidates_;  // member indexes per letter
  int rows_;
  std::array<int, kMaxRows> chosen_{}, order_{};
  int steps_ = 0;
};

}  // namespace

struct DailyChain::State {
  std::vector<Entry> entries;             // bank order
  std::vector<Theme> themes;              // by name
  History history{0, 0};  // after the last day built
  std::vector<Day> days;  // from kFirstDay on

  explicit State(const std::map<std::string, BankEntry>& bank) {
    std::map<std::string, std::vector<int>> byTag;
    std::map<std::string, int> openings, clues;
    for (auto& [answer, e] : bank) {
      Entry x;
      x.answer = answer;
      for (char c : answer) x.letters |= 1u << (c - 'a');
      x.length = static_cast<int>(answer.size());
      x.hardness = 2 * SizeRank(e.size) + StyleTwice(e.style);
      x.words = PackChecker::ClueWords(e.clue);
      for (auto& w : x.words) x.initials |= 1u << (w[0] - 'a');
      std::string normal;
      for (auto& w : x.words) normal += w + " ";
      x.clue = clues.emplace(normal, static_cast<int>(clues.size())).first->second;
      x.opening = openings.emplace(PackChecker::Template(e.clue), static_cast<int>(openings.size())).first->second;
      std::string lower = e.clue;
      for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      // The pack's rules on a row alone: 3 to 7 letters, a clue of at most 60 characters without
      // the answer in it, and no shared root unless an editor has passed it.
      x.usable = x.length >= 3 && x.length <= kMaxRows && e.clue.size() <= 60 && lower.find(answer) == std::string::npos &&
                 (e.Reviewed() || PackChecker::SharedStem(answer, e.clue).empty());
      if (!e.Reviewed())
        for (char c : answer)
          for (auto& w : e.lookalikes)
            if (PackChecker::Fits(w, answer, c)) x.unfair |= 1u << (c - 'a');
      int id = static_cast<int>(entries.size());
      for (size_t t = 1; t < e.tags.size(); ++t) byTag[e.tags[t]].push_back(id);
      entries.push_back(std::move(x));
    }
    for (auto& [tag, ids] : byTag) themes.push_back(MakeTheme(tag, ids));
    history = History(entries.size(), themes.size());
  }

  Theme MakeTheme(const std::string& name, const std::vector<int>& ids) const {
    Theme t{name, ids, {}, {}, {}};
    size_t k = ids.size();
    for (int id : ids) t.fair.push_back(entries[id].letters & ~entries[id].unfair);
    t.clash.assign(k * k, 0);
    t.gives.assign(k * k, 0);
    for (size_t i = 0; i < k; ++i)
      for (size_t j = 0; j < k; ++j) {
        const Entry &a = entries[ids[i]], &b = entries[ids[j]];
        const std::string &x = a.answer, &y = b.answer;
        // The masks only spare the rules' work where they cannot hold.
        bool names = (a.initials >> (y[0] - 'a') & 1u) && PackChecker::Names(a.words, y);
        bool holds = (a.letters & b.letters) == b.letters && x.find(y) != std::string::npos;
        bool held = (a.letters & b.letters) == a.letters && y.find(x) != std::string::npos;
        // Stricter than the checker, which lets a reviewed clue name a sibling.
        if (i == j || names || a.clue == b.clue) t.clash[i * k + j] = t.clash[j * k + i] = 1;
        // The row's clue names the hidden word, or one word holds the other.
        t.gives[j * k + i] = i == j || names || holds || held;
      }
    return t;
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
    int n = d.count, s = n * (n - 3);
    for (int id : d.Rows()) s += entries[id].length + entries[id].hardness;
    return s;
  }

  // Answers seen within kFresh days count against a puzzle, its hidden word most.
  int Staleness(const Day& d, int64_t day, const History& past) const {
    int s = 12 * past.Staleness(d.hidden, day);
    for (int id : d.Rows()) s += past.Fresh(id, day) ? 0 : 2;
    return s;
  }

  Day Build(int64_t day, const History& past) const {
    const Target& target = kTargets[static_cast<size_t>(engine::Weekday(day))];
    Random random{static_cast<uint64_t>(day) * 0xD1B54A32D192ED03ull + 0x5EED};
    std::vector<int>& order = order_;
    order.resize(themes.size());
    for (size_t t = 0; t < order.size(); ++t) order[t] = static_cast<int>(t);
    random.Shuffle(order);
    // The day's own size first, then the nearest; rested themes first, then any.
    for (int rows : {target.rows, target.rows - 1, target.rows + 1, target.rows - 2})
      for (bool rested : {true, false}) {
        if (rows < 4 || rows > kMaxRows) continue;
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

  // Work space of Build and Try, kept between calls so that a walk of many days does not allocate.
  mutable std::vector<int> order_, ranked_, costs_, counts_, tries_;
  mutable std::vector<std::pair<int, int>> hidden_;
  mutable std::vector<std::vector<int>> candidates_;

  std::optional<Day> Try(int tag, const Target& target, int64_t day, const History& past, Random& random) const {
    const Theme& theme = themes[static_cast<size_t>(tag)];
    auto& hidden = hidden_;
    hidden.clear();
    for (size_t i = 0; i < theme.k(); ++i) {
      int id = theme.members[i];
      if (entries[id].length == target.rows && past.Free(id, day))
        hidden.push_back({past.Staleness(id, day), static_cast<int>(i)});
    }
    if (hidden.empty()) return std::nullopt;
    // Members nearest the day's targets first, in bank order among equals; a little noise so that
    // equal ones take turns. Costs are small, so they are sorted by counting.
    constexpr int kCosts = 64;  // above the dearest: 4 x 10 + 2 x 3 + 6 + 3
    auto& costs = costs_;
    costs.assign(theme.k(), -1);
    auto& counts = counts_;
    counts.assign(kCosts + 1, 0);
    int usable = 0, highest = 0;
    for (size_t i = 0; i < theme.k(); ++i) {
      int id = theme.members[i];
      const Entry& e = entries[id];
      if (!e.usable || !past.Free(id, day)) continue;
      int stale = past.Fresh(id, day) ? 0 : 1;
      costs[i] = 4 * std::abs(e.hardness - target.hardness) + 2 * std::abs(e.length - target.length) + 6 * stale +
                 random.Below(4);
      ++counts[static_cast<size_t>(costs[i]) + 1];
      highest = std::max(highest, costs[i]);
      ++usable;
    }
    if (usable <= target.rows) return std::nullopt;
    for (int c = 1; c <= highest; ++c) counts[c] += counts[c - 1];
    auto& ranked = ranked_;
    ranked.resize(static_cast<size_t>(usable));
    for (size_t i = 0; i < theme.k(); ++i)
      if (costs[i] >= 0) ranked[static_cast<size_t>(counts[static_cast<size_t>(costs[i])]++)] = static_cast<int>(i);
    // Fresh hidden words first, in random order among equals.
    random.Shuffle(hidden);
    auto& tries = tries_;
    tries.clear();
    for (int staleness = 0; staleness <= 2; ++staleness)
      for (auto& [s, h] : hidden)
        if (s == staleness && tries.size() < static_cast<size_t>(kHiddenTries)) tries.push_back(h);
    auto& candidates = candidates_;
    candidates.resize(static_cast<size_t>(target.rows));
    for (int h : tries) {
      const std::string& word = entries[theme.members[h]].answer;
      const uint8_t* gives = &theme.gives[static_cast<size_t>(h) * theme.k()];
      bool possible = true;
      for (size_t l = 0; l < word.size() && possible; ++l) {
        uint32_t bit = 1u << (word[l] - 'a');
        candidates[l].clear();
        for (int i : ranked)
          if ((theme.fair[i] & bit) && !gives[i]) candidates[l].push_back(i);
        possible = !candidates[l].empty();
      }
      if (!possible) continue;
      RowSearch search(entries, theme, candidates, target.rows);
      if (!search.Run()) continue;
      Day d{tag, theme.members[h], target.rows, {}};
      for (int l = 0; l < target.rows; ++l) d.rows[l] = theme.members[search.Row(l)];
      return d;
    }
    return std::nullopt;
  }

  PuzzleSource SourceOf(const Day& d) const {
    PuzzleSource s;
    s.number = 1;
    if (d.hidden < 0) return s;
    s.hidden = entries[d.hidden].answer;
    s.theme = themes[static_cast<size_t>(d.tag)].name;
    for (int id : d.Rows()) s.rows.push_back(entries[id].answer);
    return s;
  }
};

DailyChain::DailyChain(const std::map<std::string, BankEntry>& bank) : state_(std::make_unique<State>(bank)) {}
DailyChain::~DailyChain() = default;

PuzzleSource DailyChain::Source(int64_t day) {
  if (day < DailyPuzzle::kFirstDay || day > DailyPuzzle::kLastDay)
    return state_->SourceOf(state_->Build(day, History(state_->entries.size(), state_->themes.size())));
  return state_->SourceOf(state_->At(day));
}
