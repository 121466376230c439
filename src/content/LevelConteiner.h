// One puzzle: its name ("number,verticalword"), its vertical word and its rows, top row first.
// A value record whose row list is shared by its copies, the way the authored asset is.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "content/CrossWord.h"

struct LevelConteiner {
  std::string name;
  std::string verticalWord;
  std::shared_ptr<std::vector<CrossWord>> crossWords = std::make_shared<std::vector<CrossWord>>();
  LevelConteiner() = default;
  explicit LevelConteiner(std::string _name) : name(std::move(_name)) {}
};
