// One key of the virtual keyboard kit: the text it types (`tiny`) and its label, the text element
// of the key's first child. The label is set from `tiny` once, before the key's first frame, and
// again only when someone calls RefreshLabel; changing `tiny` alone leaves it as it was. The
// label belongs to the key's child object. Main thread only.
#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Renderers.h"

class VirtualKeyBoardBehaviour : public engine::Component {
 public:
  const std::string& tiny() const { return _tiny; }
  void SetTiny(std::string value) { _tiny = std::move(value); }
  // What the key types; the same whatever the caps-lock state.
  const std::string& getStringInput(bool _capsLock) const;
  // The label shows `tiny` again (a no-op before the key has started).
  void RefreshLabel();

  void Start() override;

 private:
  std::string _tiny;
  engine::Text* _childText = nullptr;
};
