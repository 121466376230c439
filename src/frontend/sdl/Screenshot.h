// Saves the engine's current scene as a PNG, drawn offscreen by the same code as the window, so it
// needs no display. For the headless driver and tools; main thread, between frames. Returns false
// (and logs why) when the frame cannot be made or the file cannot be written; the page
// (BrowserScreenshot.cpp) makes none.
#pragma once
#include <string>

#include "engine/Engine.h"

bool SaveScreenshot(engine::Engine& engine, const std::string& pngPath, int width, int height);
