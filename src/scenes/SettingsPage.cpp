/*
 * Builds the settings page's own controls under the page and its three panels on separate
 * canvases, then joins them with click handlers. A panel is a hidden shade with a box on it:
 * contents go into the box, while the shade is what gets shown and hidden. Titles, pictures and
 * texts are placed from the box's top and buttons from its bottom, so a panel's height has to add
 * up the same bands its contents are placed by. The handlers and closePanel hold plain pointers to
 * scene objects and are good only while that scene lives.
 */
#include "scenes/SettingsPage.h"

#include <string>
#include <vector>

#include "core/PowerUps.h"
#include "core/ProgressReset.h"
#include "core/SceneId.h"
#include "scenes/BoardLooks.h"
#include "scenes/Layout.h"
#include "scenes/MenuLooks.h"
#include "scenes/ScreenLooks.h"
#include "scenes/UiBuilder.h"
#include "screens/HowToPlay.h"

using engine::GameObject;
using engine::RectTransform;

namespace {

constexpr float kPageTop = layout::kHeaderHeight + looks::kSpaceM;
constexpr float kSwitchWidth = 180, kSwitchHeight = 100, kRowPitch = 180;
// A pitch runs from centre to centre: wide buttons 140 tall at a pitch of 180 leave 40 between
// them, and switches 100 tall leave 80.
constexpr float kWideButtonWidth = 760, kWideButtonHeight = 140, kWideButtonPitch = 180;
// The panels over the menu: a box of kBoxWidth, its title, picture and text bands from its top,
// and a row of buttons along its bottom.
constexpr float kBoxWidth = 960, kInner = kBoxWidth - 2 * looks::kSpaceL;
constexpr float kTitleHeight = 120, kPictureHeight = 480, kTextHeight = 340;
constexpr float kPanelButtonWidth = 300, kPanelButtonHeight = 140;
// Adds up the bands in the order they are stacked: 120 + 480 + 340 + 140 = 1080, plus four kSpaceL
// and one kSpaceS. MakeHowPage places its picture and text by the same terms, so a change to the
// stacking must be made in both.
constexpr float kHowBoxHeight = looks::kSpaceL + kTitleHeight + looks::kSpaceS + kPictureHeight + looks::kSpaceL +
                                kTextHeight + looks::kSpaceL + kPanelButtonHeight + looks::kSpaceL;
constexpr float kTileSize = 110, kTilePitch = 122;

// Adds a sprite that takes no taps, so a decoration does not catch what is meant for the control
// or shade it lies on.
engine::Image& Picture(RectTransform& rt, const engine::Sprite& sprite) {
  auto& image = ui::AddImage(rt, &sprite);
  image.raycastTarget = false;
  return image;
}

// `top` is the distance from the parent's top edge down to the label's own top edge. Node wants
// the centre, hence the extra half height: top 200 and height 120 give y = -260.
engine::Text& Label(GameObject& parent, const std::string& name, const std::string& text, float size,
                    engine::Color color, float top, float height) {
  auto& rt = ui::Node(parent, name, {0.5f, 1}, {0, -top - height / 2}, {kInner, height});
  return ui::AddText(rt, text, size, color);
}

// Stands a button in the box's bottom band, `x` from the middle. If `label` is given it receives
// the button's text, which BuildHowToPlay passes on to HowToPlay for the NEXT button.
engine::Button& PanelButton(GameObject& box, const std::string& name, const std::string& text,
                            const engine::Sprite& sprite, float x, engine::Text** label = nullptr) {
  auto& rt = ui::Node(box, name, {0.5f, 0}, {x, looks::kSpaceL + kPanelButtonHeight / 2},
                      {kPanelButtonWidth, kPanelButtonHeight});
  engine::Text& shown = ui::Label(rt.gameObject(), "Label", text, looks::kButtonFont, looks::kPaper);
  shown.bold = true;
  if (label) *label = &shown;
  return ui::MakeButton(rt, &sprite);
}

// A panel over the whole menu, tab bar included: a shade that takes every tap meant for what lies
// under it, and the box centred on it. Hidden until its button opens it.
GameObject& Panel(GameObject& page, const std::string& name, float boxHeight, const std::string& title) {
  // The canvas is created without a parent, so the panel is not part of `page` and is not confined
  // to its rectangle. Order 10 ranks it above canvases made with MakeCanvas's default of 0.
  GameObject& canvas = ui::MakeCanvas(page.scene(), name + "Canvas", 10);
  auto& shade = ui::Fill(canvas, name);
  ui::AddImage(shade, &looks::kQuitShade);
  auto& box = ui::Node(shade.gameObject(), "Box", {0.5f, 0.5f}, {0, 0}, {kBoxWidth, boxHeight});
  Picture(box, looks::kPanelBox);
  Label(box.gameObject(), "Title", title, looks::kTitleFont, looks::kPaper, looks::kSpaceL, kTitleHeight).bold = true;
  // Only the shade is switched off. Callers get the box back and reach the shade through
  // box.parent() when they show or hide the panel.
  shade.gameObject().SetActive(false);
  return box.gameObject();
}

// A letter tile as the board draws it, centred at (x, y) from the picture's middle.
void Tile(GameObject& picture, const engine::Sprite& look, const std::string& letter, float x, float y) {
  auto& rt = ui::Node(picture, "Tile", {0.5f, 0.5f}, {x, y}, {kTileSize, kTileSize});
  Picture(rt, look);
  if (!letter.empty()) ui::Label(rt.gameObject(), "Letter", letter, looks::kTileFont, looks::kInk).bold = true;
}

// A row of tiles, `special` the index in the gold column (-1: none), its tiles from `left`.
void Row(GameObject& picture, const std::string& letters, int special, const engine::Sprite& look, float left,
         float y) {
  // An underscore stands for a tile without a letter. Tile i is centred at left + 122 * i, so two
  // letters starting at -183 land at -183 and -61.
  for (size_t i = 0; i < letters.size(); ++i) {
    const bool gold = static_cast<int>(i) == special;
    std::string letter = letters[i] == '_' ? "" : std::string(1, letters[i]);
    Tile(picture, gold ? looks::kTileSpecial : look, letter, left + kTilePitch * static_cast<float>(i), y);
  }
}

// One page of the how-to-play: its picture band (returned, for the page's drawing) and its text.
struct HowPage {
  GameObject* page;
  GameObject* picture;
};
// The pages fill the same box and overlie one another, so their picture and text bands match from
// page to page. `number` only goes into the object's name.
HowPage MakeHowPage(GameObject& box, int number, const std::string& text) {
  GameObject& page = ui::Fill(box, "Page." + std::to_string(number)).gameObject();
  auto& picture =
      ui::Node(page, "Picture", {0.5f, 1}, {0, -looks::kSpaceL - kTitleHeight - looks::kSpaceS - kPictureHeight / 2},
               {kInner, kPictureHeight});
  Label(page, "Text", text, looks::kButtonFont, looks::kPaper,
        looks::kSpaceL + kTitleHeight + looks::kSpaceS + kPictureHeight + looks::kSpaceL, kTextHeight);
  return {&page, &picture.gameObject()};
}

HowToPlay& BuildHowToPlay(GameObject& page) {
  GameObject& box = Panel(page, "HowToPlay", kHowBoxHeight, "HOW TO PLAY");
  std::vector<GameObject*> pages;

  // Typing a row: its tiles, the cursor on the empty one, the clue under it.
  HowPage typing = MakeHowPage(box, 1, "Tap a row to read its clue, then type its word on the keyboard.");
  GameObject& p1 = *typing.picture;
  Row(p1, "PI", -1, looks::kTileRowSelected, -1.5f * kTilePitch, 90);
  Tile(p1, looks::kTileCursor, "", 0.5f * kTilePitch, 90);
  Tile(p1, looks::kTileRowSelected, "", 1.5f * kTilePitch, 90);
  auto& clue = ui::Node(p1, "Clue", {0.5f, 0.5f}, {0, -110}, {700, 110});
  Picture(clue, looks::kClueStrip);
  ui::Label(clue.gameObject(), "Text", "A heap of things", looks::kButtonFont, looks::kPaper);
  pages.push_back(typing.page);

  // The gold column: three rows whose gold letters read SUN downwards.
  HowPage column =
      MakeHowPage(box, 2, "One letter of every row lies in the gold column. Read down it: that is the hidden word.");
  GameObject& p2 = *column.picture;
  struct Line {
    const char* letters;
    int special;
  };
  const Line lines[] = {{"BUS", 2}, {"RUG", 1}, {"NET", 0}};
  // Shifting a row left by its gold index puts that tile at x = 0. BUS starts at -244, so its S
  // (index 2) lies at -244 + 2 * 122 = 0; RUG starts at -122 and NET at 0. The rows' y runs 122,
  // 0, -122, from top to bottom.
  for (int r = 0; r < 3; ++r)
    Row(p2, lines[r].letters, lines[r].special, looks::kTileLocked, -kTilePitch * static_cast<float>(lines[r].special),
        kTilePitch * static_cast<float>(1 - r));
  pages.push_back(column.page);

  // Judging: a wrong row and a solved one with its coin.
  HowPage judged = MakeHowPage(box, 3,
                               "A wrong row flashes and keeps the letters it had right. A solved row pays a "
                               "coin and sends its letters on to rows that need them.");
  GameObject& p3 = *judged.picture;
  // Starting at -244, four tiles are centred at -244, -122, 0 and 122. That is half a step left of
  // the middle and leaves room for the coin at about 317 on the solved row.
  Row(p3, "RAKE", -1, looks::kTileWrong, -2 * kTilePitch, 80);
  Row(p3, "RAIN", -1, looks::kTileCorrect, -2 * kTilePitch, -80);
  Picture(ui::Node(p3, "Coin", {0.5f, 0.5f}, {2.6f * kTilePitch, -80}, {kTileSize, kTileSize}), looks::kFlyingCoin);
  pages.push_back(judged.page);

  // Power-ups: the game screen's four buttons.
  HowPage help = MakeHowPage(box, 4, "Coins buy power-ups. Tap one, then tap a tile of the row you want help with.");
  GameObject& p4 = *help.picture;
  const auto& kinds = PowerUps();
  const float pitch = kInner / static_cast<float>(kinds.size());
  for (size_t k = 0; k < kinds.size(); ++k) {
    // Centres each button in its equal share of the width: four kinds sit at -3/8, -1/8, 1/8 and
    // 3/8 of kInner.
    float x = -kInner / 2 + pitch * (static_cast<float>(k) + 0.5f);
    auto& button = ui::Node(p4, "PowerUp", {0.5f, 0.5f}, {x, 0}, {180, 160});
    Picture(button, looks::kPowerUpButton);
    Picture(ui::Node(button.gameObject(), "Icon", {0.5f, 0.5f}, {0, 0}, {110, 110}),
            looks::PowerUpIcon(kinds[k]));
  }
  pages.push_back(help.page);

  auto& stepRt =
      ui::Node(box, "Step", {0.5f, 0}, {0, looks::kSpaceL + kPanelButtonHeight / 2}, {200, kPanelButtonHeight});
  engine::Text& step = ui::AddText(stepRt, "", looks::kSmallFont, looks::kSoft);
  // Sets the outer edges of BACK and NEXT flush with the text above, since apart +
  // kPanelButtonWidth / 2 = kInner / 2.
  constexpr float apart = (kInner - kPanelButtonWidth) / 2;
  engine::Button& back = PanelButton(box, "HowBack", "BACK", looks::kSecondaryButton, -apart);
  engine::Text* nextLabel = nullptr;
  engine::Button& next = PanelButton(box, "HowNext", "NEXT", looks::kPrimaryButton, apart, &nextLabel);
  // The initialiser reads locals by reference, so it may run only while this function does. The
  // click handlers run later and therefore copy the pointer `h`.
  HowToPlay& how = box.AddComponent<HowToPlay>([&](HowToPlay& h) {
    h.panel = box.parent();
    h.pages = pages;
    h.back = &back;
    h.nextLabel = nextLabel;
    h.step = &step;
  });
  HowToPlay* h = &how;
  back.onClick.Add([h] { h->Back(); });
  next.onClick.Add([h] { h->Next(); });
  return how;
}

// What the game is made with, and under which terms.
const std::vector<std::string> kAboutLines{
    "Wordspine " WORDSPINE_VERSION,
    "\u00a9 2026 The Wordspine developers. All rights reserved. Every puzzle, clue and text was written for the game.",
    "Text is set in DejaVu Sans: Bitstream Vera licence, with the DejaVu changes in the public domain.",
    "Words are checked against SCOWL and wamerican, \u00a9 2000-2011 Kevin Atkinson, and WordNet 3.0, "
    "\u00a9 2006 Princeton University, each used under its own licence.",
};
// One height per entry of kAboutLines. BuildAbout loops over the lines and reads this array with
// the same index, so a line added there needs a height here, or the read goes past the end.
constexpr float kAboutLineHeights[] = {80, 240, 240, 320};

GameObject& BuildAbout(GameObject& page) {
  float height = looks::kSpaceL + kTitleHeight + looks::kSpaceS;
  // The box grows with its lines: 80 + 240 + 240 + 320 = 880, plus one kSpaceM after each of the
  // four. The placing loop advances `top` by the same steps.
  for (float h : kAboutLineHeights) height += h + looks::kSpaceM;
  height += looks::kSpaceL + kPanelButtonHeight + looks::kSpaceL;
  GameObject& box = Panel(page, "About", height, "ABOUT");
  float top = looks::kSpaceL + kTitleHeight + looks::kSpaceS;
  for (size_t k = 0; k < kAboutLines.size(); ++k) {
    engine::Text& line =
        Label(box, "Line." + std::to_string(k), kAboutLines[k], k == 0 ? looks::kBodyFont : looks::kSmallFont,
              k == 0 ? looks::kGold : looks::kPaper, top, kAboutLineHeights[k]);
    line.bold = k == 0;
    top += kAboutLineHeights[k] + looks::kSpaceM;
  }
  GameObject* panel = box.parent();
  PanelButton(box, "AboutClose", "CLOSE", looks::kPrimaryButton, 0).onClick.Add([panel] { panel->SetActive(false); });
  return *panel;
}

constexpr const char* kResetQuestion =
    "Your progress, coins, daily puzzles and statistics go back to a new player's. The old files are kept in a "
    "backup folder beside them.";
constexpr const char* kResetFailed = "The backup could not be written, so nothing was reset.";

GameObject& BuildResetQuestion(GameObject& page) {
  const float height = looks::kSpaceL + kTitleHeight + looks::kSpaceS + kTextHeight + looks::kSpaceL +
                       kPanelButtonHeight + looks::kSpaceL;
  GameObject& box = Panel(page, "ResetQuestion", height, "Start over?");
  engine::Text* text = &Label(box, "Text", kResetQuestion, looks::kButtonFont, looks::kPaper,
                              looks::kSpaceL + kTitleHeight + looks::kSpaceS, kTextHeight);
  GameObject* panel = box.parent();
  constexpr float apart = (kInner - kPanelButtonWidth) / 2;
  // A failed reset leaves kResetFailed in the text, so KEEP puts the question back before it hides
  // the panel.
  PanelButton(box, "ResetKeep", "KEEP", looks::kPrimaryButton, -apart).onClick.Add([panel, text] {
    text->text = kResetQuestion;
    panel->SetActive(false);
  });
  // True from Run leaves for the launch scene; false keeps the panel open with the failure shown,
  // so RESET can be tapped again or KEEP chosen.
  PanelButton(box, "ResetConfirm", "RESET", looks::kDangerButton, apart).onClick.Add([text] {
    if (ProgressReset::Run())
      LoadScene(SceneId::Launch);  // the tutorial, as on a first launch
    else
      text->text = kResetFailed;
  });
  return *panel;
}

engine::Toggle& Switch(GameObject& page, const std::string& name, const std::string& label, int row) {
  // The centre of the row, counted down from the page's top. Across, the label spans -450 to 50
  // and the switch 160 to 340, so the two stay apart.
  float y = -kPageTop - layout::kHeaderHeight - row * kRowPitch;
  ui::AddText(ui::Node(page, name + "Label", {0.5f, 1}, {-200, y}, {500, kSwitchHeight}), label, looks::kBodyFont,
              looks::kPaper, engine::TextAlign::Left);
  auto& rt = ui::Node(page, name, {0.5f, 1}, {250, y}, {kSwitchWidth, kSwitchHeight});
  ui::AddImage(rt, &looks::kSwitch);
  return rt.gameObject().AddComponent<engine::Toggle>();
}

engine::Button& WideButton(GameObject& page, const std::string& name, const std::string& label,
                           const engine::Sprite& sprite, int row) {
  // Skips two switch rows, as many as BuildSettingsPage makes, before the first button; a third
  // switch would need this 2 raised.
  float y = -kPageTop - layout::kHeaderHeight - 2 * kRowPitch - looks::kSpaceL - row * kWideButtonPitch;
  auto& rt = ui::Node(page, name, {0.5f, 1}, {0, y}, {kWideButtonWidth, kWideButtonHeight});
  ui::Label(rt.gameObject(), "Label", label, looks::kButtonFont, looks::kPaper).bold = true;
  return ui::MakeButton(rt, &sprite);
}

}  // namespace

