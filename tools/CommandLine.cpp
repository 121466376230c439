/*
 * Implements the value and number reading of CommandLine and the shared message for wrong usage.
 */
#include "CommandLine.h"

#include <charconv>
#include <cstdio>

std::string CommandLine::Value(const std::string& flag) {
  if (Done()) throw UsageError(flag + " needs a value");
  return Next();
}

int64_t CommandLine::Integer(const std::string& flag, int64_t lo, int64_t hi) {
  std::string text = Value(flag);
  int64_t value = 0;
  // Parsing stops at the first character that does not fit, so for "12x" end points at the "x" and
  // the text is refused. A number too large for 64 bits is reported through ec.
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < lo || value > hi)
    throw UsageError(flag + " needs a whole number from " + std::to_string(lo) + " to " + std::to_string(hi) +
                     ", not \"" + text + "\"");
  return value;
}

int UsageFailure(const char* program, const std::string& message) {
  std::fprintf(stderr, "%s: %s\nTry '%s --help'.\n", program, message.c_str(), program);
  return 2;
}
