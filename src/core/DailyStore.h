// The daily puzzles' store: every day's record in memory for the scene's lifetime, loaded from
// "daily.txt" in the data folder while it is created and written back whole (atomically) in the
// frame that changes it (`Changed`) and when its scene ends. It never reads or writes the saga's progress. A file
// that cannot be read, or holds damaged days, is kept aside as "daily.txt.damaged" and play goes
// on with what could be read; a save that cannot be written is said once in the log and tried
// again at the next save. The menu reads it, the game scene's rows and cleared screen write it
// (through GameManager). Main thread only.
#pragma once
#include <cstdint>
#include <string>

#include "core/DailyData.h"
#include "core/Singleton.h"

class DailyStore : public Singleton<DailyStore> {
 public:
  // The archive: today's puzzle and the days before it that can still be played.
  static constexpr int kArchiveDays = 30;

  DailyData data;

  void Load();
  void Save();
  // `data` changed: it is written with the rest of this frame's saves.
  void Changed();
  static std::string path();
  // The player's calendar day now, by the platform's wall clock.
  static int64_t Today();
  // Whether `day` can be played now: today, or one of the kArchiveDays days before it.
  static bool Playable(int64_t day);
  bool Solved(int64_t day) const;

  void Awake() override { Load(); }
  void OnDestroy() override { Save(); }
};
