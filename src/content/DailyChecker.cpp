/*
 * Turns the daily theme files into the bank that daily puzzles are drawn from, and reports where
 * themes or finished days break the content rules. ReadThemes parses a folder, Build filters and
 * completes the parsed themes, CheckBank judges the themes themselves, and CheckDays judges the
 * puzzles that DailyPuzzle::Day makes from a bank. CheckBank is meant for themes as parsed: Build
 * already drops answers off the allow list and clues equal to the pack's, so those findings could
 * not come up afterwards. Broken rules come back as findings for the caller, and none of them
 * stops a check early.
 */
#include "content/DailyChecker.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>

#include "content/LevelPack.h"
#include "content/DailyPuzzle.h"
#include "engine/Calendar.h"

namespace {

// Tags that bind nothing: a puzzle under them is themeless.
const std::set<std::string> kCatchAll = {"everyday", "describing", "misc", "general", "things", "stuff",
                                         "words", "other", "common", "assorted", "mixed", "random"};
// Words of a tag that tie it to a time of the year.
const std::set<std::string> kSeasonWords = {"christmas", "halloween", "thanksgiving", "easter",  "valentine",
                                            "valentines", "hanukkah", "winter",      "summer",  "spring",
                                            "autumn",    "snow",      "harvest",     "spooky",  "holiday",
                                            "holidays",  "july"};
// Tags of a time of the year whose words alone are not.
const std::set<std::string> kSeasonTags = {"back-to-school", "new-year", "new-years", "independence-day"};

// Splits a tag at its hyphens and drops empty pieces: "back-to-school" gives back, to and school.
std::vector<std::string> TagWords(const std::string& tag) {
  std::vector<std::string> out;
  std::istringstream in(tag);
  for (std::string w; std::getline(in, w, '-');)
    if (!w.empty()) out.push_back(w);
  return out;
}

// Reduces a clue to its words, each followed by a space, so that two clues compare equal when
// ClueWords sees the same words in the same order. Build and CheckBank must both compare this way,
// or a clue reported as the pack's might not be the one dropped.
std::string Normal(const std::string& clue) {
  std::string out;
  for (auto& w : PackChecker::ClueWords(clue)) out += w + " ";
  return out;
}

// The cast to unsigned char matters: std::tolower is undefined for negative values, which bytes
// outside ASCII can be.
std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// An unknown style counts as 0, so the result can always index the four style counters.
int StyleIndex(const std::string& s) {
  for (int i = 0; i < 4; ++i)
    if (s == ContentSources::kStyles[i]) return i;
  return 0;
}

}  // namespace

// A folder that cannot be opened adds a problem and gives no themes; the error_code overload keeps
// the iterator's constructor from throwing. The file name without its extension becomes the
// theme's tag.
std::vector<DailyTheme> DailyChecker::ReadThemes(const std::string& folder, std::vector<PackProblem>& problems) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  for (auto& f : std::filesystem::directory_iterator(folder, error))
    if (f.path().extension() == ".tsv") files.push_back(f.path());
  if (error) problems.push_back({-1, -1, "cannot read the folder " + folder, ""});
  // Directory order is unspecified; sorting keeps the order of themes and problems the same on
  // every machine.
  std::sort(files.begin(), files.end());
  std::vector<DailyTheme> themes;
  for (auto& f : files) {
    std::ifstream in(f, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    themes.push_back(DailyBank::ParseTheme(f.stem().string(), text.str(), problems));
  }
  return themes;
}

