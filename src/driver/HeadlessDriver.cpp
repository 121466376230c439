/*
 * Plays the game from script text by queueing pointer and key events, stepping the engine in fixed
 * frames and reading the state back as JSON. RunScript feeds lines to Run, which checks the
 * arguments and calls the matching method; taps on tiles, keys and buttons are all worked out to a
 * screen point and end in Tap. FillRow and SolvePuzzle look at Dump, act through Run and return
 * the commands they ran, so that the text can be replayed as a script. A command that cannot be
 * carried out throws ScriptError, which RunScript reports with its line number.
 */
#include "driver/HeadlessDriver.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <vector>

#include "board/TileScript.h"
#include "board/WordManager.h"
#include "board/WordScript.h"
#include "core/GameManager.h"
#include "core/StoredPreferences.h"
#include "engine/Camera.h"
#include "engine/Ui.h"
#include "input/InputManager.h"
#include "input/KeyScript.h"
#include "input/KeyboardManger.h"

using engine::Json;
using engine::Vector2;

namespace {

// The topmost object's name is left out: Ok inside Panel inside a root Canvas gives "Panel/Ok". An
// object without a parent gives its own name.
std::string PathOf(const engine::GameObject& obj) {
  std::string path = obj.name;
  for (const engine::GameObject* p = obj.parent(); p && p->parent(); p = p->parent()) path = p->name + "/" + path;
  return path;
}

// True when `path` ("A/B/C" or just "C") names obj: the last names match obj and its parents.
bool Names(const engine::GameObject& obj, const std::string& path) {
  // Compares from the last name backwards while climbing the parents. For "Panel/Ok" it tests "Ok"
  // against obj, then "Panel" against its direct parent; no level may be skipped, but whatever
  // lies above Panel is not looked at.
  const engine::GameObject* o = &obj;
  size_t end = path.size();
  while (true) {
    size_t slash = path.rfind('/', end == 0 ? 0 : end - 1);
    size_t begin = slash == std::string::npos ? 0 : slash + 1;
    if (!o || o->name != path.substr(begin, end - begin)) return false;
    if (slash == std::string::npos) return true;
    end = slash;
    o = o->parent();
  }
}

template <class T>
T* Find(engine::Engine& e) {
  return e.scene() ? e.scene()->FindObjectOfType<T>() : nullptr;
}

float ParseFloat(const std::string& s) {
  size_t used = 0;
  float v = 0;
  try { v = std::stof(s, &used); } catch (...) { used = 0; }
  // stof stops at the first character it cannot use, so "1.5x" leaves `used` at 3 of 4 and is
  // refused. It also accepts "nan" and "inf", which the finite test keeps out. Expects a non-empty
  // text, as the words that Run splits off are.
  if (used != s.size() || !std::isfinite(v)) throw ScriptError("not a number: '" + s + "'");
  return v;
}

int ParseInt(const std::string& s) {
  size_t used = 0;
  int v = 0;
  try { v = std::stoi(s, &used); } catch (...) { used = 0; }
  // "3.5" is refused, not cut to 3: stoi uses one character of the three.
  if (used != s.size()) throw ScriptError("not a whole number: '" + s + "'");
  return v;
}

}  // namespace

// A quit during a frame ends the loop early, and a count of 0 or less steps nothing.
void HeadlessDriver::Frames(int n) {
  for (int i = 0; i < n && !engine_.quitting(); ++i) {
    engine_.Step(kFrame);
    if (afterFrame) afterFrame();
  }
}

void HeadlessDriver::Wait(double seconds) {
  // The small allowance keeps rounding in the summed frame times from costing one frame more. Time
  // moves in whole frames, so a wait can last up to a frame longer than asked; zero or negative
  // seconds step nothing.
  double end = engine_.preciseTime() + seconds - engine::Engine::kTimeEpsilon;
  while (engine_.preciseTime() < end && !engine_.quitting()) {
    engine_.Step(kFrame);
    if (afterFrame) afterFrame();
  }
}

