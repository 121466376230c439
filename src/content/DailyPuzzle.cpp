#include "content/DailyPuzzle.h"

#include <memory>
#include <mutex>
#include <string_view>

#include "content/DailyChain.h"
#include "content/PackBuilder.h"
#include "engine/Calendar.h"

namespace {

// What tells one bank from another in the cache: every field the chain reads. Only compared within
// one run, so the standard library's fast string hash will do.
uint64_t Fingerprint(const std::map<std::string, BankEntry>& bank) {
  std::hash<std::string_view> hash;
  uint64_t h = bank.size();
  auto mix = [&](std::string_view s) { h = (h ^ hash(s)) * 0x100000001B3ull + s.size(); };
  for (auto& [answer, e] : bank) {
    mix(answer);
    h = (h ^ static_cast<uint64_t>(e.size)) * 0x100000001B3ull;
    mix(e.style);
    for (auto& t : e.tags) mix(t);
    mix(e.clue);
    mix(e.review);
    for (auto& w : e.lookalikes) mix(w);
  }
  return h;
}

std::mutex cacheLock;
// One chain per bank seen; a few at most (the game has one bank, tests a handful).
std::map<uint64_t, std::unique_ptr<DailyChain>>& Chains() {
  static std::map<uint64_t, std::unique_ptr<DailyChain>> chains;
  return chains;
}

}  // namespace

std::optional<std::map<std::string, BankEntry>> DailyPuzzle::LoadBank(const engine::Resources& resources,
                                                                     std::vector<PackProblem>& problems) {
  auto clues = resources.LoadText("clues.tsv");
  auto lookalikes = resources.LoadText("lookalikes.tsv");
  if (!clues || !lookalikes) {
    problems.push_back({-1, -1, "clues.tsv or lookalikes.tsv is missing from " + resources.folder(), ""});
    return std::nullopt;
  }
  size_t before = problems.size();
  auto bank = ContentSources::ParseBank(*clues, problems);
  ContentSources::ParseLookalikes(*lookalikes, bank, problems);
  if (problems.size() != before || bank.empty()) return std::nullopt;
  return bank;
}

PuzzleSource DailyPuzzle::Source(const std::map<std::string, BankEntry>& bank, int64_t day) {
  std::lock_guard<std::mutex> lock(cacheLock);
  auto& chains = Chains();
  uint64_t key = Fingerprint(bank);
  auto it = chains.find(key);
  if (it == chains.end()) {
    if (chains.size() >= 4) chains.clear();
    it = chains.emplace(key, std::make_unique<DailyChain>(bank)).first;
  }
  return it->second->Source(day);
}

LevelConteiner DailyPuzzle::For(const std::map<std::string, BankEntry>& bank, int64_t day) {
  std::vector<PackProblem> problems;
  return PackBuilder::Puzzle(Source(bank, day), bank, "daily," + engine::IsoDate(engine::DateOfDay(day)), problems);
}
