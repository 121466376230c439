// puzzlegen: draws rows for vertical words from the word list and writes
// Assets/Levels/Levels.csv under the output folder, through a one-object scene holding the
// PuzzleGenerator component (the way the authoring scene runs it).
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "content/PuzzleGenerator.h"
#include "engine/Engine.h"
#include "engine/ScratchFolder.h"

namespace {

// Turns command-line words into a puzzle CSV by running the generator component inside a small
// engine instance. Parse fills the options, main loads the word list into the engine's resources
// and moves to the output folder, and a scene with one object hands lengths and words to the
// component. Loading the scene and stepping once does the work, and the log tells whether the
// writing failed.
const char* kHelp =
    "usage: puzzlegen [options] WORD...\n"
    "\n"
    "Draws one word per letter of each vertical WORD (a word, or a phrase in quotes whose spaces\n"
    "are skipped), holding that letter, and writes every puzzle in order to\n"
    "Assets/Levels/Levels.csv under the output folder: a head line \"i,WORD\", then one line\n"
    "\"i,word,clue,index\" per letter (\"clue\" is a placeholder; index is the letter's first\n"
    "position in the word). The counts of candidate words are logged on stderr.\n"
    "\n"
    "options:\n"
    "  --min N      shortest row word (default 3)\n"
    "  --max N      longest row word (default 5)\n"
    "  --dict FILE  word list, one word per line (default: the build's ospd list)\n"
    "  --seed N     seed of the random draws (default 1); the same seed gives the same file\n"
    "  --out DIR    folder to write under, created if missing (default: the current folder)\n"
    "  --help       show this text\n";

struct Options {
  int min = 3, max = 5;
  uint64_t seed = 1;
  std::string dict, out;
  std::vector<std::string> words;
};

Options Parse(CommandLine& args) {
  Options o;
  // Turned off by a bare "--", after which arguments starting with dashes are taken as words: "--
  // --min" gives the word "--min".
  bool flags = true;
  while (!args.Done()) {
    std::string a = args.Next();
    if (flags && a == "--") flags = false;
    else if (flags && a == "--min") o.min = static_cast<int>(args.Integer(a, 1, 100));
    else if (flags && a == "--max") o.max = static_cast<int>(args.Integer(a, 1, 100));
    else if (flags && a == "--seed") o.seed = static_cast<uint64_t>(args.Integer(a, 0, INT64_MAX));
    else if (flags && a == "--dict") o.dict = args.Value(a);
    else if (flags && a == "--out") o.out = args.Value(a);
    else if (flags && a.rfind("--", 0) == 0) throw UsageError("unknown option " + a);
    else o.words.push_back(a);
  }
  if (o.words.empty()) throw UsageError("give at least one vertical word");
  if (o.min > o.max) throw UsageError("--min " + std::to_string(o.min) + " is above --max " + std::to_string(o.max));
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  // Help is looked for before any parsing, so it wins wherever it stands, even beside arguments
  // that Parse would refuse.
  for (int i = 1; i < argc; ++i)
    if (std::string(argv[i]) == "--help") return std::fputs(kHelp, stdout), 0;
  Options o;
  try {
    CommandLine args(argc, argv);
    o = Parse(args);
  } catch (const UsageError& e) {
    return UsageFailure("puzzlegen", e.what());
  }

  // Gives the engine a data folder of its own. Locals are destroyed in reverse order, so the
  // folder and the platform outlive the engine that uses them.
  engine::ScratchFolder data;
  engine::NullPlatform platform(data.path().string());
  engine::Engine eng({platform, WORDSPINE_ASSETS_DIR, o.seed});
  if (!o.dict.empty()) {
    auto text = eng.storage().ReadAll(o.dict);
    if (!text) return UsageFailure("puzzlegen", "cannot read the word list " + o.dict);
    // The given list is registered under the name that the default branch looks up, so the two
    // ways differ only in where the text comes from.
    eng.resources().Register("ospd", *text);
  } else if (!eng.resources().LoadText("ospd")) {
    std::fprintf(stderr, "puzzlegen: no ospd word list in %s; build the assets or pass --dict\n", WORDSPINE_ASSETS_DIR);
    return 1;
  }
  if (!o.out.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(o.out, ec);
    // Overwrites the error code of the call before it. Testing it once is enough, as a folder that
    // could not be created cannot be entered either.
    std::filesystem::current_path(o.out, ec);
    if (ec) return std::fprintf(stderr, "puzzlegen: cannot use the folder %s: %s\n", o.out.c_str(), ec.message().c_str()), 1;
  }

  bool failed = false;
  // A failed write is recognised only by the start of its log line. If that wording changes in the
  // generator, this test has to change too, or the tool reports success without a file. The sink
  // is set before the scene loads so that no such line is missed.
  eng.logger().SetSink([&](const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
    if (line.rfind("Could not write ", 0) == 0) failed = true;
  });
  std::string path;
  eng.RegisterScene(0, [&](engine::Scene& scene) {
    auto& gen = scene.CreateObject("PuzzleGenerator").AddComponent<PuzzleGenerator>([&](PuzzleGenerator& g) {
      g.puzzleSieze = {o.min, o.max};
      g.verticalWords = o.words;
    });
    // Kept for the final message, where it is joined to the current folder, which is the output
    // folder by then.
    path = gen.getPath();
  });
  eng.LoadScene(0);
  eng.Step(0);
  if (failed) return 1;
  std::printf("wrote %s\n", (std::filesystem::current_path() / path).c_str());
  return 0;
}