// Takes the themes by value because it erases from them and moves them into the bank; a caller
// that still needs the full themes for CheckBank passes a copy.
DailyBank DailyChecker::Build(std::vector<DailyTheme> themes, const std::map<std::string, BankEntry>& pack,
                              const Zipf& zipf, const PackChecker::Inputs& inputs) {
  DailyBank bank;
  // The order by tag is part of the result: DailyChain numbers themes by their place in the bank
  // and shuffles those numbers from a fixed seed, so another order would give other puzzles.
  std::sort(themes.begin(), themes.end(), [](const DailyTheme& a, const DailyTheme& b) { return a.tag < b.tag; });
  std::map<std::string, std::vector<std::string>> lookalikes;
  for (auto& t : themes) {
    // A row has at most LevelPack's 7 letters: an 8-letter answer waits in its file for a board
    // that lays it out.
    std::erase_if(t.answers, [&](const DailyAnswer& a) { return !inputs.allow->count(a.answer) || a.answer.size() > 7; });
    // Zipf and lookalikes depend on the answer alone, so an answer in several themes gets equal
    // values in each. DailyChain relies on this, as it keeps only the first copy it meets. The map
    // saves working out the lookalikes again.
    for (auto& a : t.answers) {
      a.zipf = zipf.Of(a.answer);
      auto known = lookalikes.find(a.answer);
      if (known == lookalikes.end()) {
        BankEntry e;
        e.answer = a.answer;
        e.tags = {"any"};
        known = lookalikes.emplace(a.answer, PackChecker::Lookalikes(e, inputs)).first;
      }
      a.lookalikes = known->second;
      // This can leave an answer with no clues; it stays in the bank, and DailyChain passes over
      // members without a usable clue.
      if (auto p = pack.find(a.answer); p != pack.end())
        std::erase_if(a.clues, [&](const DailyClue& c) { return Normal(c.text) == Normal(p->second.clue); });
    }
    bank.themes.push_back(std::move(t));
  }
  return bank;
}

std::vector<PackFinding> DailyChecker::CheckBank(const std::vector<DailyTheme>& themes,
                                                 const std::map<std::string, BankEntry>& pack,
                                                 const std::set<std::string>& packHidden,
                                                 const PackChecker::Inputs& in) {
  std::vector<PackFinding> out;
  std::set<std::string> tags;
  for (auto& t : themes) tags.insert(t.tag);
  for (auto& t : themes) {
    std::string file = "daily/" + t.tag + ".tsv";
    auto find = [&](int line, const std::string& rule, const std::string& message) {
      out.push_back({{-1, -1, rule + ": " + message, file + (line ? " line " + std::to_string(line) : "")}, rule, ""});
    };
    if (kCatchAll.count(t.tag)) find(0, "catch-all", "\"" + t.tag + "\" binds no theme");
    // Looks only from the shorter tag to the longer, so a pair such as "cat" and "cats" is
    // reported once, under "cat".
    for (const char* plural : {"s", "es"})
      if (tags.count(t.tag + plural)) find(0, "duplicate-theme", "\"" + t.tag + plural + "\" is the same theme");
    auto words = TagWords(t.tag);
    if (!t.Seasonal() && (kSeasonTags.count(t.tag) ||
                          std::any_of(words.begin(), words.end(), [](auto& w) { return kSeasonWords.count(w) > 0; })))
      find(0, "season", "a theme of a time of the year needs a \"# season: MM-DD..MM-DD\" line");
    int shortOnes = 0;
    std::map<std::string, std::vector<int>> openings;
    for (auto& a : t.answers) {
      shortOnes += a.answer.size() >= 3 && a.answer.size() <= 5;
      if (!in.allow->count(a.answer)) find(a.line, "allow", "answer \"" + a.answer + "\" is not on the allow list");
      if (packHidden.count(a.answer)) find(a.line, "pack-hidden", "answer \"" + a.answer + "\" is a hidden word of the pack");
      // Eight letters pass here although Build drops them, since such an answer may wait in its
      // file.
      if (a.answer.size() < 3 || a.answer.size() > 8) find(a.line, "length", "answer \"" + a.answer + "\" is not 3-8 letters");
      if (a.clues.size() < 2 || a.clues.size() > 3)
        find(a.line, "clues", "\"" + a.answer + "\" has " + std::to_string(a.clues.size()) + " clues, not 2 or 3");
      std::set<std::string> styles;
      int defs = 0;
      for (auto& c : a.clues) {
        if (!styles.insert(c.style).second) find(c.line, "styles", "\"" + a.answer + "\" has two " + c.style + " clues");
        defs += c.style == "def";
      }
      // Both counts are needed: def, def and blank has two styles but two defs, while a lone def
      // has one def but a single style.
      if (defs != 1 || styles.size() < 2)
        find(a.line, "styles", "\"" + a.answer + "\" needs one def clue and one of blank, trivia or misdirect");
      auto p = pack.find(a.answer);
      for (auto& c : a.clues) {
        auto clueWords = PackChecker::ClueWords(c.text);
        openings[PackChecker::Template(c.text)].push_back(c.line);
        // Three tests overlap on purpose: a shared root, the answer as a word, and the answer
        // inside a longer word, such as "art" in "party". Only the first yields a word to quote,
        // so the message names one only then.
        if (std::string w = PackChecker::SharedStem(a.answer, c.text);
            !w.empty() || PackChecker::Names(clueWords, a.answer) || Lower(c.text).find(a.answer) != std::string::npos)
          find(c.line, "stem", "clue \"" + c.text + "\" holds \"" + a.answer + "\" or a root of it" +
                                   (w.empty() ? "" : " in \"" + w + "\""));
        for (auto& other : t.answers)
          if (other.answer != a.answer && PackChecker::Names(clueWords, other.answer))
            find(c.line, "sibling", "clue \"" + c.text + "\" names \"" + other.answer + "\", another answer of the theme");
        // A clue word that begins with a tag word counts, so "farm" also catches "farmer". Tag
        // words under three letters, like "to", are skipped because they would match too much.
        for (auto& w : words)
          if (w.size() >= 3 && std::any_of(clueWords.begin(), clueWords.end(), [&](auto& x) { return x.rfind(w, 0) == 0; }))
            find(c.line, "theme-name", "clue \"" + c.text + "\" names the theme \"" + t.tag + "\"");
        if (p != pack.end() && Normal(p->second.clue) == Normal(c.text))
          find(c.line, "pack-clue", "clue \"" + c.text + "\" is the pack's clue of \"" + a.answer + "\"");
        if (LevelPack::ClueLength(c.text) > LevelPack::kLongestClue)
          find(c.line, "long", "clue \"" + c.text + "\" is longer than " + std::to_string(LevelPack::kLongestClue) +
                                   " characters: no puzzle shows it");
        if (clueWords.size() == 1 && c.style != "blank") find(c.line, "flat", "clue \"" + c.text + "\" is a one-word synonym");
        if (PackChecker::DoubleDefinition(c.text))
          find(c.line, "double", "clue \"" + c.text + "\" is an \"X, or Y\" double definition");
      }
    }
    // Up to three clues of a theme may share an opening. The fourth is where the limit breaks, so
    // its line carries the one finding for the whole group.
    for (auto& [opening, lines] : openings)
      if (lines.size() > 3)
        find(lines[3], "template", std::to_string(lines.size()) + " clues open \"" + opening + "\"");
    // Both sizes count every answer in the file, including those that earned a finding above.
    if (t.answers.size() < 20) find(0, "size", std::to_string(t.answers.size()) + " answers, not at least 20");
    if (shortOnes < 6) find(0, "size", std::to_string(shortOnes) + " answers of 3-5 letters, not at least 6");
  }
  return out;
}