// Press and release fall in separate frames, so the game sees the pointer held for one; a tap
// takes two frames in all.
void HeadlessDriver::Tap(Vector2 p) {
  engine_.input().QueuePointerMove(p);
  engine_.input().QueuePointerDown(p);
  Frames(1);
  engine_.input().QueuePointerUp(p);
  Frames(1);
}

Vector2 HeadlessDriver::TileScreenPoint(int row, int column) const {
  auto* words = Find<WordManager>(engine_);
  if (!words || row < 0 || row >= static_cast<int>(words->_words.size())) throw ScriptError("no row " + std::to_string(row));
  auto& tiles = words->_words[row]->wordTiles;
  if (column < 0 || column >= static_cast<int>(tiles.size()))
    throw ScriptError("row " + std::to_string(row) + " has no tile " + std::to_string(column));
  engine::Camera* camera = engine::Camera::main();
  if (!camera) throw ScriptError("no camera");
  // Worked out anew for each call, because the point holds only for the camera's present place and
  // size.
  return camera->WorldToScreenPoint(tiles[column]->gameObject().position());
}

void HeadlessDriver::TapTile(int row, int column) { Tap(TileScreenPoint(row, column)); }

// Taps the key drawn on the screen, so the letter takes the same path as a finger's. Press queues
// a keyboard event instead and needs no on-screen keyboard.
void HeadlessDriver::Key(const std::string& letter) {
  auto* keyboard = Find<KeyboardManger>(engine_);
  if (!keyboard) throw ScriptError("no keyboard in this scene");
  KeyScript* key = letter == "backspace" ? keyboard->backSpace : keyboard->KeyFor(letter);
  if (!key) throw ScriptError("no key for '" + letter + "'");
  Tap(key->gameObject().GetComponent<engine::RectTransform>()->worldRect().center());
}

void HeadlessDriver::Press(const std::string& name) {
  using engine::Key;
  static const std::map<std::string, Key> kKeys{
      {"tab", Key::Tab},   {"return", Key::Return}, {"space", Key::Space}, {"escape", Key::Escape},      {"up", Key::Up},
      {"down", Key::Down}, {"left", Key::Left},     {"right", Key::Right}, {"backspace", Key::Backspace}};
  engine::KeyPress press;
  if (auto it = kKeys.find(name); it != kKeys.end()) press.key = it->second;
  else if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') press = {Key::Letter, name[0]};
  else throw ScriptError("press takes a letter or tab, return, space, escape, up, down, left, right or backspace");
  engine_.input().QueueKey(press);
  Frames(1);
}

void HeadlessDriver::Type(const std::string& word) {
  for (char c : word) {
    double start = engine_.preciseTime();
    Key(std::string(1, c));
    // Key has already used two frames, so only the rest of the interval is waited, and the letters
    // start about kTypeInterval apart whatever the tap took.
    Wait(start + kTypeInterval - engine_.preciseTime());
  }
}

void HeadlessDriver::Drag(Vector2 from, Vector2 to, double seconds) {
  engine::Input& in = engine_.input();
  in.QueuePointerMove(from);
  in.QueuePointerDown(from);
  Frames(1);
  // One move per frame, and at least one, so that a drag of 0 seconds still reaches its end. With
  // 10 steps each frame covers a tenth of the way.
  int steps = std::max(1, static_cast<int>(std::lround(seconds / kFrame)));
  for (int i = 1; i <= steps; ++i) {
    float f = static_cast<float>(i) / steps;
    in.QueuePointerMove(from + (to - from) * f);
    Frames(1);
  }
  in.QueuePointerUp(to);
  Frames(1);
  Frames(1);  // the finger is off the glass for a frame, as a hand is between two gestures
}

Vector2 HeadlessDriver::ButtonPoint(const std::string& nameOrPath) const {
  engine::GameObject* found = nullptr;
  if (engine_.scene())
    engine::EventSystem::ForEachInDrawOrder(*engine_.scene(), [&](engine::GameObject& obj) {
      // The first match in draw order wins. A name used more than once needs its parents in the
      // path to tell the objects apart.
      if (!found && Names(obj, nameOrPath)) found = &obj;
    });
  if (!found) throw ScriptError("no active UI object named '" + nameOrPath + "'");
  return found->GetComponent<engine::RectTransform>()->worldRect().center();
}

