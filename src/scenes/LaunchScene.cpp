#include "scenes/LaunchScene.h"

#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/PowerUps.h"
#include "core/SceneLoader.h"
#include "core/Statistics.h"
#include "core/StoredPreferences.h"
#include "engine/Ui.h"
#include "input/CameraController.h"
#include "input/KeyScript.h"
#include "input/KeyboardManger.h"
#include "scenes/GameScene.h"
#include "scenes/ScreenLooks.h"
#include "scenes/UiBuilder.h"
#include "screens/LevelDisplay.h"
#include "screens/PoweUpDisplay.h"
#include "screens/Tutorial.h"
#include "screens/UiManager.h"

using engine::GameObject;

namespace {

struct Step {
  const char* text;
  bool finishes;  // carries the button that ends the tutorial
};

// Step 0 is up from the start; 1 and 2 open after a solved row; 3 and 4 both open after the last
// row (3 when the power-up was not used, 4 when it was), over the cleared screen.
const std::vector<Step> kSteps = {
    {"Read the clue, then type the word. The yellow column will spell a hidden word.", false},
    {"Well done! A solved word sends its letters to other rows. Solve the next row.", false},
    {"Coins buy power-ups. Tap the unlocked power-up, then tap an empty tile to reveal its letter.", false},
    {"Your rows spelled the hidden word down their column. You are ready to play!", true},
    {"Power-ups help when you are stuck. Your rows spelled the hidden word down their column. Let's play!", true},
};

constexpr const char* kTitle = "TUTORIAL";
constexpr const char* kPowerUpLocked = "Solve the words to unlock it";

// The first steps sit between the rows and the puzzle strip (a three-row board sits in the middle
// of the screen), hung from the top edge as the strip is; the last ones below the cleared screen's
// way on, where the buttons the tutorial hides would be, kept in the middle of the screen as the
// cleared screen keeps its content. Laid out for the design's height.
constexpr float kPanelWidth = 1000, kPanelHeight = 240, kPanelCentreY = 1480, kLastPanelBottom = 40,
                kDoneButtonWidth = 420, kDoneButtonHeight = 110;

GameObject& StepPanel(GameObject& canvas, int index, const Step& step, Tutorial* tutorial) {
  float height = kPanelHeight + (step.finishes ? kDoneButtonHeight + 20 : 0);
  engine::Vector2 anchor{0.5f, 1}, offset{0, -(engine::kCanvasHeight - kPanelCentreY)};
  if (step.finishes) {
    anchor.y = 0.5f;
    offset.y = kLastPanelBottom + height / 2 - engine::kCanvasHeight / 2;
  }
  auto& rt = ui::Node(canvas, "TutorialStep." + std::to_string(index), anchor, offset, {kPanelWidth, height});
  // On its side the cleared screen's choices stand at the right: the last panel goes with them.
  if (step.finishes)
    rt.gameObject().AddComponent<engine::LandscapeHalf>([&](engine::LandscapeHalf& h) {
      h.right = true;
      h.grow = false;
      h.phonePosition = offset;
    });
  ui::AddImage(rt, &looks::kHintPanel);
  auto& textRt = ui::Node(rt.gameObject(), "Text", {0.5f, 1}, {0, -kPanelHeight / 2}, {kPanelWidth - 60, kPanelHeight - 30});
  ui::AddText(textRt, step.text, looks::kBodyFont, looks::kPaper);
  if (step.finishes) {
    auto& button = ui::Node(rt.gameObject(), "TutorialDoneButton", {0.5f, 0}, {0, kDoneButtonHeight / 2 + 20},
                            {kDoneButtonWidth, kDoneButtonHeight});
    auto& b = ui::MakeButton(button, &looks::kPrimaryButton);
    ui::Label(button.gameObject(), "Label", "PLAY", looks::kButtonFont, looks::kInk).bold = true;
    b.onClick.Add([tutorial] { tutorial->OnTutorialDone(); });
  }
  rt.gameObject().SetActive(index == 0);
  return rt.gameObject();
}

}  // namespace

