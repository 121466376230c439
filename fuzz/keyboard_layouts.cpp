// The keyboard kit's layout file (virtualKeyBoards.json): what the reader accepts writes back and
// reads again equal, and the kit scene starts over it and takes random presses.
#include "FuzzGame.h"
#include "driver/Monkey.h"
#include "vkeyboard/VirtualKeyBoard.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text = FuzzGame::Text(data, size);
  if (auto list = KeyBoardsFromText(text)) {
    auto again = KeyBoardsFromText(KeyBoardsToText(*list));
    FuzzGame::Require(again && *again == *list, "accepted layouts read back equal");
  }
  FuzzGame game({{{VirtualKeyBoard::kFileName, text}}, std::nullopt, std::nullopt});
  FuzzGame::Require(game.RegisterScenes(), "the shipped pack registers");
  game.Play(3, 0.2);
  for (const char* button : {"ApplyLayoutButton", "NextLayoutButton", "ApplyLayoutButton", "PreviousLayoutButton",
                             "CopyLayoutButton", "UpdateLayoutButton", "SaveLayoutButton", "DeleteLayoutButton"})
    game.driver().TapButton(button);
  Monkey monkey(game.engine(), game.driver(), size);
  monkey.Run(6);
  for (auto& f : monkey.report().failures) FuzzGame::Require(false, f);
  game.engine().Quit();
  auto left = game.Read(VirtualKeyBoard::kFileName);
  FuzzGame::Require(!left || KeyBoardsFromText(*left).has_value(), "the layouts left behind read back");
  return 0;
}
