/*
 * Reads the arguments from left to right into a DesktopOptions and stops at the first mistake,
 * which it leaves as a sentence in `error`. A value may follow its option after "=" or as the next
 * argument, and a repeated option overwrites the earlier one. Numbers go through Number, which
 * accepts a text only as a whole.
 */
#include "frontend/sdl/DesktopOptions.h"

#include <charconv>

namespace sdlfront {

namespace {
constexpr int kMinSide = 120, kMaxSide = 16384;

template <class T>
bool Number(const std::string& text, T& out) {
  // from_chars skips no spaces and fails on overflow. For "12a" it stops at the "a", so the end
  // check refuses the text, although out already holds 12.
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

// "450x800" splits at the first x into 450 and 800. On failure w and h may already be changed, so
// the caller has to report an error.
bool Size(const std::string& text, int& w, int& h) {
  auto x = text.find('x');
  if (x == std::string::npos) return false;
  return Number(text.substr(0, x), w) && Number(text.substr(x + 1), h) && w >= kMinSide && h >= kMinSide &&
         w <= kMaxSide && h <= kMaxSide;
}
}  // namespace

DesktopOptions DesktopOptions::Parse(int argc, const char* const* argv) {
  DesktopOptions o;
  for (int i = 1; i < argc && o.error.empty(); ++i) {
    std::string arg = argv[i], value;
    bool inlineValue = false;
    // Only "--" options are split, and at the first "=", so "--pack=a=b" gives the value "a=b".
    if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = arg.substr(eq + 1);
      arg = arg.substr(0, eq);
      inlineValue = true;
    }
    // Moves i past a separate value, so the loop does not read it as an option. Whatever comes
    // next is taken: "--pack --help" names a pack "--help".
    auto takeValue = [&]() -> bool {
      if (inlineValue) return true;
      if (i + 1 >= argc) {
        o.error = arg + " needs a value";
        return false;
      }
      value = argv[++i];
      return true;
    };
    if (arg == "--help" || arg == "-h") {
      o.help = true;
    } else if (arg == "--fullscreen") {
      o.fullscreen = true;
    } else if (arg == "--size") {
      if (takeValue() && !Size(value, o.width, o.height))
        o.error = "--size wants WIDTHxHEIGHT in points, for example 450x800, not \"" + value + "\"";
    } else if (arg == "--data-dir") {
      if (takeValue() && value.empty()) o.error = "--data-dir needs a folder";
      o.dataDir = value;
    } else if (arg == "--pack") {
      if (takeValue() && value.empty()) o.error = "--pack needs a file";
      o.pack = value;
    } else if (arg == "--seed") {
      // Parsed into a local, so o.seed stays unset unless the number is good. Being unsigned, it
      // refuses "-1".
      uint64_t seed = 0;
      if (takeValue()) {
        if (Number(value, seed)) o.seed = seed;
        else o.error = "--seed wants a whole number, not \"" + value + "\"";
      }
    } else if (arg == "--scene") {
      if (takeValue() && (!Number(value, o.scene) || o.scene < 0))
        o.error = "--scene wants a scene number (0 launch, 1 menu, 2 game), not \"" + value + "\"";
    } else {
      o.error = "unknown option " + arg;
    }
  }
  return o;
}

std::string DesktopOptions::Usage(const std::string& program) {
  return "Usage: " + program + " [options]\n"
         "Wordspine, the word puzzle, in a window.\n"
         "\n"
         "  --fullscreen       fill the screen\n"
         "  --size WxH         window size in points (default 450x800)\n"
         "  --data-dir DIR     keep progress and settings in DIR\n"
         "  --pack FILE        play the puzzles of FILE\n"
         "  --seed N           seed the random numbers (replays)\n"
         "  --scene N          start in scene N: 0 launch (default), 1 menu, 2 game\n"
         "  --help             show this text\n"
         "\n"
         "  --headless --script FILE   run the game without a window\n";
}

}  // namespace sdlfront