void BuildLaunchScene(engine::Scene& scene, const LevelConteiner& tutorialPuzzle, size_t puzzleCount) {
  // A returning player only passes through: nothing of the tutorial is built, so nothing of it runs.
  if (StoredPreferences::GetInt(pref::FirstTime) >= 1) {
    scene.CreateObject("GameManager").AddComponent<GameManager>();
    scene.CreateObject("SceneLoader").AddComponent<SceneLoader>();
    return;
  }
  // Practice: nothing of it is counted.
  scene.CreateObject("Statistics").AddComponent<Statistics>([](Statistics& s) { s.counting = false; });
  BoardParts parts = BuildBoard(scene, /*saveData=*/false, puzzleCount);
  scene.CreateObject("SceneLoader").AddComponent<SceneLoader>();

  Tutorial& tutorial = scene.CreateObject("Tutorial").AddComponent<Tutorial>([&](Tutorial& t) {
    t.wordTemplate = RowTemplate();
    t.power = parts.screen.powerUps[Slot(PowerUp::UnlockLetter)];
    t.ui = parts.screen.ui;
    t.title = kTitle;
    t.tutorial = tutorialPuzzle;
    t._spaceing = tuning::kColumnSpacing;
    t._spaceingY = tuning::kRowSpacing;
  });
  GameObject& canvas = ui::MakeCanvas(scene, "TutorialCanvas", 5);
  // The first steps stay over the board when the controls stand beside it (landscape).
  auto& boardSide = ui::Fill(canvas, "BoardSide");
  parts.screen.controls->rest.push_back(&boardSide);
  // The first steps' panels hang over the top of the board's view: the board stays below them.
  parts.cameraController->viewTopDepth = engine::kCanvasHeight - kPanelCentreY + kPanelHeight / 2;
  for (size_t i = 0; i < kSteps.size(); ++i)
    tutorial.tuts.push_back(
        &StepPanel(kSteps[i].finishes ? canvas : boardSide.gameObject(), static_cast<int>(i), kSteps[i], &tutorial));

  // Step 0's key hint: a key whose letter is not in the first row reports its press.
  std::string firstWord = tutorialPuzzle.crossWords->empty() ? "" : tutorialPuzzle.crossWords->front().word;
  for (auto* key : parts.keyboard->gameObject().GetComponentsInChildren<KeyScript>()) {
    if (key == parts.keyboard->backSpace || firstWord.find(key->letter()) != std::string::npos) continue;
    engine::Button* button = key->_bttn;
    Tutorial* t = &tutorial;
    button->onClick.Add([t, button] { t->OnTutorialKeyPlressed(button); });
  }

  // The cleared screen's way on ends the tutorial; the other ways out would skip it.
  engine::Button* next = parts.screen.next;
  next->onClick.Clear();
  Tutorial* t = &tutorial;
  next->onClick.Add([t] { t->OnTutorialDone(); });
  for (engine::Button* b : {parts.screen.restart, parts.screen.gameOverHome, parts.screen.continueButton})
    b->gameObject().SetActive(false);
  // None of the saga's own controls come back when the screen starts.
  parts.screen.ui->sagaOnly.clear();
  // Alone on its row, the way on stands in the middle.
  if (auto* rt = next->gameObject().GetComponent<engine::RectTransform>()) rt->anchoredPosition.x = 0;
  // Leaving half way would leave the first run unfinished; the way out is the last step.
  parts.screen.home->gameObject().SetActive(false);
  // Nor is it one of the numbered puzzles the strip counts.
  parts.screen.strip->gameObject().SetActive(false);
  // The tutorial's power-up unlocks by its steps, not by puzzle number.
  engine::Button* lockedPress = parts.screen.lockedPresses[Slot(PowerUp::UnlockLetter)];
  lockedPress->onClick.Clear();
  UiManager* screen = parts.screen.ui;
  lockedPress->onClick.Add([screen] { screen->ShowLocked(kPowerUpLocked); });
}
