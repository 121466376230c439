// A small kit for the virtual keyboard tests: an object carrying VirtualKeyBoard and
// VirtualKeyboadManager, its layout panel (first child) and one key per text, each key with a
// label child. Keys sit 100 units apart; the panel is at (10, 20), 500 x 200.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "engine/Renderers.h"
#include "engine/Ui.h"
#include "vkeyboard/VirtualKeyBoard.h"
#include "vkeyboard/VirtualKeyBoardBehaviour.h"
#include "vkeyboard/VirtualKeyboadManager.h"

class KitTest : public EngineTest {
 protected:
  VirtualKeyboadManager* manager = nullptr;
  VirtualKeyBoard* keyboard = nullptr;
  engine::GameObject* panel = nullptr;
  std::vector<engine::GameObject*> keys;
  engine::Text* field = nullptr;

  // Builds the kit in scene 0 and runs its first frame. `more` adds to the scene afterwards.
  void Open(std::vector<std::string> texts = {"a", "b", "c"}, std::string json = "",
            std::function<void(engine::Scene&)> more = {}) {
    engine().RegisterScene(0, [=, this](engine::Scene& s) {
      keys.clear();
      engine::GameObject& kit = s.CreateObject("kit");
      panel = &s.CreateObject("panel", &kit);
      panel->AddComponent<engine::RectTransform>([](engine::RectTransform& rt) {
        rt.anchoredPosition = {10, 20};
        rt.sizeDelta = {500, 200};
      });
      for (size_t i = 0; i < texts.size(); ++i) {
        engine::GameObject& key = s.CreateObject("key" + std::to_string(i), panel);
        key.AddComponent<engine::RectTransform>([i](engine::RectTransform& rt) {
          rt.anchoredPosition = {100.0f * static_cast<float>(i), 0};
          rt.sizeDelta = {90, 90};
        });
        s.CreateObject("label", &key).AddComponent<engine::Text>();
        key.AddComponent<VirtualKeyBoardBehaviour>([&](VirtualKeyBoardBehaviour& b) { b.SetTiny(texts[i]); });
        keys.push_back(&key);
      }
      keyboard = &kit.AddComponent<VirtualKeyBoard>();
      manager = &kit.AddComponent<VirtualKeyboadManager>([&](VirtualKeyboadManager& m) {
        m.keyBoard = panel;
        m.json = json;
      });
      field = &s.CreateObject("field").AddComponent<engine::Text>();
      if (more) more(s);
    });
    engine().LoadScene(0);
    Frames(1);
  }

  engine::RectTransform& Rect(engine::GameObject* obj) { return *obj->GetComponent<engine::RectTransform>(); }
  VirtualKeyBoardBehaviour& Key(int i) { return *keys[i]->GetComponent<VirtualKeyBoardBehaviour>(); }
  std::string Label(int i) { return keys[i]->GetChild(0)->GetComponent<engine::Text>()->text; }
  size_t LayoutCount() { return keyboard->listKeyBoard() ? keyboard->listKeyBoard()->size() : 0; }
  const StructKeyBoard& Layout(int i) { return (*keyboard->listKeyBoard())[i]; }
};
