// packtool: builds the game's puzzle pack and the tutorial's puzzle from the clue bank and the
// puzzle list, checks those sources against the editor's rules, or checks a pack file.
#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "content/AllowList.h"
#include "content/DailyChecker.h"
#include "content/DailyPuzzle.h"
#include "content/LevelPack.h"
#include "content/PackAssembler.h"
#include "content/PackBuilder.h"
#include "content/PackChecker.h"
#include "content/Thesaurus.h"
#include "content/Zipf.h"
#include "engine/Calendar.h"
#include "engine/Resources.h"
#include "engine/Storage.h"

namespace {

// Turns the command line into one mode of work and returns that mode's result as the exit code.
// Sources and word lists are loaded by helpers that print their own message and return an empty
// optional on failure, so a mode only has to stop. Problems gather in a list that the parsers and
// builders append to, and the writing modes look at it before they touch a file. The checking
// modes collect findings instead, print them all and fail only on those not reviewed. Checking and
// writing the daily bank share one build routine, so both judge the same bank.
const char* kHelp =
    "usage: packtool [--sources DIR] [--out DIR]\n"
    "       packtool --check [--sources DIR] [--allow FILE]\n"
    "       packtool --check-pack PACK\n"
    "       packtool --csv CSV [--clues FILE] [--out PACK]\n"
    "       packtool --daily-bank [--sources DIR] [--allow FILE] [--out FILE]\n"
    "       packtool --daily YYYY-MM-DD [--days N] [--bank FILE]\n"
    "       packtool --check-daily YEAR[..YEAR] [--sources DIR] [--allow FILE] [--bank FILE]\n"
    "\n"
    "(default)      builds OUT/levels.json and OUT/tutorial.json (OUT defaults to assets) from\n"
    "               DIR/clues.tsv and DIR/puzzles.tsv (DIR defaults to assets/content). Puzzle 0 is\n"
    "               the tutorial's; each row's index is the first occurrence of its hidden letter.\n"
    "               The same sources always give the same bytes. Nothing is written on a problem.\n"
    "--check        checks the sources and prints every finding as \"puzzle N (N,word), row R:\n"
    "               rule: ...\": structure (the build's and the game's rules), size (bank against\n"
    "               scowl), allow (answers and hidden words on --allow, default\n"
    "               assets/content/allow.txt), stem (answer or a shared root in its clue),\n"
    "               hidden-stem (the hidden word or a root of it in a clue), row-stem (two rows\n"
    "               sharing a root), row-synonym (two rows of one length that mean the same),\n"
    "               sibling (another answer of the puzzle in a clue), flat (a one-word clue after\n"
    "               level 2), repeat (an answer used twice), hidden-row (a hidden word used as a\n"
    "               row), duplicate-clue, template (more than three clues opening with the same\n"
    "               two words), theme (a row not tagged with its puzzle's theme), lone-tag (a tag\n"
    "               on one bank answer only), synonym (a same-length synonym by WordNet's first\n"
    "               senses or by the MyThes thesaurus, on the allow list or common by scowl, with\n"
    "               the same letter at the marked place), curve (a level scoring below the one\n"
    "               before), rarity (one of the last five levels outside mean Zipf 2.9..3.4, by\n"
    "               DIR/zipf.tsv) and boss (a level's fifth puzzle scoring below another of its\n"
    "               level). Stem, hidden-stem, row-stem, row-synonym, sibling, flat, theme and\n"
    "               synonym findings on a bank entry marked \"reviewed: <why>\" are printed as\n"
    "               reviewed and pass. Then prints the difficulty per puzzle and per level the\n"
    "               difficulty, mean Zipf, mean scowl size, clue styles and \"X, or Y\" clues.\n"
    "               Exit 1 on any finding that is not reviewed.\n"
    "--check-pack   reads a pack file (assets/levels.json) and prints every break of the game's\n"
    "               and the authoring rules. Exit 1 on any.\n"
    "--csv CSV      assembles a pack from puzzlegen's output and a clue file of \"answer = clue\"\n"
    "               lines (the generator's route, for trying generated puzzles).\n"
    "--daily-bank   builds FILE (default assets/daily.tsv), the daily bank the game reads, from\n"
    "               DIR/daily/*.tsv: each answer with its Zipf value (DIR/zipf.tsv) and its\n"
    "               same-length synonyms (WordNet and the thesaurus), without any clue that is the\n"
    "               answer's clue in DIR/clues.tsv. Run it after changing a theme file.\n"
    "--daily DATE   prints the daily puzzle of DATE and of the N-1 days after it (--days, default\n"
    "               1): hidden word, theme, weekday, difficulty and rows with their clues, built\n"
    "               from --bank (default assets/daily.tsv) as the game builds them.\n"
    "--check-daily  checks the theme files (DIR/daily/*.tsv: format, allow, length, clues, styles,\n"
    "               stem, sibling, theme-name, pack-clue, flat, double, template, size, catch-all,\n"
    "               duplicate-theme, season) and that --bank is what they build (shipped), then\n"
    "               builds the daily puzzle of every day of the years and prints every finding of\n"
    "               the rules within a puzzle (as --check), repeat (an answer again within 60\n"
    "               days), repeat-puzzle (a whole puzzle again), season (a seasonal theme out of\n"
    "               its season) and week (a day scoring no more than the day before, Monday to\n"
    "               Sunday), then the figures: themes by kind, and per weekday the puzzles, rows,\n"
    "               difficulty, mean Zipf and clue styles. Exit 1 on any finding that is not\n"
    "               reviewed.\n"
    "--help         show this text\n";

// Indexed by engine::Weekday and by the per-weekday figures in CheckDaily, so Monday must stay at
// 0 and Sunday at 6.
const char* const kWeekdays[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

// The result doubles as an exit code: 0 for an empty list, 1 otherwise. Callers that must fail
// even with an empty list discard it and return their own value.
int Report(const std::vector<PackProblem>& problems) {
  for (auto& p : problems) std::printf("%s\n", p.ToString().c_str());
  return problems.empty() ? 0 : 1;
}

// An unreadable file gives exit code 2 through UsageFailure, while a file that was read but breaks
// a rule gives 1 through Report.
int CheckPack(const engine::Storage& storage, const std::string& file) {
  auto text = storage.ReadAll(file);
  if (!text) return UsageFailure("packtool", "cannot read " + file);
  std::vector<PackProblem> problems;
  // The two rule checks need parsed data, so they run only when Read succeeds; otherwise the
  // problems Read has noted are what gets printed.
  if (auto data = LevelPack::Read(*text, problems)) {
    problems = LevelPack::Check(*data);
    auto authoring = LevelPack::CheckAuthoring(*data);
    problems.insert(problems.end(), authoring.begin(), authoring.end());
    if (problems.empty()) std::printf("%s: %zu puzzles, no problem\n", file.c_str(), data->levelContainers.size());
  }
  return Report(problems);
}

// Empty only when one of the two files cannot be read, and the message is then already printed.
// Lines that fail to parse are added to problems while the sources are still returned, so a caller
// has to test both the result and the list.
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

// Nothing is written until both files have parsed and the build has succeeded without a problem.
int Build(const engine::Storage& storage, const std::string& dir, const std::string& out) {
  std::vector<PackProblem> problems;
  auto sources = ReadSources(storage, dir, problems);
  if (!sources) return 1;
  auto built = PackBuilder::Build(*sources, problems);
  // The comma drops Report's result in favour of a fixed 1: a build that returned nothing must
  // fail even if it listed no problem, where Report alone would give 0.
  if (!built || !problems.empty()) return Report(problems), 1;
  // Both JSON texts are made while the list is set up, before the first write. Each file is then
  // replaced atomically on its own, levels.json first.
  for (auto& [file, text] : {std::pair{out + "/levels.json", LevelPack::ToJson(built->pack)},
                             std::pair{out + "/tutorial.json", LevelPack::ToJson(built->tutorial)}})
    if (!storage.WriteAllAtomic(file, text)) return std::fprintf(stderr, "packtool: cannot write %s\n", file.c_str()), 1;
  std::printf("wrote %s/levels.json (%zu puzzles) and %s/tutorial.json\n", out.c_str(),
              built->pack.levelContainers.size(), out.c_str());
  return 0;
}

// The word lists the checks read: the allow list, WordNet, scowl, the thesaurus and the Zipf table.
struct Lists {
  std::set<std::string> allow;
  std::optional<WordNet> wordnet;
  std::optional<Scowl> scowl;
  std::optional<Thesaurus> thesaurus;
  Zipf zipf;
  // Hands out the addresses of this object's own members, so the Lists must stay alive and in
  // place while the result is used. The three optionals are dereferenced without a test; LoadLists
  // returns a Lists only when all three are filled.
  PackChecker::Inputs Inputs() const { return {&allow, &*wordnet, &*scowl, &*thesaurus, &zipf}; }
};

// Prints the reason itself before returning empty. The callers then exit with 1: the 2 that
// UsageFailure returns is discarded by the comma operator, and only its message counts.
std::optional<Lists> LoadLists(const engine::Storage& storage, const std::string& dir, const std::string& allowFile) {
  Lists l;
  auto allowText = storage.ReadAll(allowFile);
  auto zipfText = storage.ReadAll(dir + "/zipf.tsv");
  if (!allowText) return UsageFailure("packtool", "cannot read the allow list " + allowFile), std::nullopt;
  if (!zipfText) return UsageFailure("packtool", "cannot read " + dir + "/zipf.tsv (tools/zipf builds it)"), std::nullopt;
  std::vector<PackProblem> problems;
  // Any problem in the Zipf table stops here, before the three installed word lists are loaded, so
  // a malformed table is reported without them being present.
  l.zipf = Zipf::Parse(*zipfText, problems);
  if (!problems.empty()) return Report(problems), std::nullopt;
  l.allow = AllowList::ReadWords(*allowText);
  l.wordnet = WordNet::Load();
  l.scowl = Scowl::Load();
  l.thesaurus = Thesaurus::Load();
  if (!l.wordnet || !l.scowl || !l.thesaurus) {
    std::fprintf(stderr, "packtool: needs WordNet, scowl and the thesaurus (apt-get install wordnet-base scowl mythes-en-us)\n");
    return std::nullopt;
  }
  return l;
}

// Runs in stages, each needing the one before: read the sources, stop on parse problems, load the
// lists, then apply the rules. A malformed source is therefore reported as such, without rule
// findings based on half-read data.
int Check(const engine::Storage& storage, const std::string& dir, const std::string& allowFile) {
  std::vector<PackProblem> problems;
  auto sources = ReadSources(storage, dir, problems);
  if (!sources) return 1;
  if (!problems.empty()) return Report(problems);
  auto lists = LoadLists(storage, dir, allowFile);
  if (!lists) return 1;

  auto findings = PackChecker::Check(*sources, lists->Inputs());
  int open = 0, reviewed = 0;
  for (auto& f : findings) {
    // A reviewed finding is still printed and counted, but only open ones decide the exit code: 5
    // findings with 5 reviewed return 0, and with 4 reviewed return 1.
    if (f.Reviewed()) ++reviewed;
    else ++open;
    // The joined review text is a temporary that lives until the end of this whole statement, so
    // its c_str() is valid inside printf. Storing that pointer in a variable first would leave it
    // dangling.
    std::printf("%s%s\n", f.where.ToString().c_str(), f.Reviewed() ? (" (reviewed: " + f.review + ")").c_str() : "");
  }
  PackFigures fig = PackChecker::Figures(*sources, lists->zipf);
  std::printf("\npuzzle difficulty:");
  // Starts a new line before every tenth entry and numbers puzzles from 1: i = 0 opens the first
  // line with "1:", i = 10 opens the second with "11:".
  for (size_t i = 0; i < fig.difficulty.size(); ++i) std::printf("%s%zu:%.2f", i % 10 ? " " : "\n  ", i + 1, fig.difficulty[i]);
  std::printf("\n\nlevel  difficulty  mean zipf  mean size  def blank trivia misdirect  \"X, or Y\"\n");
  for (size_t l = 0; l < fig.levelDifficulty.size(); ++l) {
    std::printf("%5zu  %10.2f", l + 1, fig.levelDifficulty[l]);
    // There can be more level difficulties than level sizes, and a level beyond the sizes shows
    // its difficulty alone. The Zipf, style and double figures are indexed under this same test,
    // so they must be at least as long as levelSize.
    if (l < fig.levelSize.size())
      std::printf("  %9.2f  %9.1f  %3d %5d %6d %9d  %9d", fig.levelZipf[l], fig.levelSize[l], fig.levelStyles[l][0],
                  fig.levelStyles[l][1], fig.levelStyles[l][2], fig.levelStyles[l][3], fig.levelDoubles[l]);
    std::printf("\n");
  }
  std::printf("\n%d puzzles, %d themed, %d repeats; %zu findings: %d open, %d reviewed\n", fig.puzzles, fig.themed,
              fig.repeats, findings.size(), open, reviewed);
  return open ? 1 : 0;
}

// The pack's sources for the daily bank's rules; a problem in them stops the build.
std::optional<ContentSources> ReadPack(const engine::Storage& storage, const std::string& dir) {
  std::vector<PackProblem> problems;
  auto sources = ReadSources(storage, dir, problems);
  // Folds ReadSources' two kinds of failure into one: unreadable files and parse problems both
  // come back empty, with the reason printed. Callers need to test only the result.
  if (sources && !problems.empty()) return Report(problems), std::nullopt;
  return sources;
}

// The daily bank built from its sources, with the findings on them.
std::optional<DailyBank> BuildDailyBank(const engine::Storage& storage, const std::string& dir, const Lists& lists,
                                        std::vector<PackFinding>* findings) {
  // The pack is needed in both uses, since its bank goes into the build as well as into the
  // checks. A problem in it ends the work even when findings are being collected.
  auto pack = ReadPack(storage, dir);
  if (!pack) return std::nullopt;
  std::vector<PackProblem> problems;
  auto themes = DailyChecker::ReadThemes(dir + "/daily", problems);
  // The findings pointer selects how strict this is. With a list, problems in the theme files
  // become "format" findings and the build goes on, so that one run can show everything. With
  // null, as when writing the bank, the first sign of a problem prints the list and stops, and the
  // bank rules are not run.
  if (findings) {
    for (auto& p : problems) findings->push_back({p, "format", ""});
    // Has to come before the build below, which moves the themes away.
    auto more = DailyChecker::CheckBank(themes, pack->bank, pack->HiddenWords(), lists.Inputs());
    findings->insert(findings->end(), more.begin(), more.end());
  } else if (!problems.empty()) {
    return Report(problems), std::nullopt;
  }
  return DailyChecker::Build(std::move(themes), pack->bank, lists.zipf, lists.Inputs());
}

int WriteDailyBank(const engine::Storage& storage, const std::string& dir, const std::string& allowFile,
                   const std::string& out) {
  auto lists = LoadLists(storage, dir, allowFile);
  if (!lists) return 1;
  // Null asks for the strict build, so a malformed theme file can't lead to a written bank.
  auto bank = BuildDailyBank(storage, dir, *lists, nullptr);
  if (!bank) return 1;
  if (!storage.WriteAllAtomic(out, DailyBank::ToText(*bank))) return std::fprintf(stderr, "packtool: cannot write %s\n", out.c_str()), 1;
  // Counts entries per theme, so an answer listed in two themes adds 2.
  size_t answers = 0;
  for (auto& t : bank->themes) answers += t.answers.size();
  std::printf("wrote %s: %zu themes, %zu answers\n", out.c_str(), bank->themes.size(), answers);
  return 0;
}

// Used for the finished bank file, which is all that --daily needs: no sources or word lists are
// loaded on that path.
std::optional<DailyBank> ReadDailyBank(const std::string& file) {
  std::vector<PackProblem> problems;
  auto text = engine::Storage(".").ReadAll(file);
  if (!text) return std::fprintf(stderr, "packtool: cannot read %s\n", file.c_str()), std::nullopt;
  auto bank = DailyBank::FromText(*text, problems);
  if (!bank) Report(problems);
  return bank;
}

int Daily(const std::string& bankFile, const engine::CivilDate& first, int days) {
  auto bank = ReadDailyBank(bankFile);
  if (!bank) return 1;
  // Works on day numbers rather than dates, so month and year ends need no care. The end is
  // exclusive: with days = 3 the loop covers first, first + 1 and first + 2.
  for (int64_t day = engine::DayNumber(first); day < engine::DayNumber(first) + days; ++day) {
    // The same day is asked for twice: Day gives the theme, difficulty and styles, For gives the
    // level with its hidden word and rows. The lines below join the two by the row's word, so both
    // must come from the same bank and day.
    DailyDay d = DailyPuzzle::Day(*bank, day);
    LevelConteiner level = DailyPuzzle::For(*bank, day);
    std::printf("%s %s: %s, theme %s, difficulty %.2f\n", engine::IsoDate(engine::DateOfDay(day)).c_str(),
                kWeekdays[engine::Weekday(day)], level.verticalWord.c_str(), d.source.theme.c_str(), d.difficulty);
    for (auto& row : *level.crossWords) {
      // The Zipf value is looked up in the bank under the day's theme, and stays 0 if the word
      // isn't found there. The bank holds it as a whole number of hundredths, so 345 prints as
      // 3.45.
      int zipf = 0;
      for (auto& t : bank->themes)
        if (t.tag == d.source.theme)
          for (auto& a : t.answers)
            if (a.answer == row.word) zipf = a.zipf;
      std::printf("  %-8s %c  zipf %.2f %-9s %s\n", row.word.c_str(), row.word[row.index], zipf / 100.0,
                  d.bank.at(row.word).style.c_str(), row.clue.c_str());
    }
  }
  return 0;
}

int CheckDaily(const engine::Storage& storage, const std::string& dir, const std::string& allowFile,
               const std::string& bankFile, int fromYear, int toYear) {
  auto lists = LoadLists(storage, dir, allowFile);
  if (!lists) return 1;
  std::vector<PackFinding> findings;
  auto bank = BuildDailyBank(storage, dir, *lists, &findings);
  if (!bank) return 1;
  // Compares the file byte for byte with a fresh build. A missing file is the same finding as a
  // stale one, and neither stops the run, because the checks that follow use the fresh build and
  // not this file.
  auto shipped = storage.ReadAll(bankFile);
  if (!shipped || *shipped != DailyBank::ToText(*bank))
    findings.push_back({{-1, -1, "shipped: " + bankFile + " is not what the theme files build (run packtool --daily-bank)", ""},
                        "shipped", ""});
  DailyFigures fig;
  // The end passed is 1 January after the last year, so leap years need no special case:
  // 2024..2025 gives two day numbers 731 apart, which is 366 + 365.
  auto days = DailyChecker::CheckDays(*bank, engine::DayNumber({fromYear, 1, 1}), engine::DayNumber({toYear + 1, 1, 1}),
                                      lists->Inputs(), fig);
  findings.insert(findings.end(), days.begin(), days.end());
  int open = 0, reviewed = 0;
  for (auto& f : findings) {
    f.Reviewed() ? ++reviewed : ++open;
    std::printf("%s%s\n", f.where.ToString().c_str(), f.Reviewed() ? (" (reviewed: " + f.review + ")").c_str() : "");
  }
  size_t seasonal = 0, holidays = 0, answers = 0;
  std::set<std::string> distinct;
  for (auto& t : bank->themes) {
    seasonal += t.Seasonal();
    // A theme counts as a holiday when its tag has a nonzero Holiday value in the first year of
    // the range; the later years aren't asked.
    holidays += DailyBank::Holiday(t.tag, fromYear) != 0;
    // Gathers two counts at once: an answer found in two themes adds 1 to distinct and 2 to
    // answers.
    for (auto& a : t.answers) distinct.insert(a.answer), ++answers;
  }
  std::printf("\nbank: %zu themes (%zu seasonal, %zu of them holidays; %zu all the year), %zu distinct answers (%zu "
              "theme entries)\n",
              bank->themes.size(), seasonal, holidays, bank->themes.size() - seasonal, distinct.size(), answers);
  std::printf("days: %d, %d of them on a seasonal theme, %zu themes drawn, %d with no puzzle\n", fig.days,
              fig.seasonalDays, fig.daysOfTheme.size(), fig.empty);
  // The starting values are the opposite extremes, so the first theme replaces both. Over 365 days
  // with themes drawn 3 and 9 times, fewest goes from 365 to 3 and most from 0 to 9.
  int fewest = fig.days, most = 0;
  for (auto& [tag, n] : fig.daysOfTheme) fewest = std::min(fewest, n), most = std::max(most, n);
  std::printf("days per theme drawn: %d to %d; holidays on their own theme: %d of %d\n", fewest, most,
              fig.holidaysOnTheirTheme, fig.holidays);
  std::printf("weeks rising every day Monday to Sunday: %d of %d\n", fig.rampingWeeks, fig.weeks);
  std::printf("\nweekday    puzzles  rows  difficulty  mean zipf   def blank trivia misdirect\n");
  for (int wd = 0; wd < 7; ++wd)
    std::printf("%-9s  %7d  %4.1f  %10.2f  %9.2f  %4d %5d %6d %9d\n", kWeekdays[wd], fig.count[wd], fig.rows[wd],
                fig.difficulty[wd], fig.zipf[wd], fig.styles[wd][0], fig.styles[wd][1], fig.styles[wd][2],
                fig.styles[wd][3]);
  std::printf("\n%d daily puzzles of %d..%d; %d findings: %d open, %d reviewed\n", fig.days, fromYear, toYear,
              open + reviewed, open, reviewed);
  return open ? 1 : 0;
}

// Clues are optional: without a clue file the assembler receives an empty map.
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
  // Adds to the same list as the clue parser, so a bad clue line prevents the output just as a bad
  // puzzle does.
  auto data = PackAssembler::Assemble(*csvText, clueMap, problems);
  if (!data || !problems.empty()) return Report(problems);
  std::string json = LevelPack::ToJson(*data);
  // Without --out the JSON alone goes to stdout, with no summary line, so it can be piped into a
  // file or another program.
  if (out.empty()) return std::fputs(json.c_str(), stdout), 0;
  if (!storage.WriteAllAtomic(out, json)) return std::fprintf(stderr, "packtool: cannot write %s\n", out.c_str()), 1;
  std::printf("wrote %s: %zu puzzles\n", out.c_str(), data->levelContainers.size());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // out has no default here because its meaning depends on the mode: a folder for the build, a
  // file for --csv and --daily-bank. Each use below fills in its own fallback when it is empty.
  std::string checkPack, clues, out, csv, sources = "assets/content", allow = "assets/content/allow.txt",
                                          bank = "assets/daily.tsv";
  bool check = false, dailyBank = false;
  std::optional<engine::CivilDate> daily;
  int days = 1, fromYear = 0, toYear = 0;
  try {
    CommandLine args(argc, argv);
    while (!args.Done()) {
      std::string a = args.Next();
      // Takes effect as soon as it is reached: arguments after it are not looked at, but a bad one
      // before it has already been reported.
      if (a == "--help") return std::fputs(kHelp, stdout), 0;
      if (a == "--check") check = true;
      else if (a == "--daily-bank") dailyBank = true;
      else if (a == "--check-pack") checkPack = args.Value(a);
      else if (a == "--csv") csv = args.Value(a);
      else if (a == "--clues") clues = args.Value(a);
      else if (a == "--out") out = args.Value(a);
      else if (a == "--sources") sources = args.Value(a);
      else if (a == "--allow") allow = args.Value(a);
      else if (a == "--bank") bank = args.Value(a);
      else if (a == "--daily") {
        daily = engine::ParseIsoDate(args.Value(a));
        if (!daily) throw UsageError("--daily needs a date YYYY-MM-DD");
      } else if (a == "--check-daily") {
        std::string years = args.Value(a);
        size_t dots = years.find("..");
        // Demanding exactly four digits makes the text comparison agree with numeric order, so
        // "1970" is refused and "1971" accepted, and keeps stoi within range. An accepted year is
        // never 0, which lets fromYear != 0 stand for the mode being chosen.
        auto year = [&](const std::string& y) {
          if (y.size() != 4 || y.find_first_not_of("0123456789") != std::string::npos || y < "1971")
            throw UsageError("--check-daily needs a year YYYY or YYYY..YYYY");
          return std::stoi(y);
        };
        // Without ".." find returns npos and substr takes the whole text, so "2025" sets both
        // years to 2025. In "2024..2026" dots is 4, and the parts start at 0 and 6. "2024.."
        // leaves an empty second part, which the length test refuses.
        fromYear = year(years.substr(0, dots));
        toYear = dots == std::string::npos ? fromYear : year(years.substr(dots + 2));
        if (toYear < fromYear) throw UsageError("--check-daily needs the earlier year first");
      } else if (a == "--days") days = static_cast<int>(args.Integer(a, 1, 100000));
      else throw UsageError("unknown argument " + a);
    }
    // Each mode given adds 1 to the sum, so two or more are an error. A sum of 0 is allowed and
    // leads to the default build.
    if (check + !checkPack.empty() + !csv.empty() + daily.has_value() + (fromYear != 0) + dailyBank > 1)
      throw UsageError("give one of --check, --check-pack, --csv, --daily, --check-daily and --daily-bank");
    if (days != 1 && !daily) throw UsageError("--days goes with --daily");
    if (!clues.empty() && csv.empty()) throw UsageError("--clues goes with --csv");
  } catch (const UsageError& e) {
    return UsageFailure("packtool", e.what());
  }

  // Rooted at the working directory to agree with the theme folder, whose path goes to ReadThemes
  // directly and not through this object. With another root, a relative --sources would point at
  // two different places.
  engine::Storage storage(".");
  if (!checkPack.empty()) return CheckPack(storage, checkPack);
  if (!csv.empty()) return Csv(storage, csv, clues, out);
  if (check) return Check(storage, sources, allow);
  if (daily) return Daily(bank, *daily, days);
  // Without --out the bank is written to the --bank path, the one that --daily and --check-daily
  // read.
  if (dailyBank) return WriteDailyBank(storage, sources, allow, out.empty() ? bank : out);
  if (fromYear) return CheckDaily(storage, sources, allow, bank, fromYear, toYear);
  return Build(storage, sources, out.empty() ? "assets" : out);
}
