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
uint64_t Fingerprint(const DailyBank& bank) {
  std::hash<std::string_view> hash;
  uint64_t h = bank.themes.size();
  auto mix = [&](std::string_view s) { h = (h ^ hash(s)) * 0x100000001B3ull + s.size(); };
  auto number = [&](int n) { h = (h ^ static_cast<uint64_t>(n)) * 0x100000001B3ull; };
  for (auto& t : bank.themes) {
    mix(t.tag);
    number(t.seasonFrom);
    number(t.seasonTo);
    for (auto& a : t.answers) {
      mix(a.answer);
      number(a.zipf);
      for (auto& w : a.lookalikes) mix(w);
      for (auto& c : a.clues) mix(c.style), mix(c.text);
    }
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

std::optional<DailyBank> DailyPuzzle::LoadBank(const engine::Resources& resources, std::vector<PackProblem>& problems) {
  auto text = resources.LoadText("daily.tsv");
  if (!text) {
    problems.push_back({-1, -1, "daily.tsv is missing from " + resources.folder(), ""});
    return std::nullopt;
  }
  auto bank = DailyBank::FromText(*text, problems);
  if (bank && bank->themes.empty()) {
    problems.push_back({-1, -1, "daily.tsv holds no theme", ""});
    return std::nullopt;
  }
  return bank;
}

DailyDay DailyPuzzle::Day(const DailyBank& bank, int64_t day) {
  std::lock_guard<std::mutex> lock(cacheLock);
  auto& chains = Chains();
  uint64_t key = Fingerprint(bank);
  auto it = chains.find(key);
  if (it == chains.end()) {
    if (chains.size() >= 4) chains.clear();
    it = chains.emplace(key, std::make_unique<DailyChain>(bank)).first;
  }
  return it->second->Day(day);
}

LevelConteiner DailyPuzzle::For(const DailyBank& bank, int64_t day) {
  DailyDay d = Day(bank, day);
  std::vector<PackProblem> problems;
  return PackBuilder::Puzzle(d.source, d.bank, "daily," + engine::IsoDate(engine::DateOfDay(day)), problems);
}
