// One tab of a TabGroup: a press selects it in its group; `OnSelect` and `OnDeselect` are the
// scene's events for the tab's look. The scene configures `group` and `Background` and fills the
// events; the event system calls the pointer handlers. Main thread only.
#pragma once
#include "engine/Ui.h"

class TabGroup;

class TabButton : public engine::PointerHandler {
 public:
  TabGroup* group = nullptr;
  engine::Image* Background = nullptr;
  engine::UnityEvent OnSelect;
  engine::UnityEvent OnDeselect;

  void Select() { OnSelect.Invoke(); }
  void Deselect() { OnDeselect.Invoke(); }

  bool HandlesClick() const override { return true; }
  void OnPointerClick() override;
  void OnPointerEnter() override;
  void OnPointerExit() override;
};
