#include "content/DailyPuzzle.h"

#include <memory>
#include <mutex>

#include "content/DailyChain.h"
#include "content/PackBuilder.h"
#include "engine/Calendar.h"

namespace {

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
