#include "content/DailyChain.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <set>
#include <span>
#include <unordered_map>
#include <vector>

#include "content/LevelPack.h"
#include "content/PackChecker.h"
#include "engine/Calendar.h"

namespace {

// What a weekday aims at (DailyPuzzle.h): rows, a row's rarity points (PackChecker::
// RarityPoints of the day's Zipf), a clue style (0 def .. 3 misdirect) and a length.
struct Target {
  int rows, rarity, style, length;
  int StylePoints() const { return PackChecker::StylePoints(ContentSources::kStyles[style]); }
  int RowPoints() const { return rarity + StylePoints() + 25 * (length - 3); }
  // PackChecker::Difficulty x 100 of a puzzle whose rows all hit the targets.
  int Score() const { return RowPoints() + 50 * rows; }
};
constexpr int Rarity(int zipf) { return 3 * (550 - zipf); }
constexpr std::array<Target, 7> kTargets = {{{4, Rarity(480), 0, 4},
                                             {4, Rarity(450), 1, 5},
                                             {5, Rarity(430), 1, 5},
                                             {5, Rarity(410), 2, 5},
                                             {6, Rarity(390), 2, 6},
                                             {6, Rarity(370), 3, 6},
                                             {7, Rarity(350), 3, 6}}};
// Bounds the work of one day: search steps per hidden word, hidden words per theme, themed
// puzzles found before the one nearest the day's difficulty is taken.
constexpr int kStepBudget = 300;
constexpr int kHiddenTries = 4;
constexpr int kChoices = 5;
// A theme rests this many days before it comes back (a seasonal one, whose season is short, fewer)
// while others can be had; answers used within kFresh days, and hidden words that were hidden
// words within kHiddenRest days, are taken after the others, so that a small theme does not bring
// back the same puzzle.
constexpr int kThemeRest = 30, kSeasonalRest = 10;
constexpr int kFresh = 180;
constexpr int kHiddenRest = 365;
// What a puzzle costs against the day's aim, in difficulty hundredths: a stale hidden word or row,
// a score not above the day before's within the week; a theme in its season is worth more.
constexpr int kStaleHidden = 60, kStaleRow = 10, kInSeason = 80, kFlatWeek = 100000;
// A row that would carry the clue it had last time ranks as this much further from the day's aim.
constexpr int kSameClue = 12;
// A holiday's theme is not drawn in the days just before it.
constexpr int kHolidayKeep = 14;
constexpr int64_t kNever = INT64_MIN / 2;
constexpr int kMaxRows = 7;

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

int StyleIndex(const std::string& s) {
  for (int i = 0; i < 4; ++i)
    if (s == ContentSources::kStyles[i]) return i;
  return 0;
}

// An answer of the bank, whatever its themes.
struct Entry {
  std::string answer;
  uint32_t letters = 0;  // bit c - 'a' for each letter it holds
  uint32_t unfair = 0;   // letters at which a lookalike fits the row as well (synonym rule)
  int length = 0, zipf = 0;
};

struct Clue {
  int style = 0, opening = 0, id = 0;  // ids of its template and of its words
  int points = 0;                      // PackChecker::RowPoints of its answer with it
  const std::string* text = nullptr;
};

// The members of one theme, with what the rules between two of them say, worked out once.
struct Theme {
  const DailyTheme* source = nullptr;
  bool holiday = false;  // named for a holiday (DailyBank::Holiday)
  std::vector<int> members;  // entry ids, file order
  std::vector<std::vector<Clue>> clues;  // per member, its usable clues
  // clash[i * k + j]: members i and j may not be rows of one puzzle. gives[h * k + i]: member i as
  // a row gives member h away as the hidden word.
  std::vector<uint8_t> clash, gives;
  std::vector<uint32_t> fair;  // per member, letters it may stand for: held, and no lookalike fits there
  // Per day's style (def .. misdirect), the clue each member carries: the nearest in style, the
  // harder of two as near.
  std::array<std::vector<int>, 4> clueFor;
  size_t k() const { return members.size(); }
};

struct Built {
  int tag = -1, hidden = -1, count = 0, score = 0;  // hidden: a member index
  std::array<int, kMaxRows> rows{}, clues{};        // member indexes and their clue indexes
  std::span<const int> Rows() const { return {rows.data(), static_cast<size_t>(count)}; }
};

// The last day each entry, each hidden word and each theme was used on, and every puzzle made.
struct History {
  std::vector<int64_t> entries, hidden, tags;
  std::vector<int> clues;  // per entry, the id of the clue it last carried as a row, or -1
  std::set<uint64_t> puzzles;  // Key of each: its hidden word and its rows, in any order
  int64_t lastDay = kNever;
  int lastScore = 0;
  History(size_t entryCount, size_t tagCount)
      : entries(entryCount, kNever), hidden(entryCount, kNever), tags(tagCount, kNever), clues(entryCount, -1) {}
  bool Free(int id, int64_t day) const { return entries[id] < day - DailyPuzzle::kNoRepeatDays; }
  bool Rested(int tag, int64_t day, bool seasonal) const {
    return tags[tag] < day - (seasonal ? kSeasonalRest : kThemeRest);
  }
  bool Fresh(int id, int64_t day) const { return entries[id] < day - kFresh; }
  // 0 for a hidden word not seen lately, 1 for one used lately, 2 for one that was hidden lately.
  int Staleness(int id, int64_t day) const { return hidden[id] >= day - kHiddenRest ? 2 : Fresh(id, day) ? 0 : 1; }
  // The score the day must beat: the day before's, within a week.
  std::optional<int> Floor(int64_t day) const {
    if (engine::Weekday(day) == 0 || lastDay != day - 1) return std::nullopt;
    return lastScore;
  }
};

// Rows for one hidden word: row i holds letter i, and no two rows clash by the rules within a
// puzzle. The most constrained letter is placed first; candidates come best first.
class RowSearch {
 public:
  RowSearch(const Theme& theme, const std::vector<std::vector<int>>& candidates, const std::vector<int>& clueOf,
            int rows)
      : theme_(theme), candidates_(candidates), clueOf_(clueOf), rows_(rows) {
    chosen_.fill(-1);
    for (int i = 0; i < rows; ++i) order_[i] = i;
    std::sort(order_.begin(), order_.begin() + rows, [&](int a, int b) {
      return candidates_[a].size() != candidates_[b].size() ? candidates_[a].size() < candidates_[b].size() : a < b;
    });
  }
  bool Run() { return Place(0); }
  int Row(int letter) const { return chosen_[letter]; }  // a member index

