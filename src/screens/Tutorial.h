// The guided first puzzle, in the launch scene on the first run: lays out its own built-in puzzle
// with the board's rows, walks the player through step panels (closed when a row is solved or a
// power-up used, the next one shown once the board has finished with the row), gives 5 coins and
// unlocks one power-up button at step 2, and at the end marks the tutorial done and opens the game.
// Once the puzzle is over the next step waits for the cleared screen to spell the hidden word.
#pragma once
#include <string>
#include <vector>

#include "content/LevelConteiner.h"
#include "engine/Component.h"
#include "engine/Template.h"
#include "engine/Ui.h"

class WordScript;
class PoweUpDisplay;
class UiManager;

class Tutorial : public engine::Component {
 public:
  engine::Template<WordScript> wordTemplate;
  PoweUpDisplay* power = nullptr;
  // The in-game screen: its title, and the word it spells when the puzzle is over; optional.
  UiManager* ui = nullptr;
  std::vector<engine::GameObject*> tuts;
  engine::GameObject* activeTut = nullptr;
  int tutIndex = 0;
  LevelConteiner tutorial;
  float _spaceing = 1;
  float _spaceingY = -1;
  // Replaces the in-game screen's "PUZZLE n" title at start when set: this is not puzzle 1.
  std::string title;

  void Start() override;
  void GenerateLevel(const LevelConteiner& level);
  void OnWordCorrect(WordScript* word);
  void NextStep();
  void OnWordCorrectDone();
  void ShowNextStep();
  void NextSteping();
  void OnTutorialKeyPlressed(engine::Button* key);
  void OnTutorialDone();
  void Late();

 private:
  bool _wordSpelled = false;
};