void HeadlessDriver::TapButton(const std::string& nameOrPath) { Tap(ButtonPoint(nameOrPath)); }

void HeadlessDriver::SetScreenSize(int width, int height) {
  engine_.SetScreenSize(width, height);
  // Read after the engine has taken the new size, since the canvas height may follow from it. The
  // picture's width keeps the screen's proportions: a 1080 by 2160 screen with a canvas height of
  // 1920 gives 960, or kShotWidth if that is larger. `height` divides, so it must not be 0.
  shotHeight_ = static_cast<int>(std::lround(engine_.canvasHeight()));
  shotWidth_ = std::max(kShotWidth, static_cast<int>(std::lround(static_cast<double>(width) * shotHeight_ / height)));
}

void HeadlessDriver::Screenshot(const std::string& path) {
  if (!engine_.platform().Screenshot(engine_, path, shotWidth_, shotHeight_))
    throw ScriptError("could not paint or write " + path + " (a build without the SDL front end cannot paint)");
}

// Steps no frame. A service the scene lacks leaves its fields at plain values, such as wordsLeft
// 0, selected -1, an empty clue and no rows, so the command works in any scene.
Json HeadlessDriver::Dump() const {
  Json d;
  d["time"] = std::round(engine_.preciseTime() * 1000) / 1000;
  d["scene"] = engine_.scene() ? engine_.scene()->index() : -1;
  d["coins"] = StoredPreferences::GetInt(pref::Coin);
  d["puzzleIndex"] = StoredPreferences::GetInt(pref::PuzzleIndex);
  d["levelIndex"] = StoredPreferences::GetInt(pref::LevelIndex);
  auto* game = Find<GameManager>(engine_);
  d["gameOver"] = game && game->gameOver;
  // The puzzle on the board: its name ("daily,2027-01-04" for a daily), hidden word and clues.
  if (game && !game->currentLevel().name.empty()) {
    const LevelConteiner& level = game->currentLevel();
    Json clues = Json::array();
    for (const CrossWord& row : *level.crossWords) clues.push_back(row.clue);
    d["puzzle"] = Json{{"name", level.name}, {"hiddenWord", level.verticalWord}, {"clues", clues}};
  }
  auto* words = Find<WordManager>(engine_);
  auto* input = Find<InputManager>(engine_);
  d["wordsLeft"] = words ? words->WordsLeft() : 0;
  int selected = -1;
  Json rows = Json::array();
  if (words) {
    for (size_t r = 0; r < words->_words.size(); ++r) {
      WordScript* w = words->_words[r];
      if (input && input->_selectedWord == w) selected = static_cast<int>(r);
      // One character per tile while each tile shows a single letter, with "." for an empty one,
      // so a position in `shown` is also a column. FillRow depends on this when it compares
      // `shown` with `word`.
      std::string shown;
      for (auto* t : w->wordTiles) {
        const std::string& c = t->IsSolved() ? t->_correctDisplay->text : t->_textDisplay->text;
        shown += c.empty() ? "." : c;
      }
      // Stays -1 unless the row is selected and its selected tile is not used.
      int cursor = -1;
      if (w->IsSelected() && w->_selectedTile && !w->_selectedTile->IsUsed()) cursor = w->_selectedTile->Index();
      rows.push_back(Json{{"word", w->Word()}, {"solved", w->IsSolved()}, {"shown", shown},
                          {"revealed", w->_unlockedLetterIndexes}, {"cursor", cursor}});
    }
  }
  d["selected"] = selected;
  d["clue"] = input && input->clueDisplay ? input->clueDisplay->text : "";
  d["rows"] = rows;
  std::string keys;
  if (auto* keyboard = Find<KeyboardManger>(engine_))
    for (auto* k : keyboard->_keyButtons)
      if (k != keyboard->backSpace && k->_bttn && k->_bttn->interactable) keys += k->letter();
  // Sorted, so that the result does not depend on the order of the keyboard's buttons.
  std::sort(keys.begin(), keys.end());
  d["keysEnabled"] = keys;
  if (auto* cam = engine::Camera::main()) {
    auto p = cam->gameObject().position();
    // Widened to double before rounding: 0.1f would otherwise be written with the float's stray
    // digits, as 0.10000000149.
    auto r3 = [](float v) { return std::round(static_cast<double>(v) * 1000) / 1000; };
    d["camera"] = Json{{"x", r3(p.x)}, {"y", r3(p.y)}, {"size", r3(cam->orthographicSize)}};
  }
  // The table's rows in the order a tap applies them.
  Json armed = Json::array();
  if (game) {
    std::vector<const PowerUpKind*> rows;
    for (const PowerUpKind& kind : PowerUps()) rows.push_back(&kind);
    // The array carries no names, so a reader tells the power-ups apart by position alone;
    // changing an applyRank moves them.
    std::sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->applyRank < b->applyRank; });
    for (const PowerUpKind* kind : rows) armed.push_back(game->IsArmed(kind->id));
  }
  d["armed"] = armed;
  Json prefs = Json::object();
  // Walks kTable and not Entries(), so the power-up prices are left out. The values are those the
  // game reads, after defaults and clamping.
  for (auto& e : StoredPreferences::kTable) {
    if (e.type == PrefType::Int) prefs[e.key] = StoredPreferences::GetInt(e.key);
    else prefs[e.key] = StoredPreferences::GetFloat(e.key);
  }
  d["prefs"] = prefs;
  d["giftProgress"] = StoredPreferences::GetFloat(pref::GiftProgress);
  Json ui = Json::array();
  if (engine_.scene())
    engine::EventSystem::ForEachInDrawOrder(*engine_.scene(), [&](engine::GameObject& obj) {
      auto* text = obj.GetComponent<engine::Text>();
      auto* button = obj.GetComponent<engine::Button>();
      auto* toggle = obj.GetComponent<engine::Toggle>();
      auto* image = obj.GetComponent<engine::Image>();
      // Plain containers are skipped. An object with several of these parts makes one entry with
      // all their fields, so a button with an image has both "interactable" and "fill".
      if (!text && !button && !toggle && !image) return;
      Json entry{{"name", PathOf(obj)}};
      if (text) entry["text"] = text->text;
      if (button) entry["interactable"] = button->interactable;
      if (toggle) entry["on"] = toggle->isOn();
      if (image) entry["fill"] = std::round(static_cast<double>(image->fillAmount) * 1000) / 1000;
      ui.push_back(entry);
    });
  d["ui"] = ui;
  return d;
}

