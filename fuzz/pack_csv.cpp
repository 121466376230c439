// What packtool reads: the generator's CSV and, after a line "==clues==", the clue file. A pack
// assembled from them passes every rule, so the game's own reader takes it as it is.
#include "FuzzGame.h"
#include "content/LevelPack.h"
#include "content/PackAssembler.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text = FuzzGame::Text(data, size);
  const std::string separator = "\n==clues==\n";
  size_t at = text.find(separator);
  std::string csv = text.substr(0, at);
  std::string clueText = at == std::string::npos ? "" : text.substr(at + separator.size());

  std::vector<PackProblem> problems;
  auto clues = PackAssembler::ParseClues(clueText, problems);
  problems.clear();
  auto pack = PackAssembler::Assemble(csv, clues, problems);
  FuzzGame::Require(pack.has_value() == problems.empty(), "a refused CSV names its problems");
  if (!pack) return 0;
  FuzzGame::Require(LevelPack::CheckAuthoring(*pack).empty(), "an assembled pack keeps the authoring rules");
  std::string written = LevelPack::ToJson(*pack);
  auto read = LevelPack::Parse(written, problems);
  FuzzGame::Require(read && LevelPack::ToJson(*read) == written, "an assembled pack is one the game reads");
  return 0;
}
