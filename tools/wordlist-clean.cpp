// wordlist-clean: cuts every line of a word-list file at its first semicolon, in place, through a
// one-object scene holding the TextFileProcessor component (the file's folder is the data folder).
#include <cstdio>
#include <filesystem>
#include <string>

#include "CommandLine.h"
#include "content/TextFileProcessor.h"
#include "engine/Engine.h"
#include "engine/ScratchFolder.h"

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

  // The cleaner reads its file through the data folder. A link to the file's folder inside a
  // scratch data folder lets it reach the file, and replace it atomically in its own folder,
  // while the engine's start-up sees only the scratch folder.
  std::filesystem::path path = std::filesystem::absolute(file);
  engine::ScratchFolder data;
  std::error_code ec;
  std::filesystem::create_directory_symlink(path.parent_path(), data.path() / "folder", ec);
  if (ec) return std::fprintf(stderr, "wordlist-clean: cannot reach %s: %s\n", path.c_str(), ec.message().c_str()), 1;
  std::string linked = (data.path() / "folder").string();

  engine::NullPlatform platform(data.path().string());
  engine::Engine eng({platform, WORDSPINE_ASSETS_DIR, 1});
  bool reported = false;
  eng.logger().SetSink([&](std::string line) {
    if (size_t at = line.find(linked); at != std::string::npos) line.replace(at, linked.size(), path.parent_path().string());
    std::fprintf(stderr, "wordlist-clean: %s\n", line.c_str());
    reported = true;  // the cleaner only speaks when something went wrong
  });
  eng.RegisterScene(0, [&](engine::Scene& scene) {
    scene.CreateObject("TextFileProcessor").AddComponent<TextFileProcessor>([&](TextFileProcessor& t) {
      t.fileName = "folder/" + path.filename().string();
    });
  });
  eng.LoadScene(0);
  eng.Step(0);
  return reported ? 1 : 0;
}
