// Log lines: notices a player may need (a save that failed, no sound device) and developer lines
// (the rows' answers as they are saved, counts, "HOW"), which a program shows only when asked
// (`--verbose`). The sink is replaceable (tests capture lines); the default writes to stderr.
#pragma once
#include <functional>
#include <string>

namespace engine {

class Logger {
 public:
  using Sink = std::function<void(const std::string&)>;
  Logger();
  void Write(const std::string& line) const { sink_(line); }
  void WriteDeveloper(const std::string& line) const {
    if (developerLines) sink_(line);
  }
  void SetSink(Sink sink) { sink_ = std::move(sink); }
  // On for tests and tools; the game's programs turn it off unless asked.
  bool developerLines = true;

 private:
  Sink sink_;
};

// Writes one line through the running engine's logger.
void Log(const std::string& line);
// A developer line: written only while the logger's developerLines is on.
void DeveloperLog(const std::string& line);

}  // namespace engine
