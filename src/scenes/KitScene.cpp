/*
 * Lays out the virtual keyboard kit on one canvas and connects its controls by press listeners.
 * The keys are built first from a table of rows, the kit's components are then added to their
 * parent object, and each key's press goes to VirtualKeyboadManager with the key object itself.
 * The layout buttons go through VirtualKeyBoardDemo instead, which holds the manager and the
 * status line. The listeners keep plain pointers to objects the scene owns, so they hold only as
 * long as the scene does. The demo must exist before the control rows, whose listeners point at
 * it, and gets its caps label only once the last row is built.
 */
#include "scenes/KitScene.h"

#include <functional>
#include <string>
#include <vector>

#include "core/SceneId.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "scenes/BoardLooks.h"
#include "scenes/Layout.h"
#include "scenes/UiBuilder.h"
#include "vkeyboard/TesteInput.h"
#include "vkeyboard/VirtualKeyBoard.h"
#include "vkeyboard/VirtualKeyBoardBehaviour.h"
#include "vkeyboard/VirtualKeyBoardDemo.h"
#include "vkeyboard/VirtualKeyBoardInput.h"
#include "vkeyboard/VirtualKeyboadManager.h"

using engine::GameObject;

namespace {

// Bands of the canvas, bottom to top; the keys share the game keyboard's sizes.
constexpr float kKeyPitchY = layout::kKeyHeight + layout::kKeyRowGap;
// Four rows of keys with a gap between rows and also above the first and below the last: 4 * 150 +
// 5 * 22 = 710. A fifth row in KeyRows needs both factors raised.
constexpr float kPanelHeight = 4 * layout::kKeyHeight + 5 * layout::kKeyRowGap;
// As wide as five letter keys and the four gaps between them, 5 * 96 + 4 * 8 = 512, so the space
// bar's edges keep to the key grid.
constexpr float kSpaceWidth = 5 * layout::kKeyWidth + 4 * layout::kKeyGap;
constexpr float kControlHeight = 120, kControlGap = 20;
// These heights are the centres of their bands, measured from the bottom edge. With the panel at
// 710, the key controls centre on 800 and cover 740 to 860, the edit row centres on 950, the pick
// row on 1100 and the status on 1230.
constexpr float kKeyControlsY = kPanelHeight + 90;
constexpr float kEditControlsY = kKeyControlsY + kControlHeight + 30;
constexpr float kPickControlsY = kEditControlsY + kControlHeight + 30;
constexpr float kStatusY = kPickControlsY + 130;
constexpr float kFieldY = 1500, kFieldHeight = 360;
constexpr float kKeyFont = 64, kControlFont = 44, kFieldFont = 64;

// Images are given the address of this sprite and of kControl, so both must stay at namespace
// scope and outlive every scene.
const engine::Sprite kField{"kit.field", engine::Color::Hex(0xFFFFFF), engine::Shape::RoundedRect, 0.12f,
                            engine::Color::Hex(0xAEB8CC)};
const engine::Sprite kControl{"kit.control", engine::Color::Hex(0x4C8DF6), engine::Shape::RoundedRect, 0.25f};

// `tiny` is the text given to the key and `name` its object's name. `tiny` is a string and not a
// char because ç takes two bytes in UTF-8.
struct KeySpec {
  std::string tiny, name;
  float width;
};

// The panel's keys in child order: three QWERTY rows, then ç, space and full stop.
std::vector<std::vector<KeySpec>> KeyRows() {
  std::vector<std::vector<KeySpec>> rows;
  for (const char* letters : {"qwertyuiop", "asdfghjkl", "zxcvbnm"}) {
    rows.emplace_back();
    for (const char* c = letters; *c; ++c) rows.back().push_back({std::string(1, *c), std::string("Key.") + *c, layout::kKeyWidth});
  }
  // Listed by hand because the loop above steps through single bytes and would split ç in two. The
  // object names stay plain ASCII words, since a space or a ç in a name is awkward to look up.
  rows.push_back({{"ç", "Key.cedilla", layout::kKeyWidth}, {" ", "Key.space", kSpaceWidth}, {".", "Key.stop", layout::kKeyWidth}});
  return rows;
}

// Keys are direct children of the panel, anchored at its centre, so their positions are what
// the layouts record.
void BuildKeys(GameObject& panel) {
  auto rows = KeyRows();
  for (size_t r = 0; r < rows.size(); ++r) {
    // Starts one gap short because each key adds its width and a gap, and n keys have only n - 1
    // gaps. Ten letter keys give 10 * 104 - 8 = 1032, so the top row starts at x = -516 and its
    // first key centres on -468.
    float width = -layout::kKeyGap;
    for (auto& k : rows[r]) width += k.width + layout::kKeyGap;
    float x = -width / 2;
    // Spreads the rows evenly about the panel's centre, the first on top: four rows 172 apart
    // stand at 258, 86, -86 and -258.
    float y = (static_cast<float>(rows.size() - 1) / 2 - static_cast<float>(r)) * kKeyPitchY;
    for (auto& k : rows[r]) {
      auto& key = ui::Node(panel, k.name, {0.5f, 0.5f}, {x + k.width / 2, y}, {k.width, layout::kKeyHeight});
      ui::MakeButton(key, &looks::kKey);
      ui::Label(key.gameObject(), "Label", "", kKeyFont, looks::kInk);
      key.gameObject().AddComponent<VirtualKeyBoardBehaviour>([&](VirtualKeyBoardBehaviour& b) { b.SetTiny(k.tiny); });
      x += k.width + layout::kKeyGap;
    }
  }
}

// One button of a control row: object name, label text, width and what a press runs.
struct ControlSpec {
  std::string name, text;
  float width;
  std::function<void()> onClick;
};

// A centred row of buttons at height y, kControlGap apart; returns their labels in order.
std::vector<engine::Text*> ControlRow(GameObject& canvas, float y, std::vector<ControlSpec> controls) {
  // Half the row's full width to the left of centre. Each control takes off half of its width and
  // gap, and the starting half gap makes up for the gap the last one lacks: three controls of 320
  // give 10 - 3 * 170 = -500, the left edge of a row 1000 wide.
  float x = kControlGap / 2;
  for (auto& c : controls) x -= (c.width + kControlGap) / 2;
  std::vector<engine::Text*> labels;
  for (auto& c : controls) {
    auto& rt = ui::Node(canvas, c.name, {0.5f, 0}, {x + c.width / 2, y}, {c.width, kControlHeight});
    ui::MakeButton(rt, &kControl).onClick.Add(std::move(c.onClick));
    labels.push_back(&ui::Label(rt.gameObject(), "Label", c.text, kControlFont, looks::kPaper));
    x += c.width + kControlGap;
  }
  return labels;
}

}  // namespace

