// The wordspine program's command line, one parser for the window and for --headless (the
// scripted driver and the monkey): "--flag value" and "--flag=value" alike, scenes by name or
// number, seeds of the full 64 bits. Parse never exits or prints; main decides what to do with
// `help` and `error`. A plain value; main calls Parse once.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "core/SceneId.h"
#include "engine/Calendar.h"

struct GameOptions {
  bool headless = false;
  bool help = false;
  bool verbose = false;  // developer log lines on stderr (they name the answers)
  // The window (not with --headless).
  bool fullscreen = false;
  // Both: the window's size, or the screen a headless run lays out and screenshots for.
  int width = 450, height = 800;  // points, portrait
  bool sizeGiven = false;         // --size was on the command line (else the window's last size)
  std::string dataDir;           // empty: the platform's folder (the monkey: a scratch folder)
  std::string pack;              // empty: the game's own pack
  std::optional<uint64_t> seed;  // none: a fresh seed every launch (headless: 1)
  SceneId scene = SceneId::Launch;
  std::optional<int> puzzle;     // the puzzle to open, stored as the current one
  // The day the platform's wall clock is pinned to (repeatable screenshots and tests); none: the
  // real clock.
  std::optional<engine::CivilDate> date;
  // --headless only: one of the two.
  std::string script;            // a file, or "-" for standard input
  std::optional<int> monkeyEvents;
  std::string error;  // what was wrong with the arguments; empty when they were fine

  // The wall clock standing at local noon of `date` (which must be set) in that time zone.
  engine::WallClock PinnedClock(int utcOffsetMinutes) const;

  static GameOptions Parse(int argc, const char* const* argv);
  static std::string Usage(const std::string& program);
};
