// wordspine: the desktop game, or with --headless the scripted driver.
#include <cstring>
#include <iostream>

#include "frontend/headless/HeadlessDriver.h"

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--headless") == 0) return RunHeadless(argc, argv);
  std::cerr << "wordspine: the desktop front end is not part of this build; "
               "run `wordspine --headless --script FILE` to play without a window\n";
  return 1;
}
