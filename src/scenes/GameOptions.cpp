/*
 * Turns the argument list into a GameOptions value in two steps: a loop reads one flag at a time
 * with its value, then the combinations of flags are checked. The first problem found goes into
 * `error` and ends the reading, so later code can rely on the fields only when `error` is empty.
 * The small parsers at the top report failure by returning false, and the loop words the message.
 */
#include "scenes/GameOptions.h"

#include <charconv>
#include <climits>

namespace {
// Limits for either side of --size, both ends included.
constexpr int kMinSide = 120, kMaxSide = 16384;

// Accepts the text only if the number uses all of it, so "12x", " 12", "+12" and a value too large
// for T all fail. On "12x" `out` has already been set to 12, so callers must go by the result.
template <class T>
bool Number(const std::string& text, T& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

// Splits at the first lower-case x: "450x800" gives 450 and 800, while "450x800x2" fails because
// "800x2" is not a number. `w` and `h` may have changed even when the result is false.
bool Size(const std::string& text, int& w, int& h) {
  auto x = text.find('x');
  if (x == std::string::npos) return false;
  return Number(text.substr(0, x), w) && Number(text.substr(x + 1), h) && w >= kMinSide && h >= kMinSide &&
         w <= kMaxSide && h <= kMaxSide;
}

// A count or index from 0 to INT_MAX.
bool Count(const std::string& text, std::optional<int>& out) {
  // Parsed into a local first, so `out` stays as it was when the text is refused. "-5" is a valid
  // int and needs the test for a negative value.
  int value = 0;
  if (!Number(text, value) || value < 0) return false;
  out = value;
  return true;
}
}  // namespace

GameOptions GameOptions::Parse(int argc, const char* const* argv) {
  GameOptions o;
  bool windowFlag = false;
  std::string firstWindowFlag;
  // Starts at 1 to skip the program's name. When a flag with a value is repeated, the last one
  // wins.
  for (int i = 1; i < argc && o.error.empty(); ++i) {
    std::string arg = argv[i], value;
    bool inlineValue = false;
    // Only arguments that begin with "--" are split, and at the first '=', so "--data-dir=a=b"
    // gives the folder "a=b".
    if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = arg.substr(eq + 1);
      arg = arg.substr(0, eq);
      inlineValue = true;
    }
    // Without an inline value this takes the next argument whatever it looks like, which lets
    // "--script -" work, and moves `i` past it. On failure it has set `error` already, so callers
    // test it before the value and do not overwrite its message.
    auto takeValue = [&]() -> bool {
      if (inlineValue) return true;
      if (i + 1 >= argc) {
        o.error = arg + " needs a value";
        return false;
      }
      value = argv[++i];
      return true;
    };
    // Keeps the first window-only flag by name for the message about --headless. --size does not
    // call this, as it applies to both kinds of run.
    auto window = [&] {
      if (!windowFlag) firstWindowFlag = arg;
      windowFlag = true;
    };
    if (arg == "--help" || arg == "-h") {
      o.help = true;
    } else if (arg == "--verbose") {
      o.verbose = true;
    } else if (arg == "--headless") {
      o.headless = true;
    } else if (arg == "--fullscreen") {
      window();
      o.fullscreen = true;
    } else if (arg == "--size") {
      o.sizeGiven = true;
      if (takeValue() && !Size(value, o.width, o.height))
        o.error = "--size wants WIDTHxHEIGHT in points, for example 450x800, not \"" + value + "\"";
    } else if (arg == "--data-dir") {
      if (takeValue() && value.empty()) o.error = "--data-dir needs a folder";
      o.dataDir = value;
    } else if (arg == "--pack") {
      if (takeValue() && value.empty()) o.error = "--pack needs a file";
      o.pack = value;
    } else if (arg == "--seed") {
      // Parsing as unsigned 64-bit refuses a minus sign and allows the full range up to
      // UINT64_MAX.
      uint64_t seed = 0;
      if (takeValue()) {
        if (Number(value, seed)) o.seed = seed;
        else o.error = "--seed wants a whole number from 0 to " + std::to_string(UINT64_MAX) + ", not \"" + value + "\"";
      }
    } else if (arg == "--scene") {
      if (takeValue()) {
        if (auto id = SceneNamed(value)) o.scene = *id;
        else o.error = "--scene wants launch, menu, game, kit, daily or replay (or 0 to 5), not \"" + value + "\"";
      }
    } else if (arg == "--puzzle") {
      if (takeValue() && !Count(value, o.puzzle)) o.error = "--puzzle wants a puzzle number, not \"" + value + "\"";
    } else if (arg == "--date") {
      if (takeValue()) {
        if (auto date = engine::ParseIsoDate(value)) o.date = *date;
        else o.error = "--date wants a day as YYYY-MM-DD, for example 2027-01-04, not \"" + value + "\"";
      }
    } else if (arg == "--script") {
      if (takeValue() && value.empty()) o.error = "--script needs a file, or - for standard input";
      o.script = value;
    } else if (arg == "--monkey") {
      if (takeValue() && !Count(value, o.monkeyEvents)) o.error = "--monkey wants a count of events, not \"" + value + "\"";
    } else {
      o.error = "unknown option " + arg;
    }
  }
  // Help skips the checks on combinations, so "--headless --help" is not an error.
  if (!o.error.empty() || o.help) return o;
  // Tests whether a count was given, not its value, so "--monkey 0" counts as driven too.
  bool driven = !o.script.empty() || o.monkeyEvents;
  // One chain, so a single message is set. The comparison in the second test is true when --script
  // and --monkey are both given or both absent, since exactly one is wanted.
  if (o.headless && windowFlag) o.error = firstWindowFlag + " is for the window, not for --headless";
  else if (o.headless && o.script.empty() == !o.monkeyEvents)
    o.error = "--headless needs either --script FILE (or - for standard input) or --monkey N";
  else if (!o.headless && driven) o.error = std::string(o.monkeyEvents ? "--monkey" : "--script") + " needs --headless";
  return o;
}