// Fills the empty tiles of one row with three commands each; for row 2, column 0 and the letter c
// these are "tap-tile 2 0", "key c" and a wait.
std::string HeadlessDriver::FillRow(int row) {
  std::string commands;
  std::ostringstream sink;
  // Runs the very text it records, so a replay parses the same numbers and waits as long. The
  // output goes to a sink, as none of these commands prints.
  auto run = [&](const std::string& c) {
    commands += c + "\n";
    Run(c, sink);
  };
  // Taken once, before typing starts: the columns to fill come from this view and are not looked
  // at again.
  Json rows = Dump()["rows"];
  if (row < 0 || row >= static_cast<int>(rows.size())) throw ScriptError("no row " + std::to_string(row));
  std::string word = rows[row]["word"], shown = rows[row]["shown"];
  for (size_t c = 0; c < word.size(); ++c) {
    // A tile that shows a letter is left alone, even when the letter typed there is wrong.
    if (shown[c] != '.') continue;
    run("tap-tile " + std::to_string(row) + " " + std::to_string(c));
    run("key " + std::string(1, word[c]));
    run("wait " + std::to_string(kTypeInterval));
  }
  return commands;
}

// Solves the rows from top to bottom, with pauses in which the game can play out what each one
// sets off.
std::string HeadlessDriver::SolvePuzzle() {
  std::ostringstream sink;
  std::string commands = "wait 1\n";
  Run("wait 1", sink);
  // Only the number of rows is fixed here. FillRow takes a new dump for each row, so it skips
  // letters that appeared in the meantime; a row already full adds just its wait. If the board
  // goes away midway, FillRow throws because its row no longer exists.
  size_t rows = Dump()["rows"].size();
  for (size_t r = 0; r < rows; ++r) {
    commands += FillRow(static_cast<int>(r)) + "wait 1.5\n";
    Run("wait 1.5", sink);  // the row's letters land before the next row is looked at
  }
  commands += "wait 3\n";
  Run("wait 3", sink);
  return commands;
}

