/*
 * Builds the playable board scenes object by object and joins their components with plain
 * pointers. Each scene builder creates a level builder, given either the whole pack or one daily
 * puzzle, before it calls BuildBoard for the camera, services, in-game screen, keyboard and input.
 * Tiles and rows are passed on as templates: the level builder gets the row template, and each row
 * carries the tile template. BuildBoard runs in dependency order, because later steps read
 * pointers that earlier ones stored in BoardParts. The replay flag and a daily's day are set on
 * the GameManager after everything else is built.
 */
#include "scenes/GameScene.h"

#include <string>

#include "board/TileScript.h"
#include "board/WordManager.h"
#include "board/WordScript.h"
#include "scenes/LevelBuilder.h"
#include "core/DailyStore.h"
#include "core/GameManager.h"
#include "core/SavingManager.h"
#include "core/Statistics.h"
#include "core/StoredPreferences.h"
#include "engine/Camera.h"
#include "engine/Physics.h"
#include "engine/Renderers.h"
#include "engine/Tween.h"
#include "feedback/AuidoManager.h"
#include "feedback/HapticManager.h"
#include "input/CameraController.h"
#include "input/CameraScroll.h"
#include "input/InputManager.h"
#include "input/KeyScript.h"
#include "input/KeyboardManger.h"
#include "input/PhysicalKeyboard.h"
#include "scenes/BoardLooks.h"
#include "scenes/IconFigures.h"
#include "scenes/Layout.h"
#include "scenes/UiBuilder.h"

using engine::GameObject;
using engine::Scene;
using engine::Vector3;

