// wordlist-clean: cuts every line of a word-list file at its first semicolon, in place, through a
// one-object scene holding the TextFileProcessor component (the file's folder is the data folder).
#include <cstdio>
#include <filesystem>
#include <string>

#include "CommandLine.h"
#include "content/TextFileProcessor.h"
#include "engine/Engine.h"

namespace {

const char* kHelp =
    "usage: wordlist-clean FILE\n"
    "\n"
    "Cuts every line of FILE at its first semicolon and writes the file back in place (atomically):\n"
    "\"cat;noun\" becomes \"cat\", a line starting with a semicolon becomes empty, a line without one\n"
    "is kept. Line order and line endings are kept, and so is a last line without a line feed.\n"
    "Exits with 1 when the file is missing or cannot be rewritten.\n"
    "\n"
    "options:\n"
    "  --help  show this text\n";

}  // namespace

int main(int argc, char** argv) {
  std::string file;
  try {
    CommandLine args(argc, argv);
    while (!args.Done()) {
      std::string a = args.Next();
      if (a == "--help") return std::fputs(kHelp, stdout), 0;
      if (a.rfind("--", 0) == 0) throw UsageError("unknown option " + a);
      if (!file.empty()) throw UsageError("give one file, not several");
      file = a;
    }
    if (file.empty()) throw UsageError("give the file to clean");
  } catch (const UsageError& e) {
    return UsageFailure("wordlist-clean", e.what());
  }

  std::filesystem::path path = std::filesystem::absolute(file);
  engine::Engine eng({path.parent_path().string(), WORDSPINE_ASSETS_DIR, 1});
  bool reported = false;
  eng.logger().SetSink([&](const std::string& line) {
    std::fprintf(stderr, "wordlist-clean: %s\n", line.c_str());
    reported = true;  // the cleaner only speaks when something went wrong
  });
  eng.RegisterScene(0, [&](engine::Scene& scene) {
    scene.CreateObject("TextFileProcessor").AddComponent<TextFileProcessor>([&](TextFileProcessor& t) {
      t.fileName = path.filename().string();
    });
  });
  eng.LoadScene(0);
  eng.Step(0);
  return reported ? 1 : 0;
}
