/*
 * Writes each report as one compact JSON line at the end of a file, or keeps it in memory stamped
 * with the engine's time.
 */
#include "engine/Analytics.h"

#include "engine/Engine.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Storage.h"

namespace engine {

void JsonlAnalytics::Append(const std::string& line) {
  Storage storage(folder_);
  // The append comes first in the test, so every report is still tried after a failure; failed_
  // only keeps the log to one message.
  if (storage.AppendLine(folder_ + "/analytics.jsonl", line) || failed_) return;
  failed_ = true;
  Log("Analytics reports cannot be written to " + folder_ + "/analytics.jsonl; they are dropped");
}

void JsonlAnalytics::GameStarted(const std::string& level) {
  Append(DumpCompact(Json{{"event", "game_started"}, {"level", level}}));
}

void JsonlAnalytics::GameFinished(bool success, float score) {
  Append(DumpCompact(Json{{"event", "game_finished"}, {"success", success}, {"score", score}}));
}

// Gives 0 when no engine exists, so a report can be recorded without one.
static double Now() { return Engine::Exists() ? Engine::Get().preciseTime() : 0; }

void RecordingAnalytics::GameStarted(const std::string& level) { reports.push_back({"start", level, false, 0, Now()}); }

void RecordingAnalytics::GameFinished(bool success, float score) {
  reports.push_back({"finish", "", success, score, Now()});
}

}  // namespace engine
