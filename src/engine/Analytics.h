// The publisher's analytics reporter: a game-started report (puzzle number as text) and a
// game-finished report (success flag, score). The platform owns the reporter the game uses.
// JsonlAnalytics appends one JSON line per report to "analytics.jsonl" in a data folder;
// RecordingAnalytics keeps the reports in memory with the engine time they were made at (tests).
#pragma once
#include <string>
#include <vector>

namespace engine {

class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual void GameStarted(const std::string& level) = 0;
  virtual void GameFinished(bool success, float score) = 0;
};

class JsonlAnalytics : public Analytics {
 public:
  explicit JsonlAnalytics(std::string dataFolder) : folder_(std::move(dataFolder)) {}
  void GameStarted(const std::string& level) override;
  void GameFinished(bool success, float score) override;

 private:
  void Append(const std::string& line);
  std::string folder_;
  bool failed_ = false;  // said once in the log
};

class RecordingAnalytics : public Analytics {
 public:
  struct Report {
    std::string kind;  // "start" or "finish"
    std::string level;
    bool success = false;
    float score = 0;
    double time = 0;
  };
  void GameStarted(const std::string& level) override;
  void GameFinished(bool success, float score) override;
  std::vector<Report> reports;
};

}  // namespace engine