 private:
  const Clue& ClueOf(int member) const { return theme_.clues[member][clueOf_[member]]; }
  bool Clashes(int i) const {
    int sameOpening = 0;
    const Clue& mine = ClueOf(i);
    const uint8_t* clash = &theme_.clash[static_cast<size_t>(i) * theme_.k()];
    for (int l = 0; l < rows_; ++l) {
      int j = chosen_[l];
      if (j < 0) continue;
      if (clash[j] || j == i || ClueOf(j).id == mine.id) return true;
      sameOpening += ClueOf(j).opening == mine.opening;
    }
    return sameOpening >= 2;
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

  const Theme& theme_;
  const std::vector<std::vector<int>>& candidates_;  // member indexes per letter
  const std::vector<int>& clueOf_;                   // per member, the clue it carries today
  int rows_;
  std::array<int, kMaxRows> chosen_{}, order_{};
  int steps_ = 0;
};

// Days from `day` to the next holiday of the theme tagged `tag` (0 on it), or -1 for a theme of
// no holiday.
int DaysToHoliday(const std::string& tag, int64_t day, const engine::CivilDate& today) {
  for (int year : {today.year, today.year + 1}) {
    int md = DailyBank::Holiday(tag, year);
    if (!md) return -1;
    int64_t next = engine::DayNumber({year, md / 100, md % 100});
    if (next >= day) return static_cast<int>(next - day);
  }
  return -1;
}

}  // namespace

struct DailyChain::State {
  // Numbers given to texts in the order they are first seen.
  using Ids = std::unordered_map<std::string, int>;
  const DailyBank bank;
  std::vector<Entry> entries;  // by answer
  std::vector<Theme> themes;   // bank order (by tag)
  History history{0, 0};       // after the last day built
  std::vector<Built> days;       // from kFirstDay on