// Checks the days from first up to but not including end, and adds their figures to fig. Pass a
// fresh fig: the sums are turned into means in place at the end, so a second run on the same one
// would mix means with sums.
std::vector<PackFinding> DailyChecker::CheckDays(const DailyBank& bank, int64_t first, int64_t end,
                                                 const PackChecker::Inputs& in, DailyFigures& fig) {
  std::vector<PackFinding> out;
  std::map<std::string, const DailyTheme*> themes;
  std::map<std::string, int> zipf;
  for (auto& t : bank.themes) {
    themes[t.tag] = &t;
    for (auto& a : t.answers) zipf[a.answer] = a.zipf;
  }
  std::map<std::string, int64_t> lastUsed;
  std::map<std::vector<std::string>, int64_t> puzzles;
  std::optional<double> before;  // the day before's score, within the week
  bool ramps = true;
  // Days before first are still built, to fill lastUsed and puzzles; without them a repeat of an
  // earlier day would go unseen. They yield no findings or figures.
  for (int64_t day = std::min(first, DailyPuzzle::kFirstDay); day < end; ++day) {
    DailyDay d = DailyPuzzle::Day(bank, day);
    const PuzzleSource& p = d.source;
    std::string date = engine::IsoDate(engine::DateOfDay(day));
    auto find = [&](const std::string& rule, const std::string& message) {
      out.push_back({{1, -1, rule + ": " + message, date + "," + p.hidden}, rule, ""});
    };
    bool counted = day >= first;
    std::vector<std::string> words = p.rows;
    words.push_back(p.hidden);
    // Hidden word first, then the rows sorted, so the same puzzle with its rows shuffled has the
    // same key, as in DailyChain::State::Key.
    std::vector<std::string> key = p.rows;
    std::sort(key.begin(), key.end());
    key.insert(key.begin(), p.hidden);
    if (counted) {
      if (p.rows.empty()) {
        find("empty", "no puzzle");
        ++fig.empty;
      }
      for (auto& f : PackChecker::CheckPuzzle(p, d.bank, in)) {
        f.where.name = date + "," + p.hidden;
        out.push_back(f);
      }
      // The limit is inclusive, matching History::Free: with a limit of N, a word used on day 100
      // may return on day 101 + N. lastUsed is updated only after the checks, so a day never
      // collides with itself.
      for (auto& w : words)
        if (auto it = lastUsed.find(w); it != lastUsed.end() && day - it->second <= DailyPuzzle::kNoRepeatDays)
          find("repeat", "\"" + w + "\" was used on " + engine::IsoDate(engine::DateOfDay(it->second)));
      if (auto it = puzzles.find(key); it != puzzles.end() && !p.rows.empty())
        find("repeat-puzzle", "the whole puzzle of " + engine::IsoDate(engine::DateOfDay(it->second)) + " again");
      engine::CivilDate c = engine::DateOfDay(day);
      auto theme = themes.find(p.theme);
      if (theme != themes.end() && !theme->second->InSeason(c.month * 100 + c.day))
        find("season", "theme \"" + p.theme + "\" out of its season");
      int wd = engine::Weekday(day);
      // Weekday 0 is Monday. The climb in difficulty starts afresh there, so Monday is not
      // compared with Sunday.
      if (wd == 0) {
        ramps = true;
        before.reset();
      }
      // An equal score also breaks the rule; the small margin keeps rounding in the doubles from
      // passing a tie as a rise. When first falls midweek, that day has nothing to be compared
      // with.
      if (before && d.difficulty <= *before + 1e-9) {
        std::ostringstream m;
        m.precision(2);
        m << std::fixed << "scores " << d.difficulty << ", not above the day before at " << *before;
        find("week", m.str());
        ramps = false;
      }
      before = d.difficulty;
      // Counts per theme, not per date: two themes of one holiday add 2 to holidays, but the day
      // can match only one of them.
      for (auto& t : bank.themes)
        if (DailyBank::Holiday(t.tag, c.year) == c.month * 100 + c.day) {
          ++fig.holidays;
          fig.holidaysOnTheirTheme += p.theme == t.tag;
        }
      ++fig.days;
      ++fig.daysOfTheme[p.theme];
      fig.seasonalDays += theme != themes.end() && theme->second->Seasonal();
      ++fig.count[wd];
      fig.rows[wd] += static_cast<double>(p.rows.size());
      fig.difficulty[wd] += d.difficulty;
      double z = 0;
      for (auto& r : p.rows) {
        // The bank holds Zipf values in hundredths, so 480 adds 4.8.
        z += zipf[r] / 100.0;
        ++fig.styles[wd][static_cast<size_t>(StyleIndex(d.bank.at(r).style))];
      }
      if (!p.rows.empty()) fig.zipf[wd] += z / static_cast<double>(p.rows.size());
      // A week counts on its Sunday, and only if its Monday is not before first, so a partial
      // first week is left out.
      if (wd == 6 && day - 6 >= first) ++fig.weeks, fig.rampingWeeks += ramps;
    }
    for (auto& w : words) lastUsed[w] = day;
    // emplace keeps the earliest day of a puzzle, while lastUsed above holds the latest day of a
    // word.
    if (!p.rows.empty()) puzzles.emplace(key, day);
  }
  // Weekdays without a counted day are skipped, which avoids dividing by zero in a range shorter
  // than a week.
  for (int wd = 0; wd < 7; ++wd)
    if (fig.count[wd]) {
      fig.rows[wd] /= fig.count[wd];
      fig.difficulty[wd] /= fig.count[wd];
      fig.zipf[wd] /= fig.count[wd];
    }
  return out;
}
