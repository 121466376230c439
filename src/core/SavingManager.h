// The progress store: the player's progress per puzzle and word row. Loaded from
// "dataOfLevels.txt" in the data folder while it is created, replaced by `_default` when the
// loaded list holds one entry or fewer, and written back whole (atomically) in the frame that
// changes it (`Changed`, with whatever else that frame writes) and when its scene ends. Rows, the
// cleared screen and the menu read and write `data` directly and say Changed. A save
// that cannot be written is said once in the log, and play goes on from it (the next scene's store
// loads the unsaved record); every later save tries again.
// A damaged puzzle record reads as an empty one and the file is kept aside.
#pragma once
#include <string>

#include "core/PlayerData.h"
#include "core/Singleton.h"

class SavingManager : public Singleton<SavingManager> {
 public:
  bool saveData = false;
  PlayerData data;
  PlayerData _default;

  void Load();
  void Save();
  // `data` changed: it is written with the rest of this frame's saves.
  void Changed();
  void Clear();
  // The save file's full path in the running engine's data folder.
  static std::string path();
  // The record of puzzle `index`, or null when the list holds none there. Valid until the list
  // changes size; readers that show a puzzle treat null as an empty record.
  LevelProggress* ProgressAt(int index);

  void Awake() override;
  void OnDestroy() override;

 private:
  void Write(const PlayerData& record);
  PlayerDataText text_;
};
