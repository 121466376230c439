// Developer log lines. The sink is replaceable (tests capture lines); the default writes to stderr.
#pragma once
#include <functional>
#include <string>

namespace engine {

class Logger {
 public:
  using Sink = std::function<void(const std::string&)>;
  Logger();
  void Write(const std::string& line) const { sink_(line); }
  void SetSink(Sink sink) { sink_ = std::move(sink); }

 private:
  Sink sink_;
};

// Writes one line through the running engine's logger.
void Log(const std::string& line);

}  // namespace engine