namespace {

// The label is a child, so it moves and scales with its parent. Its z of -0.01 puts it just in
// front of the parent's face, since the camera stands on the negative side at z -10.
engine::Text& WorldLabel(GameObject& parent, const std::string& name) {
  GameObject& obj = parent.scene().CreateObject(name, &parent);
  obj.localPosition = {0, 0, -0.01f};
  return obj.AddComponent<engine::Text>([](engine::Text& t) {
    t.fontSize = tuning::kLetterSize;
    t.color = looks::kInk;
    t.upperCase = true;
    t.bold = true;
  });
}

// Two tweens of equal length run together: the scale goes from 0.5 to 1.4 while the alpha falls
// from 0.9 to 0. With a size of 1.6 the burst grows from 0.8 to 2.24 units, so it ends well
// outside a 1-unit tile just as it vanishes.
GameObject& BurstFx(Scene& scene, GameObject* parent) {
  GameObject& fx = scene.CreateObject("Burst", parent);
  auto& sr = fx.AddComponent<engine::SpriteRenderer>([](engine::SpriteRenderer& r) {
    r.sprite = &looks::kBurst;
    r.size = {1.6f, 1.6f};
    r.sortingOrder = 5;
  });
  fx.localScale = Vector3::One() * 0.5f;
  engine::tween::Scale(fx, Vector3::One() * 1.4f, tuning::kBurstTime);
  engine::SpriteRenderer* r = &sr;
  engine::tween::Value(fx, 0.9f, 0.0f, tuning::kBurstTime, [r](float a) { r->color.a = a; });
  return fx;
}

// Children and renderers are made first and TileScript last, because the script is configured with
// their addresses. The resting sprite is the one thing the two tile templates choose differently
// here; every state look is shared.
TileScript& MakeTile(Scene& scene, GameObject* parent, const engine::Sprite* resting) {
  GameObject& obj = scene.CreateObject("Tile", parent);
  obj.layer = engine::Layers::Letters;
  auto& renderer = obj.AddComponent<engine::SpriteRenderer>([&](engine::SpriteRenderer& r) {
    r.sprite = resting;
    r.size = {tuning::kTileSize, tuning::kTileSize};
  });
  auto& collider = obj.AddComponent<engine::BoxCollider>([](engine::BoxCollider& c) {
    c.size = {tuning::kTileSize, tuning::kTileSize, 0.2f};
    c.isTrigger = true;
  });
  engine::Text& typed = WorldLabel(obj, "Typed");
  engine::Text& correct = WorldLabel(obj, "Correct");
  // Replaces the ink colour WorldLabel gave it, so the two overlapping labels differ.
  correct.color = looks::kLockedLetter;
  GameObject& lockMark = scene.CreateObject("LockMark", &obj);
  lockMark.localPosition = {0, -0.34f, -0.01f};
  lockMark.AddComponent<engine::SpriteRenderer>([](engine::SpriteRenderer& r) {
    r.sprite = &looks::kLockMark;
    r.size = {0.36f, 0.07f};
  });
  lockMark.SetActive(false);
  GameObject& jumpFx = scene.CreateObject("JumpFx", &obj);
  // A positive z sets the glow behind the tile. At 1.7 units against the tile's 1.0, a rim of 0.35
  // shows on each side.
  jumpFx.localPosition = {0, 0, 0.01f};
  jumpFx.AddComponent<engine::SpriteRenderer>([](engine::SpriteRenderer& r) {
    r.sprite = &looks::kJumpGlow;
    r.size = {1.7f, 1.7f};
  });
  jumpFx.SetActive(false);
  return obj.AddComponent<TileScript>([&](TileScript& t) {
    t.fadeColor = {1, 1, 1, 0.35f};
    t._correctDisplay = &correct;
    t._textDisplay = &typed;
    t._renderer = &renderer;
    t._WrongColor = &looks::kTileWrong;
    t._CorrectColor = &looks::kTileCorrect;
    t._selectedColor = &looks::kTileCursor;
    t._specialColor = &looks::kTileSpecial;
    t._selectedWordColor = &looks::kTileRowSelected;
    t._specialSelectedColor = &looks::kTileSpecialCursor;
    t._specialWordColor = &looks::kTileSpecialRow;
    t._lockedColor = &looks::kTileLocked;
    t._lockedSpecialColor = &looks::kTileSpecialLocked;
    t._lockMark = &lockMark;
    // This is the function itself, not a burst: each call makes a new object, so tiles do not
    // share one effect.
    t._correctFx = BurstFx;
    t._jumpFx = &jumpFx;
    t.col = &collider;
  });
}

// Lays the letter rows from the top of the panel down and gives every key a KeyScript that its
// button calls. It also fills parts.keyboard, which BuildBoard later hands to both input
// components, so it has to run before them.
void BuildKeyboard(GameObject& parent, BoardParts& parts) {
  auto& panel = ui::Node(parent, "Keyboard", {0.5f, 0}, {0, layout::kKeyboardTop / 2}, {0, layout::kKeyboardTop});
  // Spreading the anchors to both sides turns the zero width given above into the full width of
  // the parent.
  panel.anchorMin.x = 0;
  panel.anchorMax.x = 1;
  ui::AddImage(panel, &looks::kKeyboardPanel);
  KeyboardManger& keyboard = panel.gameObject().AddComponent<KeyboardManger>();
  keyboard.resting = &panel.gameObject().AddComponent<engine::DimGroup>();
  parts.keyboard = &keyboard;

  const char* rows[] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
  const float pitch = layout::kKeyWidth + layout::kKeyGap;
  for (int r = 0; r < 3; ++r) {
    std::string letters = rows[r];
    // Centre of the row above the panel's bottom edge: one gap and half a key below the top for
    // the first row, then one key and one gap lower for each further row.
    float y = layout::kKeyboardTop - layout::kKeyRowGap - layout::kKeyHeight / 2 - r * (layout::kKeyHeight + layout::kKeyRowGap);
    auto& row = ui::Node(panel.gameObject(), "KeyRow" + std::to_string(r + 1), {0.5f, 0}, {0, y}, {engine::kCanvasWidth, layout::kKeyHeight});
    row.gameObject().AddComponent<engine::WidenWithCanvas>(
        [](engine::WidenWithCanvas& w) { w.most = layout::kWidestKeys; });
    // Only the last row has backspace, two keys and the gap between them wide. Its 7 letters plus
    // backspace therefore take the room of 9 keys, the same width as the 9-letter row above, and
    // the two rows line up.
    float backspaceWidth = r == 2 ? 2 * layout::kKeyWidth + layout::kKeyGap : 0;
    // n keys have n - 1 gaps between them, so one gap is taken off. Backspace adds its own width
    // and the gap before it.
    float width = letters.size() * pitch - layout::kKeyGap + (backspaceWidth > 0 ? backspaceWidth + layout::kKeyGap : 0);
    // The row is centred on 0, so the first key's centre is half a key in from the left end. Each
    // pass of the loop then moves x by one pitch.
    float x = -width / 2 + layout::kKeyWidth / 2;
    for (char c : letters) {
      auto& key = ui::Node(row.gameObject(), std::string("Key.") + c, {0.5f, 0.5f}, {x, 0}, {layout::kKeyWidth, layout::kKeyHeight});
      engine::Button& button = ui::MakeButton(key, &looks::kKey);
      engine::Text& label = ui::Label(key.gameObject(), "Label", std::string(1, c), 64, looks::kInk);
      label.upperCase = true;
      label.bold = true;
      engine::Text& pop = ui::Label(key.gameObject(), "Pop", std::string(1, c), 64, looks::kInk);
      pop.gameObject().SetActive(false);
      KeyScript& ks = key.gameObject().AddComponent<KeyScript>([&](KeyScript& k) {
        k._tiny = std::string(1, c);
        k._childText = &label;
        k._PopText = &pop;
      });
      // The handler outlives this pass of the loop, so it keeps the component's address. Button
      // and KeyScript sit on the same object.
      KeyScript* ksp = &ks;
      button.onClick.Add([ksp] { ksp->OnPush(); });
      x += pitch;
    }
    if (backspaceWidth > 0) {
      // After the loop x is the centre of a normal key in the next place. Half the extra width
      // moves it to the centre of the wide key while its left edge stays put.
      x += (backspaceWidth - layout::kKeyWidth) / 2;
      auto& key = ui::Node(row.gameObject(), "Key.backspace", {0.5f, 0.5f}, {x, 0}, {backspaceWidth, layout::kKeyHeight});
      engine::Button& button = ui::MakeButton(key, &looks::kBackspaceKey);
      auto& icon = ui::Node(key.gameObject(), "Icon", {0.5f, 0.5f}, {0, 0}, {110, 70});
      // Static because the image is given the sprite's address, which has to stay valid after this
      // function returns. The figure is made once and shared by later scenes.
      static const engine::Sprite kIcon = engine::FigureSprite("backspace.icon", looks::kInk, figures::Backspace, 0);
      // Taps on the picture go through to the button behind it.
      ui::AddImage(icon, &kIcon).raycastTarget = false;
      // Unlike the letter keys, this one is given no letter or labels; the keyboard receives its
      // address in backSpace instead.
      KeyScript& ks = key.gameObject().AddComponent<KeyScript>();
      KeyScript* ksp = &ks;
      button.onClick.Add([ksp] { ksp->OnPush(); });
      keyboard.backSpace = &ks;
    }
  }
}

}  // namespace

