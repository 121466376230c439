// Starting over from the settings: the player's files (the saga's progress, the daily puzzles, the
// statistics and the preferences) are first copied whole into a backup folder in the data folder,
// "backup-YYYY-MM-DD-HHMMSS" by the local clock; only when every copy is on disk are the scene's
// stores emptied and written, so that what they write when the scene ends is a new player's
// start. The sound and haptics switches are kept. The caller then loads the launch scene, where
// the tutorial runs again. Main thread, in a scene that holds the stores (the menu).
#pragma once
#include <optional>
#include <string>

class ProgressReset {
 public:
  // The files copied, by name, in the order they are copied.
  static constexpr const char* kFiles[] = {"dataOfLevels.txt", "daily.txt", "statistics.txt", "prefs.json"};

  // The backup folder, or nothing when a copy could not be written (then nothing was reset).
  static std::optional<std::string> Run();
};