  explicit State(const DailyBank& b) : bank(b) {
    Ids ids, openings, clueIds;
    for (auto& t : bank.themes)
      for (auto& a : t.answers)
        if (ids.emplace(a.answer, 0).second) {
          Entry e;
          e.answer = a.answer;
          for (char c : a.answer) e.letters |= 1u << (c - 'a');
          e.length = static_cast<int>(a.answer.size());
          e.zipf = a.zipf;
          for (char c : a.answer)
            for (auto& w : a.lookalikes)
              if (PackChecker::Fits(w, a.answer, c)) e.unfair |= 1u << (c - 'a');
          entries.push_back(std::move(e));
        }
    std::sort(entries.begin(), entries.end(), [](const Entry& x, const Entry& y) { return x.answer < y.answer; });
    for (size_t i = 0; i < entries.size(); ++i) ids[entries[i].answer] = static_cast<int>(i);
    for (auto& t : bank.themes) themes.push_back(MakeTheme(t, ids, openings, clueIds));
    history = History(entries.size(), themes.size());
  }

  Theme MakeTheme(const DailyTheme& source, const Ids& ids, Ids& openings,
                  Ids& clueIds) const {
    Theme t;
    t.source = &source;
    t.holiday = DailyBank::Holiday(source.tag, 2026) != 0;
    std::vector<std::vector<std::vector<std::string>>> words;  // per member, per clue
    std::vector<const std::vector<std::string>*> lookalikes;   // per member
    for (auto& a : source.answers) {
      // The pack's rules on a row alone: 3 to 7 letters, a clue of at most 60 characters without
      // the answer, even inside a word, or a root of it.
      std::vector<Clue> usable;
      std::vector<std::vector<std::string>> w;
      for (auto& c : a.clues) {
        std::string lower = c.text;
        for (char& x : lower) x = static_cast<char>(std::tolower(static_cast<unsigned char>(x)));
        if (LevelPack::ClueLength(c.text) > LevelPack::kLongestClue || lower.find(a.answer) != std::string::npos) continue;
        auto clueWords = PackChecker::ClueWords(c.text);
        if (!PackChecker::SharedStem(a.answer, clueWords).empty() || PackChecker::Names(clueWords, a.answer)) continue;
        std::string normal;
        for (auto& x : clueWords) normal += x + " ";
        Clue k;
        k.style = StyleIndex(c.style);
        k.points = PackChecker::RowPoints(a.answer, a.zipf, c.style);
        k.text = &c.text;
        k.id = clueIds.emplace(normal, static_cast<int>(clueIds.size())).first->second;
        k.opening = openings.emplace(PackChecker::Template(clueWords), static_cast<int>(openings.size())).first->second;
        usable.push_back(k);
        w.push_back(std::move(clueWords));
      }
      if (a.answer.size() < 3 || a.answer.size() > kMaxRows || usable.empty()) continue;
      t.members.push_back(ids.at(a.answer));
      t.clues.push_back(std::move(usable));
      lookalikes.push_back(&a.lookalikes);
      words.push_back(std::move(w));
    }
    size_t k = t.k();
    // Per member, the words of its clues by their first and by their last letter.
    using Buckets = std::array<std::vector<const std::string*>, 26>;
    std::vector<Buckets> byFirst(k), byLast(k);
    for (size_t i = 0; i < k; ++i)
      for (auto& clue : words[i])
        for (auto& w : clue) {
          byFirst[i][static_cast<size_t>(w.front() - 'a')].push_back(&w);
          byLast[i][static_cast<size_t>(w.back() - 'a')].push_back(&w);
        }
    for (int id : t.members) t.fair.push_back(entries[id].letters & ~entries[id].unfair);
    for (int style = 0; style < 4; ++style)
      for (size_t i = 0; i < k; ++i) {
        int best = 0;
        for (size_t c = 1; c < t.clues[i].size(); ++c) {
          int mine = t.clues[i][c].style, theirs = t.clues[i][static_cast<size_t>(best)].style;
          if (std::abs(mine - style) < std::abs(theirs - style) || (std::abs(mine - style) == std::abs(theirs - style) && mine > theirs))
            best = static_cast<int>(c);
        }
        t.clueFor[static_cast<size_t>(style)].push_back(best);
      }
    t.clash.assign(k * k, 0);
    t.gives.assign(k * k, 0);
    for (size_t i = 0; i < k; ++i)
      for (size_t j = 0; j < k; ++j) {
        const std::string &x = entries[t.members[i]].answer, &y = entries[t.members[j]].answer;
        // Any clue of i that names j or gives it away as the hidden word: whichever clue the day
        // picks. Only its words that begin or end as j does can.
        auto tells = [&](const std::string* w) { return PackChecker::NamesWord(*w, y) || PackChecker::GivesAwayWord(y, *w); };
        const auto& first = byFirst[i][static_cast<size_t>(y.front() - 'a')];
        const auto& last = byLast[i][static_cast<size_t>(y.back() - 'a')];
        bool names = std::any_of(first.begin(), first.end(), tells) || std::any_of(last.begin(), last.end(), tells);
        bool roots = i != j && PackChecker::ShareStem(x, y);
        // Rows of one length that mean the same fit each other's clues.
        auto& alike = lookalikes[i];
        bool same = std::find(alike->begin(), alike->end(), y) != alike->end();
        if (i == j || names || roots || same) t.clash[i * k + j] = t.clash[j * k + i] = 1;
        t.gives[j * k + i] = i == j || names || roots;
      }
    return t;
  }

