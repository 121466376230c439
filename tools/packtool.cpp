// packtool: builds the game's puzzle pack from the generator's CSV and a clue file, or checks a
// pack against the rules the game relies on and the authoring rules.
#include <cstdio>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "content/LevelPack.h"
#include "content/PackAssembler.h"
#include "engine/Storage.h"

namespace {

const char* kHelp =
    "usage: packtool --check PACK\n"
    "       packtool [--clues FILE] [--out PACK] CSV\n"
    "\n"
    "--check PACK   reads a pack (assets/levels.json) and prints every problem with its puzzle and\n"
    "               row: the rules the game relies on (a row per letter of the vertical word, the\n"
    "               letter at each row's index, lower-case a-z words, a comma in the name) and the\n"
    "               authoring rules (rows of 3 to 7 letters, vertical words of 4 to 8, index at the\n"
    "               letter's first occurrence, clues of 1 to 60 characters without their answer, no\n"
    "               answer twice in a puzzle, names \"<number>,<verticalWord>\"). Exit 1 on any problem.\n"
    "\n"
    "CSV            the puzzlegen output (Assets/Levels/Levels.csv): head lines \"i,verticalWord\" and\n"
    "               row lines \"i,word,clue,index\". A row's clue column is either the placeholder\n"
    "               \"clue\", looked up in the clue file, or a clue written in by hand (commas allowed).\n"
    "               Puzzle i is named \"<i+1>,<verticalWord>\" (lower case, spaces removed).\n"
    "--clues FILE   the clue file: one \"answer = clue\" per line, for example\n"
    "                   owl = Night bird that hoots\n"
    "               Blank lines and lines starting with # are skipped; a later line for the same\n"
    "               answer replaces an earlier one. Text is UTF-8.\n"
    "--out PACK     where to write the pack (default: standard output). Nothing is written when\n"
    "               any row lacks a word or a clue or the pack breaks a rule above; the problems are\n"
    "               printed and the exit code is 1.\n"
    "--help         show this text\n";

int Report(const std::vector<PackProblem>& problems) {
  for (auto& p : problems) std::printf("%s\n", p.ToString().c_str());
  return problems.empty() ? 0 : 1;
}

int Check(const engine::Storage& storage, const std::string& file) {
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

}  // namespace

int main(int argc, char** argv) {
  std::string check, clues, out, csv;
  try {
    CommandLine args(argc, argv);
    while (!args.Done()) {
      std::string a = args.Next();
      if (a == "--help") return std::fputs(kHelp, stdout), 0;
      if (a == "--check") check = args.Value(a);
      else if (a == "--clues") clues = args.Value(a);
      else if (a == "--out") out = args.Value(a);
      else if (a.rfind("--", 0) == 0) throw UsageError("unknown option " + a);
      else if (!csv.empty()) throw UsageError("give one CSV file, not several");
      else csv = a;
    }
    if (check.empty() == csv.empty()) throw UsageError("give either --check PACK or a CSV file");
    if (!check.empty() && (!clues.empty() || !out.empty())) throw UsageError("--check takes no other option");
  } catch (const UsageError& e) {
    return UsageFailure("packtool", e.what());
  }

  engine::Storage storage(".");
  if (!check.empty()) return Check(storage, check);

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
  if (out.empty()) return std::fputs(json.c_str(), stdout), 0;
  if (!storage.WriteAllAtomic(out, json)) return std::fprintf(stderr, "packtool: cannot write %s\n", out.c_str()), 1;
  std::printf("wrote %s: %zu puzzles\n", out.c_str(), data->levelContainers.size());
  return 0;
}