engine::Template<TileScript> TileTemplate() {
  return [](Scene& scene, GameObject* parent) -> TileScript& { return MakeTile(scene, parent, &looks::kTile); };
}

// Wraps MakeTile with the correct look as its resting sprite, then adjusts the finished tile.
engine::Template<TileScript> JumpingTileTemplate() {
  return [](Scene& scene, GameObject* parent) -> TileScript& {
    TileScript& tile = MakeTile(scene, parent, &looks::kTileCorrect);
    tile.gameObject().name = "JumpingTile";
    // Above the burst's order of 5, so a jumping tile is drawn over bursts as well as resting
    // tiles.
    tile._renderer->sortingOrder = 10;
    return tile;
  };
}

// The row receives a tile template, not tiles. Its spacing of 1.1 leaves 0.1 between 1-unit tiles,
// and must equal the column spacing given to the level builder or the letters of different rows
// would not line up.
engine::Template<WordScript> RowTemplate() {
  return [](Scene& scene, GameObject* parent) -> WordScript& {
    return scene.CreateObject("Row", parent).AddComponent<WordScript>([](WordScript& w) {
      w._tile = TileTemplate();
      w._spaceing = tuning::kColumnSpacing;
    });
  };
}

// Keep the order of the steps: the scroll needs the controller, the keyboard and clue need the
// screen's controls, and the input components need the keyboard, the clue and the home button.
// Moving a step up would copy a null pointer or dereference one.
BoardParts BuildBoard(Scene& scene, bool saveData, size_t puzzleCount) {
  BoardParts parts;
  scene.CreateObject("SavingManager").AddComponent<SavingManager>([&](SavingManager& s) {
    s.saveData = saveData;
    // One blank entry per puzzle, so the default list can be indexed by puzzle number; a count of
    // 0 gives an empty list.
    s._default.levelProggress.assign(puzzleCount, LevelProggress{});
  });

  GameObject& cameraObj = scene.CreateObject("BoardCamera");
  cameraObj.localPosition = {4, -5, -10};
  engine::Camera& camera = cameraObj.AddComponent<engine::Camera>([](engine::Camera& c) {
    c.isMain = true;
    c.orthographicSize = 10;
    c.background = looks::kBackground;
  });
  parts.cameraController = &cameraObj.AddComponent<CameraController>([&](CameraController& c) {
    c.border = tuning::kCameraBorder;
    c._camera = &camera;
    // The board shows between the power-up buttons and the puzzle strip.
    c.viewBottom = layout::kPowerUpTop;
    c.viewTopDepth = layout::kStripBottomDepth;
    c.rowMargin = tuning::kRowMargin;
    c.smallestSize = tuning::kSmallestView;
    c.widest = layout::kWidestKeys;
    c.largestSize = tuning::kLargestView;
  });
  parts.cameraScroll = &cameraObj.AddComponent<CameraScroll>([&](CameraScroll& s) {
    s.con = parts.cameraController;
    s._camera = &camera;
  });

  parts.game = &scene.CreateObject("GameManager").AddComponent<GameManager>([&](GameManager& g) {
    g.levelToUnlock = tuning::kLevelToUnlock;
  });
  // Captures the controller's pointer by value. BoardParts is a local that is returned, so a
  // reference to it would dangle when the event fires.
  parts.game->OnZoomOut.Add([camera = parts.cameraController] { camera->ZoomOut(); });
  scene.CreateObject("WordManager").AddComponent<WordManager>([](WordManager& w) {
    w.jumpTime = tuning::kJumpTime;
    w.jumpingTile = JumpingTileTemplate();
  });
  scene.CreateObject("AuidoManager").AddComponent<AuidoManager>([](AuidoManager& a) {
    a.pop.name = "pop";
    a.key.name = "key";
    a.onCorrect.name = "correct";
    a.onWrong.name = "wrong";
    // Gives reveal.1 to reveal.8 in rising order, so index 0 holds step 1.
    for (int step = 1; step <= 8; ++step) a.reveal.push_back({"reveal." + std::to_string(step), nullptr});
    a.cleared.name = "cleared";
    a.gift.name = "gift";
    a.coin.name = "coin";
    a.locked.name = "locked";
  });
  scene.CreateObject("HapticManager").AddComponent<HapticManager>();

  GameObject& canvas = ui::MakeCanvas(scene, "GameCanvas");
  parts.canvas = &canvas;
  parts.screen = BuildGameScreen(scene, canvas);
  // The controls can dock next to the board on a landscape screen, so the controller is given the
  // dock, which exists only once the screen is built.
  parts.cameraController->beside = parts.screen.controls;
  // The keyboard and the clue belong to the in-game panel's controls; the cleared screen replaces the panel.
  GameObject& controls = parts.screen.controls->gameObject();
  BuildKeyboard(controls, parts);
  auto& strip = ui::Node(controls, "ClueStrip", {0.5f, 0}, {0, (layout::kClueBottom + layout::kClueTop) / 2},
                         {engine::kCanvasWidth - 40, layout::kClueTop - layout::kClueBottom});
  ui::AddImage(strip, &looks::kClueStrip);
  strip.gameObject().AddComponent<engine::WidenWithCanvas>(
      [](engine::WidenWithCanvas& w) { w.most = layout::kWidestKeys; });
  // Until the first row is selected the strip says what to do.
  engine::Text& clue = ui::Label(strip.gameObject(), "Clue", "Tap a row to see its clue", 46, looks::kPaper);
  // The hint was created with the screen, before the clue strip, and covers the same band. Moving
  // it to the last place among its siblings, index n - 1 of n, puts it over the strip and the
  // keyboard when shown.
  parts.screen.powerUpHint->SetSiblingIndex(static_cast<int>(controls.children().size()) - 1);

  parts.input = &scene.CreateObject("InputManager").AddComponent<InputManager>([&](InputManager& i) {
    i.scroll = parts.cameraScroll;
    i.clueDisplay = &clue;
    i.keyboard = parts.keyboard;
  });
  scene.CreateObject("PhysicalKeyboard").AddComponent<PhysicalKeyboard>([&](PhysicalKeyboard& k) {
    k.keyboard = parts.keyboard;
    k.homeButton = parts.screen.home;
  });
  return parts;
}

