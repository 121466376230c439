#include "driver/Monkey.h"

#include <algorithm>
#include <sstream>

#include "board/TileScript.h"
#include "board/WordManager.h"
#include "board/WordScript.h"
#include "core/DailyStore.h"
#include "core/PlayerData.h"
#include "core/SavingManager.h"
#include "core/StoredPreferences.h"
#include "engine/Json.h"
#include "engine/Ui.h"
#include "input/InputManager.h"
#include "input/KeyScript.h"
#include "input/KeyboardManger.h"

using engine::Vector2;

namespace {

// Out of a hundred events; letters dominate so that puzzles get solved, not only poked at.
struct Weights {
  int letter = 30, backspace = 4, physicalKey = 8, tile = 14, control = 7, anywhere = 10, drag = 6, wait = 12,
      text = 3, frame = 6;
};

// Pieces of typed text, some of them not ASCII and one not even valid UTF-8.
const char* const kTexts[] = {"a", "Z", "7", " ", "\t", "é", "ß", "日本", "\xff\xfe", ";", "hello"};

// The key letters a player presses, as the on-screen keyboard lists them.
constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz";

}  // namespace

Monkey::Monkey(engine::Engine& engine, HeadlessDriver& driver, uint64_t seed)
    : engine_(engine), driver_(driver), seed_(seed), random_(seed ^ 0x6D6F6E6B6579ull) {}

const Monkey::Report& Monkey::Run(long events) {
  for (long i = 0; i < events && !engine_.quitting(); ++i) {
    Act();
    ++report_.events;
    if (engine_.quitting() || !engine_.scene()) continue;
    if (engine_.sceneLoads() != seenLoads_) {
      // The save is written when a scene ends, so a change is when it must read back.
      if (seenLoads_ >= 0) CheckFiles();
      seenLoads_ = engine_.sceneLoads();
      boardHadUnsolved_ = boardCleared_ = false;
    }
    report_.scenesVisited.insert(engine_.scene()->index());
    CheckInvariants();
  }
  return report_;
}

void Monkey::CheckInvariants() {
  if (!engine_.scene()) return;
  CheckBoard();
  // The stored value, not the clamped read: a payment that overdraws is what is looked for.
  if (int coins = engine_.prefs().GetInt(pref::Coin, 5); coins < 0) Fail("coins went below 0: " + std::to_string(coins));
}

void Monkey::Act() {
  Weights w;
  int roll = random_.Range(100);
  auto take = [&roll](int weight) { return (roll -= weight) < 0; };
  engine::Scene* scene = engine_.scene();
  auto* words = scene ? scene->FindObjectOfType<WordManager>() : nullptr;
  // Quitting is the one answer that would end a soak run: to the menu's "leave?" it says stay.
  engine::GameObject* question = scene ? scene->Find("QuitPanel") : nullptr;
  if (question && question->activeInHierarchy()) {
    driver_.TapButton("StayButton");
    return;
  }
  try {
    if (take(w.letter)) PressKey(false);
    else if (take(w.backspace)) PressKey(true);
    else if (take(w.physicalKey)) PressPhysicalKey();
    else if (take(w.tile)) words && !words->_words.empty() ? TapTile(*words) : driver_.Tap(AnyPoint());
    else if (take(w.control)) TapControl();
    else if (take(w.anywhere)) driver_.Tap(AnyPoint());
    else if (take(w.drag)) Drag();
    else if (take(w.wait)) Wait();
    else if (take(w.text)) {
      engine_.input().QueueText(kTexts[random_.Range(static_cast<int>(std::size(kTexts)))]);
      driver_.Frames(1);
    } else driver_.Frames(1);
  } catch (const ScriptError&) {
    // The thing to press was not there (no keyboard, no camera): the hand only waited a frame.
    driver_.Frames(1);
  }
}

engine::Vector2 Monkey::AnyPoint() { return {Between(0, engine::CanvasWidth()), Between(0, engine::CanvasHeight())}; }

