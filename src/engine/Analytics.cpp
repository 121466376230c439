#include "engine/Analytics.h"

#include "engine/Json.h"
#include "engine/Storage.h"

namespace engine {

void JsonlAnalytics::GameStarted(const std::string& level) {
  Json line = {{"event", "game_started"}, {"level", level}};
  storage_.AppendLine(storage_.persistentDataPath() + "/analytics.jsonl", DumpCompact(line));
}

void JsonlAnalytics::GameFinished(bool success, float score) {
  Json line = {{"event", "game_finished"}, {"success", success}, {"score", score}};
  storage_.AppendLine(storage_.persistentDataPath() + "/analytics.jsonl", DumpCompact(line));
}

}  // namespace engine
