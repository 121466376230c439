// Launch routing, in the launch scene: a returning player goes to the menu; on the first run the
// scene stays for the tutorial and "FirsWord" is reset.
#pragma once
#include "core/Singleton.h"

class SceneLoader : public Singleton<SceneLoader> {
 public:
  int first() const;
  void SetFirst(int value);
  void Start() override;
};
