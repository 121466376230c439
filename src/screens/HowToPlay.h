// The settings' how-to-play: a panel of a few illustrated pages, one shown at a time, with BACK
// and NEXT (DONE on the last page, which closes it) and "2 / 4" between them. Open shows the
// first page; the panel can be opened any time and as often as the player likes. The menu
// scene builds the pages and sets every reference. Main thread only.
#pragma once
#include <vector>

#include "engine/Component.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class HowToPlay : public engine::Component {
 public:
  engine::GameObject* panel = nullptr;  // shown while open
  std::vector<engine::GameObject*> pages;
  engine::Button* back = nullptr;
  engine::Text* nextLabel = nullptr;
  engine::Text* step = nullptr;

  void Open();
  void Next();  // the next page, or closes after the last
  void Back();
  void Close();
  int page() const { return page_; }

  void CheckReferences(engine::ReferenceCheck& check) const override;

 private:
  void Show(int page);
  int page_ = 0;
};
