// The scripted driver: plays the game without a window by stepping frames of 1/60 s and injecting
// the input a player would give (taps that go through the UI and physics ray casts, on-screen key
// presses, drags), and dumps what a player would see as one line of JSON. Used by
// `wordspine --headless` and by the end-to-end tests; screenshots are painted by the engine's
// platform. Borrows the Engine it is given; main thread. A test harness, not a platform: it drives
// the game through the engine's input queue as a front end would.
#pragma once
#include <functional>
#include <iosfwd>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/Engine.h"
#include "engine/Json.h"
#include "engine/Platform.h"
#include "scenes/GameOptions.h"

// A script error: the message names the problem; RunScript adds the line.
struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class HeadlessDriver {
 public:
  static constexpr float kFrame = 1.0f / 60;
  static constexpr float kTypeInterval = 0.15f;
  // Screenshots are drawn one pixel per layout unit, in the screen's shape: a phone's or a
  // tablet's is the canvas; a screen wider than a square shows the background beside it.
  static constexpr int kShotWidth = 1080, kShotHeight = 1920;
  // The platform a headless run plays on, over a data folder (empty: the platform's own).
  using PlatformMaker = std::function<std::unique_ptr<engine::Platform>(const std::string& dataFolder)>;

  explicit HeadlessDriver(engine::Engine& engine) : engine_(engine) {}

  // Called after every frame the driver steps, as a front end would draw it (the kill test notes
  // what each frame showed).
  std::function<void()> afterFrame;

  // The screen played on, in points (the design's 1080 x 1920 until told): the canvas takes its shape.
  void SetScreenSize(int width, int height);

  void Frames(int n);
  // Steps frames until at least `seconds` of game time have passed.
  void Wait(double seconds);
  // Press in one frame, release in the next, at a layout point (origin bottom left, y up).
  void Tap(engine::Vector2 point);
  void TapTile(int row, int column);
  void Key(const std::string& letter);  // a letter, or "backspace"
  void Type(const std::string& word);
  // A physical key, as a keyboard would give it: a letter, or tab, return, space, escape, the arrows
  // or backspace; one frame.
  void Press(const std::string& name);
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
  int shotWidth_ = kShotWidth, shotHeight_ = kShotHeight;
};