  const Built& At(int64_t day) {
    while (static_cast<int64_t>(days.size()) <= day - DailyPuzzle::kFirstDay) {
      int64_t next = DailyPuzzle::kFirstDay + static_cast<int64_t>(days.size());
      days.push_back(Build(next, history));
      Use(days.back(), next, history);
    }
    return days[static_cast<size_t>(day - DailyPuzzle::kFirstDay)];
  }

  void Use(const Built& d, int64_t day, History& past) const {
    if (d.hidden < 0) return;
    const Theme& theme = themes[static_cast<size_t>(d.tag)];
    int hidden = theme.members[static_cast<size_t>(d.hidden)];
    past.entries[hidden] = past.hidden[hidden] = day;
    for (int l = 0; l < d.count; ++l) {
      int entry = theme.members[static_cast<size_t>(d.rows[l])];
      past.entries[entry] = day;
      past.clues[entry] = theme.clues[static_cast<size_t>(d.rows[l])][static_cast<size_t>(d.clues[l])].id;
    }
    past.tags[d.tag] = day;
    past.puzzles.insert(Key(d));
    past.lastDay = day;
    past.lastScore = d.score;
  }

  // The puzzle's hidden entry and its rows' entries, as one number: rows in any order give the
  // same (a sum and a product of their mixes), so a puzzle with its rows shuffled is the same.
  uint64_t Key(const Built& d) const {
    const Theme& theme = themes[static_cast<size_t>(d.tag)];
    auto mix = [](uint64_t x) {
      x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
      x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
      return x ^ (x >> 31);
    };
    uint64_t sum = 0, product = 1;
    for (int m : d.Rows()) {
      uint64_t x = mix(static_cast<uint64_t>(theme.members[static_cast<size_t>(m)]) + 1);
      sum += x;
      product *= x | 1;
    }
    return mix(sum ^ mix(product) ^ (static_cast<uint64_t>(theme.members[static_cast<size_t>(d.hidden)]) << 40));
  }

  int RowPoints(const Theme& theme, int member, int clue) const {
    return theme.clues[static_cast<size_t>(member)][static_cast<size_t>(clue)].points;
  }

  // PackChecker::Difficulty x 100, rounded down.
  int Score(const Built& d) const {
    const Theme& theme = themes[static_cast<size_t>(d.tag)];
    int points = 0;
    for (int l = 0; l < d.count; ++l) points += RowPoints(theme, d.rows[l], d.clues[l]);
    return (points + 50 * d.count * d.count) / d.count;
  }

  int Staleness(const Built& d, int64_t day, const History& past) const {
    const Theme& theme = themes[static_cast<size_t>(d.tag)];
    int s = kStaleHidden * past.Staleness(theme.members[static_cast<size_t>(d.hidden)], day);
    for (int m : d.Rows()) s += past.Fresh(theme.members[static_cast<size_t>(m)], day) ? 0 : kStaleRow;
    return s;
  }

