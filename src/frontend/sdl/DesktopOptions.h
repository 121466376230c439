// The desktop program's command line: window (--fullscreen, --size WxH), data folder
// (--data-dir DIR), puzzle pack (--pack FILE), random seed (--seed N), first scene (--scene N) and
// --help. Parse never exits or prints; main decides what to do with `help` and `error`. A plain
// value; main calls Parse once.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace sdlfront {

struct DesktopOptions {
  bool fullscreen = false;
  int width = 450, height = 800;  // window size in points, portrait
  std::string dataDir;            // empty: the platform's default folder
  std::string pack;               // empty: the game's own pack
  std::optional<uint64_t> seed;   // none: a fresh seed every launch
  int scene = 0;
  bool help = false;
  std::string error;  // what was wrong with the arguments; empty when they were fine

  static DesktopOptions Parse(int argc, const char* const* argv);
  static std::string Usage(const std::string& program);
};

}  // namespace sdlfront