SettingsPage BuildSettingsPage(GameObject& page) {
  ui::Header header = ui::MakeHeader(page, "SETTINGS", /*withHome=*/false);
  header.bar->gameObject().name = "SettingsHeading";
  SettingsPage out;
  out.sound = &Switch(page, "SoundSwitch", "Sound", 0);
  out.haptics = &Switch(page, "HapticSwitch", "Haptics", 1);
  out.howToPlay = &BuildHowToPlay(page);
  GameObject* about = &BuildAbout(page);
  GameObject* reset = &BuildResetQuestion(page);
  HowToPlay* how = out.howToPlay;
  WideButton(page, "HowToPlayButton", "HOW TO PLAY", looks::kPrimaryButton, 0).onClick.Add([how] { how->Open(); });
  WideButton(page, "AboutButton", "ABOUT", looks::kSecondaryButton, 1).onClick.Add([about] { about->SetActive(true); });
  WideButton(page, "ResetButton", "RESET PROGRESS", looks::kDangerButton, 2).onClick.Add([reset] {
    reset->SetActive(true);
  });
  GameObject* howPanel = how->panel;
  // Hides the first open panel it finds and returns true, or returns false when none is open, so
  // the caller can go on to something else. activeSelf reads the shade's own flag, the one the
  // buttons set.
  out.closePanel = [howPanel, about, reset] {
    for (GameObject* panel : {howPanel, about, reset})
      if (panel->activeSelf()) {
        panel->SetActive(false);
        return true;
      }
    return false;
  };
  return out;
}
