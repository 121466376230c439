// The scripted driver: plays the game without a window by stepping frames of 1/60 s and injecting
// the input a player would give (taps that go through the UI and physics ray casts, on-screen key
// presses, drags), and dumps what a player would see as one line of JSON. Used by
// `wordspine --headless` and by the end-to-end tests. Borrows the Engine it is given; main thread.
#pragma once
#include <functional>
#include <iosfwd>
#include <stdexcept>
#include <string>

#include "engine/Engine.h"
#include "engine/Json.h"

// A script error: the message names the problem; RunScript adds the line.
struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class HeadlessDriver {
 public:
  static constexpr float kFrame = 1.0f / 60;
  static constexpr float kTypeInterval = 0.15f;
  // Draws the current frame into a PNG; installed by a front end that can draw.
  using Screenshotter = std::function<bool(engine::Engine&, const std::string& path)>;

  explicit HeadlessDriver(engine::Engine& engine) : engine_(engine) {}
  void SetScreenshotter(Screenshotter s) { screenshotter_ = std::move(s); }

  void Frames(int n);
  // Steps frames until at least `seconds` of game time have passed.
  void Wait(double seconds);
  // Press in one frame, release in the next, at a layout point (origin bottom left, y up).
  void Tap(engine::Vector2 point);
  void TapTile(int row, int column);
  void Key(const std::string& letter);  // a letter, or "backspace"
  void Type(const std::string& word);
  void Drag(engine::Vector2 from, engine::Vector2 to, double seconds);
  void TapButton(const std::string& nameOrPath);
  void Screenshot(const std::string& path);
  engine::Json Dump() const;
  // Plays as a player who knows the answers: taps each empty tile of `row` and presses its letter.
  // Returns the commands it ran, one a line, so that a script can replay them.
  std::string FillRow(int row);
  // FillRow for every row in turn, letting each row's jumps land first, then waits out the ending.
  std::string SolvePuzzle();

  // Runs a script, one command a line, `#` starts a comment. Returns the exit status: 0, or 2
  // with a message naming the line on `err`. `quit` ends the game as the application quitting.
  int RunScript(std::istream& script, std::ostream& out, std::ostream& err);
  // Runs one command (no comment); throws ScriptError on a bad one.
  void Run(const std::string& line, std::ostream& out);

  engine::Vector2 TileScreenPoint(int row, int column) const;
  engine::Vector2 ButtonPoint(const std::string& nameOrPath) const;

 private:
  engine::Engine& engine_;
  Screenshotter screenshotter_;
};

// `wordspine --headless ...`: parses the flags, runs the script or the monkey (Monkey.h), returns
// the exit status.
int RunHeadless(int argc, char** argv, HeadlessDriver::Screenshotter screenshotter = {});
