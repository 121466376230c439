// `wordspine --headless ...`: plays a script through the HeadlessDriver, or lets the Monkey loose,
// on the platform a front end gives; apart from both, so that neither knows the other's caller.
#pragma once
#include "driver/HeadlessDriver.h"
#include "scenes/GameOptions.h"

// Runs the script or the monkey with the parsed options on the platform `make` gives, and
// returns the exit status.
int RunHeadless(const GameOptions& options, const HeadlessDriver::PlatformMaker& make);