  Built Build(int64_t day, const History& past) const {
    const Target& target = kTargets[static_cast<size_t>(engine::Weekday(day))];
    engine::CivilDate date = engine::DateOfDay(day);
    int monthDay = date.month * 100 + date.day;
    Random random{static_cast<uint64_t>(day) * 0xD1B54A32D192ED03ull + 0x5EED};
    std::optional<int> floor = past.Floor(day);
    // A holiday is its theme's day, where it makes a puzzle above the day before; in the days
    // before it the theme keeps its answers for it.
    std::vector<int> order;
    for (size_t t = 0; t < themes.size(); ++t) {
      const DailyTheme& theme = *themes[t].source;
      int until = themes[t].holiday ? DaysToHoliday(theme.tag, day, date) : -1;
      if (until == 0 && theme.InSeason(monthDay)) {
        std::vector<int> holiday = {static_cast<int>(t)};
        if (auto d = Search(holiday, target, day, past, random, floor); d.cost < kFlatWeek / 2) return d.built;
      }
      if (theme.InSeason(monthDay) && !(until > 0 && until <= kHolidayKeep)) order.push_back(static_cast<int>(t));
    }
    random.Shuffle(order);
    // Themes in their season first.
    std::stable_partition(order.begin(), order.end(), [&](int t) { return themes[static_cast<size_t>(t)].source->Seasonal(); });
    return Search(order, target, day, past, random, floor).built;
  }

  struct Found {
    Built built;
    int cost = kFlatWeek;
  };

  // The day's own size first, then the nearest; rested themes first, then any; the first of
  // these to give a puzzle above the day before, else the nearest of all.
  Found Search(const std::vector<int>& order, const Target& target, int64_t day, const History& past, Random& random,
               std::optional<int> floor) const {
    std::optional<Built> best;
    int bestCost = 0;
    for (int rows : {target.rows, target.rows + 1, target.rows - 1, target.rows - 2})
      for (bool rested : {true, false}) {
        if (rows < 4 || rows > kMaxRows) continue;
        int found = 0;
        Target aim = target;
        aim.rows = rows;
        for (int tag : order) {
          if (rested && !past.Rested(tag, day, themes[static_cast<size_t>(tag)].source->Seasonal())) continue;
          auto d = Try(tag, aim, day, past, random);
          if (!d) continue;
          d->score = Score(*d);
          bool ramps = !floor || d->score > *floor;
          int cost = std::abs(d->score - target.Score()) + Staleness(*d, day, past) +
                     (themes[static_cast<size_t>(tag)].source->Seasonal() ? -kInSeason : 0) + (ramps ? 0 : kFlatWeek);
          if (!best || cost < bestCost) best = d, bestCost = cost;
          if (ramps && ++found == kChoices) break;
        }
        if (best && bestCost < kFlatWeek / 2) return {*best, bestCost};
      }
    if (!best) return {};
    return {*best, bestCost};
  }

  // Work space of Try, kept between calls so that a walk of many days does not allocate.
  mutable std::vector<std::pair<int, int>> hidden_, ranked_;
  mutable std::vector<int> clueOf_;
  mutable std::vector<uint32_t> letters_;
  mutable std::vector<std::vector<int>> candidates_;