// Splits at white space without any quoting, so an object name or file path with a space in it
// cannot be passed. A blank line does nothing.
void HeadlessDriver::Run(const std::string& line, std::ostream& out) {
  std::istringstream in(line);
  std::vector<std::string> args;
  for (std::string w; in >> w;) args.push_back(w);
  if (args.empty()) return;
  const std::string& cmd = args[0];
  auto need = [&](size_t n) {
    // args[0] is the command itself, hence the one added. Too many arguments are refused just like
    // too few.
    if (args.size() != n + 1) throw ScriptError(cmd + " takes " + std::to_string(n) + " argument(s)");
  };
  if (cmd == "wait") { need(1); Wait(ParseFloat(args[1])); }
  else if (cmd == "frames") { need(1); Frames(ParseInt(args[1])); }
  else if (cmd == "tap") { need(2); Tap({ParseFloat(args[1]), ParseFloat(args[2])}); }
  else if (cmd == "tap-tile") { need(2); TapTile(ParseInt(args[1]), ParseInt(args[2])); }
  else if (cmd == "key") {
    need(1);
    if (args[1] != "backspace" && (args[1].size() != 1 || args[1][0] < 'a' || args[1][0] > 'z'))
      throw ScriptError("key takes a lower-case letter or backspace");
    Key(args[1]);
  } else if (cmd == "type") {
    need(1);
    // The whole word is checked before the first tap, so "ab1" types nothing instead of stopping
    // after two letters.
    for (char c : args[1])
      if (c < 'a' || c > 'z') throw ScriptError("type takes lower-case letters");
    Type(args[1]);
  } else if (cmd == "drag") {
    need(5);
    Drag({ParseFloat(args[1]), ParseFloat(args[2])}, {ParseFloat(args[3]), ParseFloat(args[4])}, ParseFloat(args[5]));
  } else if (cmd == "tap-button") { need(1); TapButton(args[1]); }
  else if (cmd == "fill-row") { need(1); FillRow(ParseInt(args[1])); }
  else if (cmd == "press") { need(1); Press(args[1]); }
  else if (cmd == "screenshot") { need(1); Screenshot(args[1]); }
  else if (cmd == "dump") { need(0); out << engine::DumpCompact(Dump()) << std::endl; }
  else if (cmd == "quit") { need(0); engine_.Quit(); }
  else throw ScriptError("unknown command '" + cmd + "'");
}

// Returns 0 when the script ran to its end and 2 at the first line that fails; what earlier lines
// did stays done.
int HeadlessDriver::RunScript(std::istream& script, std::ostream& out, std::ostream& err) {
  std::string line;
  for (int number = 1; std::getline(script, line); ++number) {
    // Cut before the quit test, so comments may still follow quit. A # ends the line anywhere,
    // even inside an argument.
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    if (engine_.quitting()) {
      // The \r lets an empty line with a Windows line ending pass as blank.
      if (line.find_first_not_of(" \t\r") != std::string::npos) {
        err << "line " << number << ": the game has quit; nothing can follow quit" << std::endl;
        return 2;
      }
      continue;
    }
    try {
      Run(line, out);
    } catch (const std::exception& e) {
      err << "line " << number << ": " << e.what() << std::endl;
      return 2;
    }
  }
  return 0;
}
