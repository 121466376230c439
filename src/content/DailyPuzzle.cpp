#include "content/DailyPuzzle.h"

#include <algorithm>
#include <array>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "content/PackBuilder.h"
#include "content/PackChecker.h"
#include "engine/Calendar.h"

namespace {

struct Target {
  int rows, hardness, length;
};
// Monday first; see the header.
constexpr std::array<Target, 7> kTargets = {{{4, 0, 4}, {4, 1, 4}, {5, 2, 5}, {5, 3, 5}, {6, 4, 5}, {6, 5, 6}, {7, 6, 6}}};
constexpr int kMaxRows = 8;
// Bounds the work of one day: search nodes per hidden word, hidden words per theme.
constexpr int kNodeBudget = 400;
constexpr int kHiddenTries = 6;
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
  int opening = 0, clue = 0;  // ids of the clue's template and its normal form
  bool usable = false;        // passes the rules that look at the entry alone
  std::vector<std::string> words;
};

struct Prepared {
  std::vector<Entry> entries;                // bank order
  std::vector<std::string> tags;             // sorted
  std::vector<std::vector<int>> tagEntries;  // per tag, entry ids in bank order
};

uint64_t Fingerprint(const std::map<std::string, BankEntry>& bank) {
  uint64_t h = 1469598103934665603ull;
  auto mix = [&](const std::string& s) {
    for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
    h = (h ^ 0xFF) * 1099511628211ull;
  };
  for (auto& [answer, e] : bank) {
    mix(answer);
    mix(std::to_string(e.size));
    mix(e.style);
    for (auto& t : e.tags) mix(t);
    mix(e.clue);
    mix(e.review);
  }
  return h;
}

Prepared Prepare(const std::map<std::string, BankEntry>& bank) {
  Prepared p;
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
    int id = static_cast<int>(p.entries.size());
    for (size_t t = 1; t < e.tags.size(); ++t) byTag[e.tags[t]].push_back(id);
    p.entries.push_back(std::move(x));
  }
  for (auto& [tag, ids] : byTag) {
    p.tags.push_back(tag);
    p.tagEntries.push_back(ids);
  }
  return p;
}

struct Day {
  int tag = -1, hidden = -1;
  std::vector<int> rows;
};

// Finds rows for one hidden word within one theme: row i holds letter i of the hidden word, and
// no two rows clash by the rules within a puzzle. Most constrained letter first.
class RowSearch {
 public:
  RowSearch(const Prepared& p, const std::vector<std::vector<int>>& candidates)
      : p_(p), candidates_(candidates), chosen_(candidates.size(), -1) {
    for (size_t i = 0; i < candidates.size(); ++i) order_.push_back(static_cast<int>(i));
    std::stable_sort(order_.begin(), order_.end(),
                     [&](int a, int b) { return candidates_[a].size() < candidates_[b].size(); });
  }
  bool Run() { return Place(0); }
  const std::vector<int>& Rows() const { return chosen_; }

 private:
  bool Clashes(int id) const {
    const Entry& e = p_.entries[id];
    int sameOpening = 0;
    for (int other : chosen_) {
      if (other < 0) continue;
      const Entry& o = p_.entries[other];
      if (other == id || o.clue == e.clue) return true;
      if (PackChecker::Names(e.words, o.bank->answer) || PackChecker::Names(o.words, e.bank->answer)) return true;
      sameOpening += o.opening == e.opening;
    }
    return sameOpening >= 3;
  }
  bool Place(size_t depth) {
    if (depth == order_.size()) return true;
    int letter = order_[depth];
    for (int id : candidates_[letter]) {
      if (++nodes_ > kNodeBudget) return false;
      if (Clashes(id)) continue;
      chosen_[letter] = id;
      if (Place(depth + 1)) return true;
      chosen_[letter] = -1;
    }
    return false;
  }

  const Prepared& p_;
  const std::vector<std::vector<int>>& candidates_;
  std::vector<int> chosen_, order_;
  int nodes_ = 0;
};

// The days from kFirstDay on, built one after the other for one bank.
class Chain {
 public:
  explicit Chain(const std::map<std::string, BankEntry>& bank)
      : bank_(bank), p_(Prepare(bank_)), lastUsed_(p_.entries.size(), kNever) {}

  const Day& At(int64_t day) {
    while (static_cast<int64_t>(days_.size()) <= day - DailyPuzzle::kFirstDay) {
      int64_t next = DailyPuzzle::kFirstDay + static_cast<int64_t>(days_.size());
      days_.push_back(Build(next));
      Use(days_.back(), next);
    }
    return days_[static_cast<size_t>(day - DailyPuzzle::kFirstDay)];
  }
  // A day with nothing before it.
  Day Alone(int64_t day) { return Build(day); }
  const Prepared& prepared() const { return p_; }