void Monkey::PressKey(bool backspace) {
  auto* keyboard = engine_.scene() ? engine_.scene()->FindObjectOfType<KeyboardManger>() : nullptr;
  if (!keyboard) {
    TapControl();
    return;
  }
  if (backspace) {
    driver_.Key("backspace");
  } else {
    // Often the letter the row wants, as a player who has guessed the word types it.
    std::string wanted;
    auto* input = engine_.scene()->FindObjectOfType<InputManager>();
    WordScript* row = input ? input->_selectedWord : nullptr;
    if (row && row->_selectedTile && !row->_selectedTile->IsUsed() && Chance(0.65f))
      wanted = row->_selectedTile->CorrectLetter();
    if (wanted.empty()) wanted = std::string(1, kLetters[random_.Range(26)]);
    driver_.Key(wanted);
  }
  // Keys ignore presses closer than 0.1 s; a hand usually leaves about that much.
  if (Chance(0.8f)) driver_.Wait(HeadlessDriver::kTypeInterval - 2 * HeadlessDriver::kFrame);
}

void Monkey::TapTile(WordManager& words) {
  int row = random_.Range(static_cast<int>(words._words.size()));
  int tiles = static_cast<int>(words._words[row]->wordTiles.size());
  if (tiles == 0) {
    driver_.Tap(AnyPoint());
    return;
  }
  driver_.TapTile(row, random_.Range(tiles));
}

void Monkey::TapControl() {
  std::vector<engine::GameObject*> controls;
  if (engine_.scene())
    engine::EventSystem::ForEachInDrawOrder(*engine_.scene(), [&](engine::GameObject& obj) {
      if (obj.GetComponent<KeyScript>()) return;  // keys have their own events
      if (obj.GetComponent<engine::Button>() || obj.GetComponent<engine::Toggle>()) controls.push_back(&obj);
    });
  if (controls.empty()) {
    driver_.Tap(AnyPoint());
    return;
  }
  engine::GameObject* picked = controls[random_.Range(static_cast<int>(controls.size()))];
  driver_.Tap(picked->GetComponent<engine::RectTransform>()->worldRect().center());
}

void Monkey::PressPhysicalKey() {
  using engine::Key;
  static constexpr Key kKeys[] = {Key::Backspace, Key::Return, Key::Space, Key::Escape,  Key::Up,
                                  Key::Down,      Key::Left,   Key::Right, Key::Tab,     Key::CapsLock};
  engine::KeyPress press;
  if (Chance(0.7f)) press = {Key::Letter, kLetters[random_.Range(26)]};
  else press = {kKeys[random_.Range(static_cast<int>(std::size(kKeys)))], 0};
  engine_.input().QueueKey(press);
  if (press.key == Key::Letter) engine_.input().QueueText(std::string(1, press.letter));
  driver_.Frames(1);
}

void Monkey::Drag() {
  Vector2 from = AnyPoint();
  // Mostly the short vertical strokes that scroll, sometimes a sweep across the screen.
  Vector2 to = Chance(0.7f) ? Vector2{from.x + Between(-40, 40), from.y + Between(-600, 600)} : AnyPoint();
  driver_.Drag(from, to, Between(0.05f, 0.6f));
}

void Monkey::Wait() {
  if (Chance(0.2f)) driver_.Wait(Between(1.0f, 3.0f));  // long enough for sequences to play out
  else driver_.Wait(Between(0.02f, 0.5f));
}

