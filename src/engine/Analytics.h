// The publisher's analytics reporter: a game-started report (puzzle number as text) and a
// game-finished report (success flag, score). JsonlAnalytics, the default, appends one JSON line per
// report to "analytics.jsonl" in the data folder.
#pragma once
#include <string>

namespace engine {

class Storage;

class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual void GameStarted(const std::string& level) = 0;
  virtual void GameFinished(bool success, float score) = 0;
};

class JsonlAnalytics : public Analytics {
 public:
  explicit JsonlAnalytics(const Storage& storage) : storage_(storage) {}
  void GameStarted(const std::string& level) override;
  void GameFinished(bool success, float score) override;

 private:
  const Storage& storage_;
};

}  // namespace engine
