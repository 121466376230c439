// packtool: builds the game's puzzle pack and the tutorial's puzzle from the clue bank and the
// puzzle list, checks those sources against the editor's rules, or checks a pack file.
#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "content/AllowList.h"
#include "content/DailyPuzzle.h"
#include "content/LevelPack.h"
#include "content/PackAssembler.h"
#include "content/PackBuilder.h"
#include "content/PackChecker.h"
#include "engine/Calendar.h"
#include "engine/Resources.h"
#include "engine/Storage.h"

namespace {

// Builds or checks puzzle content, with one function per mode and a main that parses the arguments
// and runs exactly one of them. Text is read through the storage, parsed by the content classes,
// and what goes wrong is gathered as PackProblem values or findings, which are printed before an
// exit code is returned. Build and Check start from the bank and the puzzle list through
// ReadSources; Daily and CheckDaily take a bank with its lookalikes through DailyBank. Lookalikes
// writes a list made from the bank, and its default output is the file the daily modes depend on,
// so it has to run before them when the bank changes.
const char* kHelp =
    "usage: packtool [--sources DIR] [--out DIR]\n"
    "       packtool --check [--sources DIR] [--allow FILE]\n"
    "       packtool --check-pack PACK\n"
    "       packtool --csv CSV [--clues FILE] [--out PACK]\n"
    "       packtool --daily YYYY-MM-DD [--days N] [--sources DIR]\n"
    "       packtool --check-daily YEAR [--sources DIR] [--allow FILE]\n"
    "       packtool --lookalikes [--sources DIR] [--allow FILE] [--out FILE]\n"
    "\n"
    "(default)      builds OUT/levels.json and OUT/tutorial.json (OUT defaults to assets) from\n"
    "               DIR/clues.tsv and DIR/puzzles.tsv (DIR defaults to assets/content). Puzzle 0 is\n"
    "               the tutorial's; each row's index is the first occurrence of its hidden letter.\n"
    "               The same sources always give the same bytes. Nothing is written on a problem.\n"
    "--check        checks the sources and prints every finding as \"puzzle N (N,word), row R:\n"
    "               rule: ...\": structure (the build's and the game's rules), size (bank against\n"
    "               scowl), allow (answers and hidden words on --allow, default\n"
    "               assets/content/allow.txt), stem (answer or a shared root in its clue),\n"
    "               sibling (another answer of the puzzle in a clue), repeat (an answer used\n"
    "               twice), hidden-row (a hidden word used as a row), duplicate-clue, template (more\n"
    "               than three clues opening with the same two words), theme (a row not tagged with\n"
    "               its puzzle's theme), synonym (a WordNet synonym of the same length with the same\n"
    "               letter at the marked place, on the allow list), curve (a level scoring below\n"
    "               the one before) and boss (a level's fifth puzzle scoring below another of\n"
    "               its level). Stem, sibling, theme and synonym findings on a bank entry marked\n"
    "               \"reviewed: <why>\" are printed as reviewed and pass. Then prints the\n"
    "               difficulty and mean scowl size per puzzle and level. Exit 1 on any finding\n"
    "               that is not reviewed.\n"
    "--check-pack   reads a pack file (assets/levels.json) and prints every break of the game's\n"
    "               and the authoring rules. Exit 1 on any.\n"
    "--csv CSV      assembles a pack from puzzlegen's output and a clue file of \"answer = clue\"\n"
    "               lines (the generator's route, for trying generated puzzles).\n"
    "--daily DATE   prints the daily puzzle of DATE and of the N-1 days after it (--days, default\n"
    "               1): hidden word, theme, weekday, difficulty and rows with their clues, built\n"
    "               from DIR/clues.tsv and DIR/lookalikes.tsv as the game builds them.\n"
    "--check-daily  builds the daily puzzle of every day of YEAR and prints every finding of the\n"
    "               rules within a puzzle (as --check, with WordNet and scowl) and of the 30-day\n"
    "               rule (an answer or hidden word used again within 30 days), then a summary:\n"
    "               themed puzzles and the mean difficulty and rows per weekday. Exit 1 on any\n"
    "               finding that is not reviewed.\n"
    "--lookalikes   writes FILE (default DIR/lookalikes.tsv): per bank answer the same-length\n"
    "               WordNet synonyms on the allow list its clue may also fit, which the game reads\n"
    "               to keep the synonym rule in its daily puzzles without WordNet. Run it after\n"
    "               changing the bank or the allow list.\n"
    "--help         show this text\n";

// Indexed by engine::Weekday, so the order must stay in step with it: 0 is Monday and 6 is Sunday.
// CheckDaily uses the same index for its totals per weekday.
const char* const kWeekdays[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

// Prints the problems to stdout and turns them into the exit code: 0 for an empty list, 1
// otherwise. A caller that failed without recording a problem must therefore not pass this result
// on as its own.
int Report(const std::vector<PackProblem>& problems) {
  for (auto& p : problems) std::printf("%s\n", p.ToString().c_str());
  return problems.empty() ? 0 : 1;
}

// A pack that cannot be parsed is reported with the problems from Read. One that parses goes
// through the game's rules and then the authoring rules, joined in one list, so a single run shows
// the breaks of both.
int CheckPack(const engine::Storage& storage, const std::string& file) {
  auto text = storage.ReadAll(file);
  if (!text) return UsageFailure("packtool", "cannot read " + file);
  std::vector<PackProblem> problems;
  if (auto data = LevelPack::Read(*text, problems)) {
    problems = LevelPack::Check(*data);
    auto authoring = LevelPack::CheckAuthoring(*data);
    problems.insert(problems.end(), authoring.begin(), authoring.end());
    if (problems.empty()) std::printf("%s: %zu puzzles, no problem\n", file.c_str(), data->levelContainers.size());
  }
  return Report(problems);
}

// Returns nothing only when one of the two files cannot be read. Lines that fail to parse still
// give a result and leave their problems in the caller's list, so a caller has to look at both the
// return value and the list.
std::optional<ContentSources> ReadSources(const engine::Storage& storage, const std::string& dir,
                                          std::vector<PackProblem>& problems) {
  auto clues = storage.ReadAll(dir + "/clues.tsv");
  auto puzzles = storage.ReadAll(dir + "/puzzles.tsv");
  if (!clues || !puzzles) {
    std::fprintf(stderr, "packtool: cannot read %s/clues.tsv and %s/puzzles.tsv\n", dir.c_str(), dir.c_str());
    return std::nullopt;
  }
  ContentSources s;
  s.bank = ContentSources::ParseBank(*clues, problems);
  s.puzzles = ContentSources::ParsePuzzles(*puzzles, problems);
  return s;
}

// Parse problems do not stop the build at once: the same list goes on to PackBuilder, so one run
// can report problems from both steps. The output is touched only after that list is found empty.
int Build(const engine::Storage& storage, const std::string& dir, const std::string& out) {
  std::vector<PackProblem> problems;
  auto sources = ReadSources(storage, dir, problems);
  if (!sources) return 1;
  auto built = PackBuilder::Build(*sources, problems);
  // The fixed 1 matters when nothing was built but no problem was recorded, where Report alone
  // would return 0 and the run would pass for a success.
  if (!built || !problems.empty()) return Report(problems), 1;
  // Both JSON texts are made before the first write. The files are replaced one after the other,
  // so when the tutorial cannot be written, levels.json is already the new one.
  for (auto& [file, text] : {std::pair{out + "/levels.json", LevelPack::ToJson(built->pack)},
                             std::pair{out + "/tutorial.json", LevelPack::ToJson(built->tutorial)}})
    if (!storage.WriteAllAtomic(file, text)) return std::fprintf(stderr, "packtool: cannot write %s\n", file.c_str()), 1;
  std::printf("wrote %s/levels.json (%zu puzzles) and %s/tutorial.json\n", out.c_str(),
              built->pack.levelContainers.size(), out.c_str());
  return 0;
}

int Check(const engine::Storage& storage, const std::string& dir, const std::string& allowFile) {
  std::vector<PackProblem> problems;
  auto sources = ReadSources(storage, dir, problems);
  if (!sources) return 1;
  // Stops at parse problems, unlike Build, because the findings below would be judged on
  // incomplete sources. The list is not empty here, so Report returns 1.
  if (!problems.empty()) return Report(problems);
  auto allowText = storage.ReadAll(allowFile);
  if (!allowText) return UsageFailure("packtool", "cannot read the allow list " + allowFile);
  std::set<std::string> allow = AllowList::ReadWords(*allowText);
  auto wordnet = WordNet::Load();
  auto scowl = Scowl::Load();
  // The two word sources are tested separately before giving up, so a machine lacking both gets
  // both messages in one run.
  if (!wordnet) std::fprintf(stderr, "packtool: no WordNet in %s (apt-get install wordnet-base)\n", WordNet::kDefaultFolder);
  if (!scowl) std::fprintf(stderr, "packtool: no scowl in %s (apt-get install scowl)\n", Scowl::kDefaultFolder);
  if (!wordnet || !scowl) return 1;

  // The checker gets pointers to the three local word sources, so they have to stay alive for the
  // whole call.
  auto findings = PackChecker::Check(*sources, {&allow, &*wordnet, &*scowl});
  int open = 0, reviewed = 0;
  // Reviewed findings are printed with their reason but counted apart, since only the open ones
  // decide the exit code. The joined string behind c_str() is a temporary that lives until the end
  // of the printf statement; moving the pointer into a variable first would leave it dangling.
  for (auto& f : findings) {
    if (f.Reviewed()) ++reviewed;
    else ++open;
    std::printf("%s%s\n", f.where.ToString().c_str(), f.Reviewed() ? (" (reviewed: " + f.review + ")").c_str() : "");
  }
  PackFigures fig = PackChecker::Figures(*sources);
  std::printf("\npuzzle difficulty:");
  // Starts a new line before each tenth entry: i = 0 and i = 10 give line breaks, so puzzles 1 to
  // 10 share the first line and puzzle 11 opens the second.
  for (size_t i = 0; i < fig.difficulty.size(); ++i) std::printf("%s%zu:%.1f", i % 10 ? " " : "\n  ", i + 1, fig.difficulty[i]);
  std::printf("\n\nlevel  difficulty  mean size\n");
  // The level count comes from the difficulties. The size list may be shorter, and a level it does
  // not reach is shown with 0.0 rather than read past the end.
  for (size_t l = 0; l < fig.levelDifficulty.size(); ++l)
    std::printf("%5zu  %10.2f  %9.1f\n", l + 1, fig.levelDifficulty[l], l < fig.levelSize.size() ? fig.levelSize[l] : 0.0);
  std::printf("\n%d puzzles, %d themed, %d repeats; %zu findings: %d open, %d reviewed\n", fig.puzzles, fig.themed,
              fig.repeats, findings.size(), open, reviewed);
  return open ? 1 : 0;
}

// Reads the bank from clues.tsv alone, without the lookalikes, because its caller is the mode that
// produces them. Here parse problems do count as failure: they are printed and no bank is
// returned.
std::optional<std::map<std::string, BankEntry>> ReadBank(const engine::Storage& storage, const std::string& dir) {
  auto clues = storage.ReadAll(dir + "/clues.tsv");
  // The comma operator runs the print and then yields nullopt, so message and failure fit in one
  // return. The same form is used with exit codes elsewhere.
  if (!clues) return std::fprintf(stderr, "packtool: cannot read %s/clues.tsv\n", dir.c_str()), std::nullopt;
  std::vector<PackProblem> problems;
  auto bank = ContentSources::ParseBank(*clues, problems);
  if (!problems.empty()) return Report(problems), std::nullopt;
  return bank;
}

// The bank with its lookalikes, read as the game reads it.
std::optional<std::map<std::string, BankEntry>> DailyBank(const std::string& dir) {
  std::vector<PackProblem> problems;
  auto bank = DailyPuzzle::LoadBank(engine::Resources(dir), problems);
  if (!bank) Report(problems);
  return bank;
}

// Takes each day's puzzle in two forms from the same bank and day number: the source form gives
// the theme and the difficulty, the level form gives the rows with their clues and letter
// positions.
int Daily(const std::string& dir, const engine::CivilDate& first, int days) {
  auto bank = DailyBank(dir);
  if (!bank) return 1;
  // Counting in day numbers carries the range over month and year ends. Starting at 2024-12-30
  // with 3 days prints 30 and 31 December and 1 January; the end itself is excluded.
  for (int64_t day = engine::DayNumber(first); day < engine::DayNumber(first) + days; ++day) {
    PuzzleSource p = DailyPuzzle::Source(*bank, day);
    LevelConteiner level = DailyPuzzle::For(*bank, day);
    std::printf("%s %s: %s, theme %s, difficulty %.2f\n", engine::IsoDate(engine::DateOfDay(day)).c_str(),
                kWeekdays[engine::Weekday(day)], level.verticalWord.c_str(), p.theme.c_str(),
                PackChecker::Difficulty(p, *bank));
    for (auto& row : *level.crossWords) {
      // at() throws when a word is missing, so this relies on each row of a daily puzzle being a
      // bank entry. The size and style come from that entry, the clue from the row.
      const BankEntry& e = bank->at(row.word);
      std::printf("  %-8s %c  size %-2d %-9s %s\n", row.word.c_str(), row.word[row.index], e.size, e.style.c_str(),
                  row.clue.c_str());
    }
  }
  return 0;
}

// Walks the days in order, checks each puzzle by itself and compares its words with the day they
// were last used. Both kinds of finding go into the same open count, but only those of the puzzle
// checker can be reviewed; a 30-day repeat is always open.
int CheckDaily(const engine::Storage& storage, const std::string& dir, const std::string& allowFile, int year) {
  auto bank = DailyBank(dir);
  auto allowText = storage.ReadAll(allowFile);
  if (!bank) return 1;
  if (!allowText) return UsageFailure("packtool", "cannot read the allow list " + allowFile);
  std::set<std::string> allow = AllowList::ReadWords(*allowText);
  auto wordnet = WordNet::Load();
  auto scowl = Scowl::Load();
  if (!wordnet || !scowl) return std::fprintf(stderr, "packtool: needs WordNet and scowl (apt-get install wordnet-base scowl)\n"), 1;

  int open = 0, reviewed = 0, puzzles = 0, themed = 0;
  // Sums per weekday, turned into means only when the table is printed.
  double score[7] = {}, rows[7] = {};
  int count[7] = {};
  std::map<std::string, int64_t> lastUsed;
  int64_t first = engine::DayNumber({year, 1, 1}), end = engine::DayNumber({year + 1, 1, 1});
  // The 30 days before the year count for its first days, from the first day of the chain on.
  for (int64_t day = std::max(first - DailyPuzzle::kNoRepeatDays, std::min(first, DailyPuzzle::kFirstDay)); day < end;
       ++day) {
    PuzzleSource p = DailyPuzzle::Source(*bank, day);
    std::string date = engine::IsoDate(engine::DateOfDay(day));
    // The hidden word joins the rows, so a word that was a row one day and hidden on another also
    // counts as a repeat.
    std::vector<std::string> words = p.rows;
    words.push_back(p.hidden);
    // Days before the year only fill lastUsed: they are neither checked nor counted, so the
    // summary covers the year alone.
    if (day >= first) {
      for (auto& f : PackChecker::CheckPuzzle(p, *bank, {&allow, &*wordnet, &*scowl})) {
        f.Reviewed() ? ++reviewed : ++open;
        std::printf("%s %s%s\n", date.c_str(), f.where.ToString().c_str(),
                    f.Reviewed() ? (" (reviewed: " + f.review + ")").c_str() : "");
      }
      // The limit is inclusive. With a distance of 30, a word used on day 100 is a finding on day
      // 130 but not on day 131.
      for (auto& w : words)
        if (auto it = lastUsed.find(w); it != lastUsed.end() && day - it->second <= DailyPuzzle::kNoRepeatDays) {
          ++open;
          std::printf("%s %s: 30-day: \"%s\" was used on %s\n", date.c_str(), p.hidden.c_str(), w.c_str(),
                      engine::IsoDate(engine::DateOfDay(it->second)).c_str());
        }
      int wd = engine::Weekday(day);
      ++puzzles;
      // The test for empty rows is needed because all_of is true for an empty range. A puzzle
      // counts as themed only if each row carries the theme among its tags from the second on; the
      // first tag is skipped.
      themed += !p.rows.empty() && std::all_of(p.rows.begin(), p.rows.end(), [&](const std::string& r) {
        auto& tags = bank->at(r).tags;
        return std::find(tags.begin() + 1, tags.end(), p.theme) != tags.end();
      });
      score[wd] += PackChecker::Difficulty(p, *bank);
      rows[wd] += static_cast<double>(p.rows.size());
      ++count[wd];
    }
    // Must come after the repeat check, or each word would be found as used on its own day. Only
    // the latest use is kept, which is enough because the days run forward and the latest one is
    // the nearest.
    for (auto& w : words) lastUsed[w] = day;
  }
  std::printf("\nweekday    puzzles  rows  difficulty\n");
  // A weekday without puzzles prints zeros instead of dividing by zero.
  for (int wd = 0; wd < 7; ++wd)
    std::printf("%-9s  %7d  %4.1f  %10.2f\n", kWeekdays[wd], count[wd], count[wd] ? rows[wd] / count[wd] : 0.0,
                count[wd] ? score[wd] / count[wd] : 0.0);
  std::printf("\n%d daily puzzles of %d, %d themed; %d findings: %d open, %d reviewed\n", puzzles, year, themed,
              open + reviewed, open, reviewed);
  return open ? 1 : 0;
}

// Needs WordNet but not scowl. Nothing is written unless the bank, the allow list and WordNet
// could all be loaded, so a failed run leaves the earlier list in place.
int Lookalikes(const engine::Storage& storage, const std::string& dir, const std::string& allowFile,
               const std::string& out) {
  auto bank = ReadBank(storage, dir);
  auto allowText = storage.ReadAll(allowFile);
  if (!bank) return 1;
  if (!allowText) return UsageFailure("packtool", "cannot read the allow list " + allowFile);
  auto wordnet = WordNet::Load();
  if (!wordnet) return std::fprintf(stderr, "packtool: needs WordNet (apt-get install wordnet-base)\n"), 1;
  std::string text = PackChecker::LookalikeList(*bank, *wordnet, AllowList::ReadWords(*allowText));
  if (!storage.WriteAllAtomic(out, text)) return std::fprintf(stderr, "packtool: cannot write %s\n", out.c_str()), 1;
  std::printf("wrote %s\n", out.c_str());
  return 0;
}

// The clue file is optional, and without it an empty map goes to the assembler. Problems from the
// clues and from the assembly share one list, and any of them stops the output.
int Csv(const engine::Storage& storage, const std::string& csv, const std::string& clues, const std::string& out) {
  auto csvText = storage.ReadAll(csv);
  if (!csvText) return UsageFailure("packtool", "cannot read " + csv);
  std::vector<PackProblem> problems;
  std::map<std::string, std::string> clueMap;
  if (!clues.empty()) {
    auto clueText = storage.ReadAll(clues);
    if (!clueText) return UsageFailure("packtool", "cannot read " + clues);
    clueMap = PackAssembler::ParseClues(*clueText, problems);
  }
  auto data = PackAssembler::Assemble(*csvText, clueMap, problems);
  if (!data || !problems.empty()) return Report(problems);
  std::string json = LevelPack::ToJson(*data);
  // Without --out the JSON itself goes to stdout, and the summary line is left out so that it does
  // not end up in the JSON.
  if (out.empty()) return std::fputs(json.c_str(), stdout), 0;
  if (!storage.WriteAllAtomic(out, json)) return std::fprintf(stderr, "packtool: cannot write %s\n", out.c_str()), 1;
  std::printf("wrote %s: %zu puzzles\n", out.c_str(), data->levelContainers.size());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // out stays empty until a mode is chosen, because its default depends on the mode: the assets
  // folder for a build, lookalikes.tsv in the sources folder for --lookalikes, and stdout for
  // --csv.
  std::string checkPack, clues, out, csv, sources = "assets/content", allow = "assets/content/allow.txt";
  bool check = false, lookalikes = false;
  std::optional<engine::CivilDate> daily;
  // For checkDaily, 0 means the option was not given. Its accepted range starts at 1971, so no
  // real year can be taken for that.
  int days = 1, checkDaily = 0;
  try {
    CommandLine args(argc, argv);
    while (!args.Done()) {
      std::string a = args.Next();
      if (a == "--help") return std::fputs(kHelp, stdout), 0;
      if (a == "--check") check = true;
      else if (a == "--lookalikes") lookalikes = true;
      else if (a == "--check-pack") checkPack = args.Value(a);
      else if (a == "--csv") csv = args.Value(a);
      else if (a == "--clues") clues = args.Value(a);
      else if (a == "--out") out = args.Value(a);
      else if (a == "--sources") sources = args.Value(a);
      else if (a == "--allow") allow = args.Value(a);
      else if (a == "--daily") {
        daily = engine::ParseIsoDate(args.Value(a));
        if (!daily) throw UsageError("--daily needs a date YYYY-MM-DD");
      } else if (a == "--check-daily") checkDaily = static_cast<int>(args.Integer(a, 1971, 9999));
      else if (a == "--days") days = static_cast<int>(args.Integer(a, 1, 100000));
      else throw UsageError("unknown argument " + a);
    }
    // Each mode given adds 1, so --check with --daily makes 2 and is refused, while a sum of 0 is
    // allowed and leads to the build at the end. As at most one mode is left, the order of the
    // tests below does not matter.
    if (check + !checkPack.empty() + !csv.empty() + daily.has_value() + (checkDaily != 0) + lookalikes > 1)
      throw UsageError("give one of --check, --check-pack, --csv, --daily, --check-daily and --lookalikes");
    if (days != 1 && !daily) throw UsageError("--days goes with --daily");
    if (!clues.empty() && csv.empty()) throw UsageError("--clues goes with --csv");
  } catch (const UsageError& e) {
    return UsageFailure("packtool", e.what());
  }

  engine::Storage storage(".");
  if (!checkPack.empty()) return CheckPack(storage, checkPack);
  if (!csv.empty()) return Csv(storage, csv, clues, out);
  if (check) return Check(storage, sources, allow);
  if (daily) return Daily(sources, *daily, days);
  if (lookalikes) return Lookalikes(storage, sources, allow, out.empty() ? sources + "/lookalikes.tsv" : out);
  if (checkDaily) return CheckDaily(storage, sources, allow, checkDaily);
  return Build(storage, sources, out.empty() ? "assets" : out);
}