void Monkey::CheckBoard() {
  engine::Scene& scene = *engine_.scene();
  auto* words = scene.FindObjectOfType<WordManager>();
  if (!words || words->_words.empty()) return;
  int unsolved = 0;
  for (size_t r = 0; r < words->_words.size(); ++r) {
    WordScript* row = words->_words[r];
    const auto& field = row->_fieldTiles;
    const auto& tiles = row->wordTiles;
    std::string where = "row " + std::to_string(r) + " (" + row->Word() + ")";
    for (size_t i = 0; i < field.size(); ++i) {
      if (std::find(field.begin(), field.begin() + static_cast<long>(i), field[i]) != field.begin() + static_cast<long>(i))
        Fail(where + ": _fieldTiles holds a tile twice");
      if (std::find(tiles.begin(), tiles.end(), field[i]) == tiles.end()) Fail(where + ": _fieldTiles holds a tile of another row");
    }
    for (size_t c = 0; c < tiles.size(); ++c)
      if (tiles[c]->IsUsed() && std::find(field.begin(), field.end(), tiles[c]) == field.end())
        Fail(where + ": tile " + std::to_string(c) + " shows a letter but is not in _fieldTiles");
    if (!row->IsSolved()) ++unsolved;
  }
  // A solve in flight (its sequence, the jumps it sends) may be between its two counts.
  if (scene.pendingSequences() == 0 && words->WordsLeft() != unsolved)
    Fail("WordsLeft is " + std::to_string(words->WordsLeft()) + " with " + std::to_string(unsolved) + " unsolved rows");
  if (unsolved > 0) boardHadUnsolved_ = true;
  else if (boardHadUnsolved_ && !boardCleared_) {
    boardCleared_ = true;
    ++report_.puzzlesSolved;
  }
}

void Monkey::CheckFiles() {
  CheckSaveFile();
  CheckDailyFile();
  CheckPreferencesFile();
}

void Monkey::CheckDailyFile() {
  auto& storage = engine_.storage();
  std::string path = DailyStore::path();
  if (!storage.Exists(path)) return;
  auto text = storage.ReadAll(path);
  auto json = text ? engine::ParseJson(*text) : std::nullopt;
  auto data = json ? DailyDataFromJson(*json) : std::nullopt;
  if (!data) return Fail("the daily file is not daily records in their layout");
  if (engine::DumpCompact(ToJson(*data)) != *text) Fail("the daily file is not in its compact, ordered layout");
  // Only days the menu offers are ever played.
  for (const DailyRecord& day : data->days)
    if (day.day > DailyStore::Today()) Fail("the daily file holds a day after today");
}

void Monkey::CheckSaveFile() {
  auto& storage = engine_.storage();
  std::string path = SavingManager::path();
  if (!storage.Exists(path)) return;  // nothing has been saved yet
  auto text = storage.ReadAll(path);
  auto json = text ? engine::ParseJson(*text) : std::nullopt;
  auto data = json ? PlayerDataFromJson(*json) : std::nullopt;
  if (!data) return Fail("the save file is not progress in its layout");
  // Compact, keys in declaration order: exactly what writing the parsed records gives.
  if (engine::DumpCompact(ToJson(*data)) != *text) Fail("the save file is not in its compact, ordered layout");
}

void Monkey::CheckPreferencesFile() {
  auto& storage = engine_.storage();
  std::string path = engine_.prefs().path();
  if (!storage.Exists(path)) return;
  auto text = storage.ReadAll(path);
  auto json = text ? engine::ParseJson(*text) : std::nullopt;
  if (!json || !json->is_object()) return Fail("the preferences file is not a JSON object");
  const engine::Preferences& prefs = engine_.prefs();
  for (auto& [key, value] : json->items()) {
    bool same = false;
    if (value.is_number_integer()) same = prefs.HasKey(key) && prefs.GetInt(key, ~value.get<int>()) == value.get<int>();
    else if (value.is_number_float()) same = prefs.HasKey(key) && prefs.GetFloat(key, -1) == value.get<float>();
    if (!same) Fail("the preferences file holds " + key + " = " + value.dump() + ", not what the game has");
  }
}

void Monkey::Fail(const std::string& what) {
  ++report_.invariantFailures;
  if (report_.failures.size() >= kKeptFailures) return;
  int scene = engine_.scene() ? engine_.scene()->index() : -1;
  report_.failures.push_back("event " + std::to_string(report_.events) + ", scene " + std::to_string(scene) +
                             ", time " + std::to_string(engine_.preciseTime()) + ": " + what);
}

std::string Monkey::SummaryLine() const {
  std::ostringstream out;
  out << "monkey: seed " << seed_ << ", " << report_.events << " events, scenes visited " << report_.scenesVisited.size()
      << " (";
  const char* gap = "";
  for (int s : report_.scenesVisited) out << gap << s, gap = " ";
  out << "), puzzles solved " << report_.puzzlesSolved << ", invariant failures " << report_.invariantFailures;
  return out.str();
}
