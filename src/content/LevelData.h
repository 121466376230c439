// The authored puzzle list, in play order: position i is puzzle index i.
#pragma once
#include <vector>

#include "content/LevelConteiner.h"

struct LevelData {
  std::vector<LevelConteiner> levelContainers;
};