engine::WallClock GameOptions::PinnedClock(int utcOffsetMinutes) const {
  constexpr int64_t kDay = 86400, kNoon = kDay / 2;
  // Noon UTC of that day minus the zone's offset: at +120 minutes, 43200 - 7200 = 36000 seconds,
  // which is 10:00 UTC and 12:00 local. `date` is read without a check. The 64-bit 60 keeps the
  // product from being computed as an int.
  return {engine::DayNumber(*date) * kDay + kNoon - utcOffsetMinutes * int64_t{60}, utcOffsetMinutes};
}

// Written by hand, so a flag, scene name or default size changed in Parse or the struct has to be
// changed here as well.
std::string GameOptions::Usage(const std::string& program) {
  return "Usage: " + program + " [options]\n"
         "       " + program + " --headless (--script FILE|- | --monkey N) [options]\n"
         "Wordspine, the word puzzle, in a window, or played by a script without one.\n"
         "\n"
         "  --fullscreen       fill the screen\n"
         "  --size WxH         window size in points (default 450x800, or the last one); headless: the\n"
         "                     screen laid out and screenshot for\n"
         "  --data-dir DIR     keep progress and settings in DIR\n"
         "  --pack FILE        play the puzzles of FILE\n"
         "  --seed N           seed the random numbers (replays)\n"
         "  --scene N          start in scene N: launch (default), menu, game, kit, daily or replay, or 0 to 5\n"
         "  --puzzle N         open puzzle N\n"
         "  --date YYYY-MM-DD  play as if today were that day (the clock stands at its local noon)\n"
         "  --verbose          write the developer log lines (they name the answers) to standard error\n"
         "  --help             show this text\n"
         "\n"
         "  --headless --script FILE   run the game without a window, one command a line (- reads\n"
         "                             standard input)\n"
         "  --headless --monkey N      play N random events and check the game's invariants\n"
         "  Every flag also takes its value as --flag=value.\n";
}