void BuildKitScene(engine::Scene& scene) {
  scene.CreateObject("KitCamera").AddComponent<engine::Camera>([](engine::Camera& c) {
    c.isMain = true;
    c.background = looks::kBackground;
  });
  GameObject& canvas = ui::MakeCanvas(scene, "KitCanvas");

  // The kit: its first child is the layout panel, the panel's children are the keys.
  GameObject& kit = ui::Fill(canvas, "KeyBoardKit").gameObject();
  auto& panel = ui::Node(kit, "KeyBoardPanel", {0.5f, 0}, {0, kPanelHeight / 2}, {engine::kCanvasWidth, kPanelHeight});
  ui::AddImage(panel, &looks::kKeyboardPanel);
  BuildKeys(panel.gameObject());
  kit.AddComponent<VirtualKeyBoard>();
  // The manager gets the panel, not the kit, as its keyboard. The pointer is kept for the key and
  // control listeners below.
  auto* manager = &kit.AddComponent<VirtualKeyboadManager>([&](VirtualKeyboadManager& m) { m.keyBoard = &panel.gameObject(); });
  kit.AddComponent<VirtualKeyBoardInput>();
  // Each child of the panel must carry a Button, since the result is used without a check.
  // Anything decorative belongs outside the panel or needs a test here.
  for (GameObject* key : panel.gameObject().children())
    key->GetComponent<engine::Button>()->onClick.Add([manager, key] { manager->writeInputStringEvent(*key); });

  auto& field = ui::Node(canvas, "TextField", {0.5f, 0}, {0, kFieldY}, {engine::kCanvasWidth - 80, kFieldHeight});
  ui::AddImage(field, &kField);
  engine::Text& written = ui::AddText(ui::Fill(field.gameObject(), "TextFieldLabel", 30, 20, 30, 20), "", kFieldFont,
                                      looks::kInk, engine::TextAlign::Left);
  field.gameObject().AddComponent<TesteInput>([&](TesteInput& t) { t.write = &written; });

  auto& statusRt = ui::Node(canvas, "LayoutStatus", {0.5f, 0}, {0, kStatusY}, {engine::kCanvasWidth - 80, 80});
  engine::Text& status = ui::AddText(statusRt, "", kControlFont, looks::kPaper);

  // `manager` and `status` are set here, `capsLabel` further down: its text object does not exist
  // until the key controls are built.
  auto& demo = scene.CreateObject("KitDemo").AddComponent<VirtualKeyBoardDemo>([&](VirtualKeyBoardDemo& d) {
    d.manager = manager;
    d.status = &status;
  });
  VirtualKeyBoardDemo* d = &demo;

  ControlRow(canvas, kPickControlsY,
             {{"PreviousLayoutButton", "Previous", 320, [d] { d->Previous(); }},
              {"ApplyLayoutButton", "Apply", 320, [d] { d->ApplyLayout(); }},
              {"NextLayoutButton", "Next", 320, [d] { d->Next(); }}});
  ControlRow(canvas, kEditControlsY,
             {{"SaveLayoutButton", "Save", 220, [d] { d->SaveLayout(); }},
              {"UpdateLayoutButton", "Update", 220, [d] { d->UpdateLayout(); }},
              {"CopyLayoutButton", "Copy to next", 320, [d] { d->CopyLayout(); }},
              {"DeleteLayoutButton", "Delete", 220, [d] { d->DeleteLayout(); }}});
  // The caps label is the first one returned, so CapsLockButton must stay first in this row.
  demo.capsLabel = ControlRow(canvas, kKeyControlsY,
                              {{"CapsLockButton", "Caps off", 320, [manager] { manager->CapsLock(); }},
                               {"BackspaceButton", "Backspace", 320, [manager] { manager->backspace(); }},
                               {"ShowHideButton", "Show / hide", 320, [manager] { manager->keyBoardOnOff(); }}})
                       .front();

  ui::MakeHeader(canvas, "KEYBOARD", /*withHome=*/true).home->onClick.Add([] { LoadScene(SceneId::Menu); });
}
