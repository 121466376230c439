// The virtual keyboard kit's demo scene: a text field that TesteInput writes, a QWERTY panel of
// kit keys, caps lock, backspace, show/hide, the layout controls (previous, apply, next, save,
// update, copy to next, delete) and a back button to the menu. Every control is a named object
// ("Key.q", "SaveLayoutButton", "TextField"...) so that scripts can tap it. The scene owns
// everything built; the scene registry calls this to build scene 3.
#pragma once
#include "engine/Scene.h"

void BuildKitScene(engine::Scene& scene);