namespace {
// Shared by normal play and replay. It returns the GameManager so that the caller can still set
// flags on it.
GameManager& BuildSagaScene(Scene& scene, const LevelData& pack) {
  // Created first so that it starts first: it settles PuzzleIndex on a playable puzzle before the
  // in-game screen titles and reports it.
  scene.CreateObject("LevelBuilder").AddComponent<LevelBuilder>([&](LevelBuilder& b) {
    b.levelDatas = pack;
    b.wordTemplate = RowTemplate();
    b._spaceing = tuning::kColumnSpacing;
    b._spaceingY = tuning::kRowSpacing;
  });
  scene.CreateObject("Statistics").AddComponent<Statistics>();
  // The BoardParts temporary ends with this statement, but the GameManager it points to belongs to
  // the scene, so the returned reference stays valid.
  return *BuildBoard(scene, true, pack.levelContainers.size()).game;
}
}  // namespace

void BuildGameScene(Scene& scene, const LevelData& pack) { BuildSagaScene(scene, pack); }

// The flag is set after BuildSagaScene returns, so code that runs while the scene is being built
// does not see it set.
void BuildReplayScene(Scene& scene, const LevelData& pack) { BuildSagaScene(scene, pack).replay = true; }

// The day is settled once and used for both the puzzle and the GameManager. Asking for today's
// date a second time could give a different day around midnight and pair one day's puzzle with
// another's progress.
void BuildDailyScene(Scene& scene, const LevelData& pack, const DailySource& puzzleOf) {
  scene.CreateObject("DailyStore").AddComponent<DailyStore>();
  int64_t day = StoredPreferences::GetInt(pref::DailyDay);
  if (!DailyStore::Playable(day)) day = DailyStore::Today();
  scene.CreateObject("LevelBuilder").AddComponent<LevelBuilder>([&](LevelBuilder& b) {
    // Called at once, while the scene is built, so puzzleOf must hold a function; an empty
    // std::function throws here.
    b.puzzle = puzzleOf(day);
    b.wordTemplate = RowTemplate();
    b._spaceing = tuning::kColumnSpacing;
    b._spaceingY = tuning::kRowSpacing;
  });
  scene.CreateObject("Statistics").AddComponent<Statistics>();
  // The saga's store is here for what reads it (the power-ups' unlocks); nothing of a daily is in it.
  BuildBoard(scene, true, pack.levelContainers.size()).game->dailyDay = day;
}
