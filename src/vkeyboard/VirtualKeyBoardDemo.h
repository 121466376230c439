// The controls of the kit's demo scene: a selected layout, the layout operations run on it (each
// change written to the layout file at once, so the demo's layouts outlive the program), a status
// line, and a caps-lock listener that switches the keys' letters between small and capital so
// that captured layouts differ. The keys' labels are refreshed after caps lock and after a layout
// is applied, so they always show what the keys type.
//
// `manager` (with its VirtualKeyBoard) is set by the scene; `status` and `capsLabel` are optional
// labels owned by the scene. Called by the demo's buttons and by tests; main thread only.
#pragma once
#include "engine/CallbackList.h"
#include "engine/Component.h"
#include "engine/Renderers.h"

class VirtualKeyboadManager;

class VirtualKeyBoardDemo : public engine::Component {
 public:
  VirtualKeyboadManager* manager = nullptr;
  engine::Text* status = nullptr;
  engine::Text* capsLabel = nullptr;

  // Moves the selection, wrapping around the stored layouts.
  void Previous() { Select(_selected - 1); }
  void Next() { Select(_selected + 1); }
  // Captures the keyboard as a new layout named "Layout n" and selects it.
  void SaveLayout();
  void UpdateLayout();
  // Copies the selected layout over the next one and selects that one.
  void CopyLayout();
  void ApplyLayout();
  void DeleteLayout();

  void Start() override;
  void OnDestroy() override;

 private:
  int Count() const;
  // Clamps (wrapping) and shows the selection.
  void Select(int index);
  void OnCapsLock(bool on);
  void RefreshLabels();
  void ShowCaps(bool on);
  void ShowStatus();

  int _selected = 0;
  engine::CallbackList<bool>::Id _capsSubscription = 0;
};
