// One power-up button: icon (shown dimmed while locked), price badge (the parent of `_priceDisplay`), lock overlay `_bar` and
// the pressable `_button`. `_powerUpName` is also the stored-preference key of its price, read
// anew on every refresh. The scene configures the references and wires the button's click; the
// in-game screen and the tutorial call SetUp, Lock, Unlock and UpdateDislay on the main thread.
#pragma once
#include <string>

#include "engine/Component.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class PoweUpDisplay : public engine::Component {
 public:
  engine::Text* _priceDisplay = nullptr;
  engine::Image* _bar = nullptr;
  engine::Image* _icon = nullptr;
  engine::Button* _button = nullptr;
  std::string _powerUpName;

  // Stores `startCount` as the price under `powerName`, refreshes, and ends locked.
  void SetUp(const std::string& powerName, int startCount);
  // Price text and pressability from the stored price and the coins; a locked button is left as it is.
  void UpdateDislay();
  void Lock();
  void Unlock();
  bool IsLocked() const;
  void CheckReferences(engine::ReferenceCheck& check) const override;
};