  std::optional<Built> Try(int tag, const Target& target, int64_t day, const History& past, Random& random) const {
    const Theme& theme = themes[static_cast<size_t>(tag)];
    size_t k = theme.k();
    // Each member carries the clue of the day's style; one that comes back carries another clue
    // of a style as near or one step off, where it has one, rather than the one it had last time
    // (on Monday only a plain definition), and is taken after the others when it has none.
    auto& clueOf = clueOf_;
    clueOf = theme.clueFor[static_cast<size_t>(target.style)];
    for (size_t i = 0; i < k; ++i) {
      const auto& clues = theme.clues[i];
      if (past.clues[theme.members[i]] != clues[static_cast<size_t>(clueOf[i])].id) continue;
      int best = -1;
      for (size_t c = 0; c < clues.size(); ++c) {
        int off = std::abs(clues[c].style - target.style);
        if (static_cast<int>(c) == clueOf[i] || off > 1 || (target.style == 0 && off)) continue;
        if (best < 0 || off < std::abs(clues[static_cast<size_t>(best)].style - target.style)) best = static_cast<int>(c);
      }
      if (best >= 0) clueOf[i] = best;
    }
    auto& hidden = hidden_;
    hidden.clear();
    for (size_t i = 0; i < k; ++i) {
      int id = theme.members[i];
      if (entries[id].length == target.rows && past.Free(id, day)) hidden.push_back({past.Staleness(id, day), static_cast<int>(i)});
    }
    if (hidden.empty()) return std::nullopt;
    // Members nearest the day's row points first, in file order among equals; a little noise so
    // that equal ones take turns.
    auto& ranked = ranked_;  // cost, member
    ranked.clear();
    for (size_t i = 0; i < k; ++i) {
      int id = theme.members[i];
      if (!past.Free(id, day)) continue;
      bool sameClue = past.clues[id] == theme.clues[i][static_cast<size_t>(clueOf[i])].id;
      int cost = std::abs(RowPoints(theme, static_cast<int>(i), clueOf[i]) - target.RowPoints()) / 20 +
                 2 * std::abs(entries[id].length - target.length) + (past.Fresh(id, day) ? 0 : 6) +
                 (sameClue ? kSameClue : 0) + random.Below(4);
      ranked.push_back({cost, static_cast<int>(i)});
    }
    if (static_cast<int>(ranked.size()) <= target.rows) return std::nullopt;
    std::stable_sort(ranked.begin(), ranked.end(), [](auto& a, auto& b) { return a.first < b.first; });
    // Fresh hidden words first, in random order among equals.
    random.Shuffle(hidden);
    std::stable_sort(hidden.begin(), hidden.end(), [](auto& a, auto& b) { return a.first < b.first; });
    if (hidden.size() > static_cast<size_t>(kHiddenTries)) hidden.resize(kHiddenTries);
    auto& candidates = candidates_;
    candidates.resize(static_cast<size_t>(target.rows));
    for (auto& [stale, h] : hidden) {
      const std::string& word = entries[theme.members[static_cast<size_t>(h)]].answer;
      const uint8_t* gives = &theme.gives[static_cast<size_t>(h) * k];
      // Per ranked member, the letters it may stand for beside this hidden word (none when it
      // gives the word away), side by side for the scans below.
      auto& letters = letters_;
      letters.clear();
      for (auto& [cost, i] : ranked) letters.push_back(gives[i] ? 0 : theme.fair[static_cast<size_t>(i)]);
      bool possible = true;
      for (size_t l = 0; l < word.size() && possible; ++l) {
        uint32_t bit = 1u << (word[l] - 'a');
        candidates[l].clear();
        for (size_t r = 0; r < ranked.size(); ++r)
          if (letters[r] & bit) candidates[l].push_back(ranked[r].second);
        possible = !candidates[l].empty();
      }
      if (!possible) continue;
      RowSearch search(theme, candidates, clueOf, target.rows);
      if (!search.Run()) continue;
      Built d;
      d.tag = tag;
      d.hidden = h;
      d.count = target.rows;
      for (int l = 0; l < target.rows; ++l) {
        d.rows[l] = search.Row(l);
        d.clues[l] = clueOf[static_cast<size_t>(d.rows[l])];
      }
      if (past.puzzles.count(Key(d))) continue;  // never the same puzzle twice
      return d;
    }
    return std::nullopt;
  }

  DailyDay Of(const Built& d) const {
    DailyDay out;
    out.source.number = 1;
    if (d.hidden < 0) return out;
    const Theme& theme = themes[static_cast<size_t>(d.tag)];
    out.source.hidden = entries[theme.members[static_cast<size_t>(d.hidden)]].answer;
    out.source.theme = theme.source->tag;
    for (int l = 0; l < d.count; ++l) {
      const Entry& e = entries[theme.members[static_cast<size_t>(d.rows[l])]];
      const Clue& c = theme.clues[static_cast<size_t>(d.rows[l])][static_cast<size_t>(d.clues[l])];
      out.source.rows.push_back(e.answer);
      BankEntry b;
      b.answer = e.answer;
      b.style = ContentSources::kStyles[c.style];
      b.tags = {"any", theme.source->tag};
      b.clue = *c.text;
      out.bank.emplace(e.answer, std::move(b));
    }
    int points = 0;
    for (int l = 0; l < d.count; ++l) points += RowPoints(theme, d.rows[l], d.clues[l]);
    out.difficulty = (points + 50.0 * d.count * d.count) / (100.0 * d.count);
    return out;
  }
};

DailyChain::DailyChain(const DailyBank& bank) : state_(std::make_unique<State>(bank)) {}
DailyChain::~DailyChain() = default;

DailyDay DailyChain::Day(int64_t day) {
  if (day < DailyPuzzle::kFirstDay || day > DailyPuzzle::kLastDay) {
    History none(state_->entries.size(), state_->themes.size());
    auto d = state_->Build(day, none);
    return state_->Of(d);
  }
  return state_->Of(state_->At(day));
}