 private:
  bool Free(int id, int64_t day) const { return lastUsed_[id] < day - DailyPuzzle::kNoRepeatDays; }
  void Use(const Day& d, int64_t day) {
    if (d.hidden >= 0) lastUsed_[d.hidden] = day;
    for (int id : d.rows) lastUsed_[id] = day;
  }

  Day Build(int64_t day) {
    const Target& target = kTargets[static_cast<size_t>(engine::Weekday(day))];
    Random random{static_cast<uint64_t>(day) * 0xD1B54A32D192ED03ull + 0x5EED};
    std::vector<int> tags(p_.tags.size());
    for (size_t t = 0; t < tags.size(); ++t) tags[t] = static_cast<int>(t);
    random.Shuffle(tags);
    // The day's own length first, then the nearest others.
    for (int rows : {target.rows, target.rows - 1, target.rows + 1, target.rows - 2})
      if (rows >= 4 && rows <= 7)
        for (int tag : tags)
          if (auto d = Try(tag, rows, target, day, random); d) return *d;
    return {};
  }

  std::optional<Day> Try(int tag, int rows, const Target& target, int64_t day, Random& random) {
    const std::vector<int>& members = p_.tagEntries[static_cast<size_t>(tag)];
    std::vector<int> free, hidden;
    for (int id : members)
      if (Free(id, day)) {
        free.push_back(id);
        if (p_.entries[id].length == rows) hidden.push_back(id);
      }
    if (static_cast<int>(free.size()) <= rows || hidden.empty()) return std::nullopt;
    // Answers nearest the day's targets first; a little noise so that equal ones take turns.
    std::vector<std::pair<int, int>> ranked;
    for (int id : free) {
      const Entry& e = p_.entries[id];
      if (!e.usable) continue;
      int cost = 4 * std::abs(e.hardness - target.hardness) + 2 * std::abs(e.length - target.length) + random.Below(4);
      ranked.push_back({cost, id});
    }
    std::sort(ranked.begin(), ranked.end());
    random.Shuffle(hidden);
    if (hidden.size() > static_cast<size_t>(kHiddenTries)) hidden.resize(kHiddenTries);
    for (int h : hidden) {
      const std::string& word = p_.entries[h].bank->answer;
      std::vector<std::vector<int>> candidates(word.size());
      bool possible = true;
      for (size_t i = 0; i < word.size() && possible; ++i) {
        for (auto& [cost, id] : ranked)
          if (id != h && (p_.entries[id].letters >> (word[i] - 'a') & 1u)) candidates[i].push_back(id);
        possible = !candidates[i].empty();
      }
      if (!possible) continue;
      RowSearch search(p_, candidates);
      if (search.Run()) return Day{tag, h, search.Rows()};
    }
    return std::nullopt;
  }

  std::map<std::string, BankEntry> bank_;  // our own copy: the entries point into it
  Prepared p_;
  std::vector<int64_t> lastUsed_;
  std::vector<Day> days_;
};

std::mutex cacheLock;
// One chain per bank seen; a few at most (the game has one bank, tests a handful).
std::map<uint64_t, std::unique_ptr<Chain>>& Chains() {
  static std::map<uint64_t, std::unique_ptr<Chain>> chains;
  return chains;
}

PuzzleSource SourceOf(const Prepared& p, const Day& d) {
  PuzzleSource s;
  s.number = 1;
  if (d.hidden < 0) return s;
  s.hidden = p.entries[d.hidden].bank->answer;
  s.theme = p.tags[static_cast<size_t>(d.tag)];
  for (int id : d.rows) s.rows.push_back(p.entries[id].bank->answer);
  return s;
}

}  // namespace

int DailyPuzzle::Rows(int weekday) { return kTargets[static_cast<size_t>(weekday)].rows; }

PuzzleSource DailyPuzzle::Source(const std::map<std::string, BankEntry>& bank, int64_t day) {
  std::lock_guard<std::mutex> lock(cacheLock);
  auto& chains = Chains();
  uint64_t key = Fingerprint(bank);
  auto it = chains.find(key);
  if (it == chains.end()) {
    if (chains.size() >= 4) chains.clear();
    it = chains.emplace(key, std::make_unique<Chain>(bank)).first;
  }
  Chain& chain = *it->second;
  if (day < kFirstDay) return SourceOf(chain.prepared(), chain.Alone(day));
  return SourceOf(chain.prepared(), chain.At(day));
}

LevelConteiner DailyPuzzle::For(const std::map<std::string, BankEntry>& bank, int64_t day) {
  std::vector<PackProblem> problems;
  return PackBuilder::Puzzle(Source(bank, day), bank, "daily," + engine::IsoDate(engine::DateOfDay(day)), problems);
}
