// Argument reading shared by the authoring programs: plain arguments and "--flag value" pairs.
// Errors are thrown as UsageError; each program prints them with a pointer to its --help and exits
// with code 2. The arguments are borrowed from main and must outlive the CommandLine.
#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>

struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class CommandLine {
 public:
  CommandLine(int argc, char** argv) : argc_(argc), argv_(argv) {}
  bool Done() const { return next_ >= argc_; }
  std::string Next() { return argv_[next_++]; }
  // The argument that follows flag.
  std::string Value(const std::string& flag);
  // The argument that follows flag, as a whole number in [lo, hi].
  int64_t Integer(const std::string& flag, int64_t lo, int64_t hi);

 private:
  int argc_;
  char** argv_;
  int next_ = 1;
};

// Prints "<program>: <message>" and a pointer to --help on stderr; returns the exit code 2.
int UsageFailure(const char* program, const std::string& message);
