// The desktop program explains itself: its flags, wrong arguments, and what to do without a display.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>

namespace {

// A status of -1 means that the shell could not be started or did not exit normally; otherwise it
// is the exit code.
struct Result {
  int status;
  std::string output;
};

// Runs the game binary with `args` under a shell prefix (environment changes), output and errors together.
Result RunProgram(const std::string& environment, const std::string& args) {
  // The quotes keep a binary path with spaces as one word, while `args` is left for the shell to
  // split.
  std::string command = environment + " '" WORDSPINE_BINARY "' " + args + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  Result r{-1, ""};
  if (!pipe) return r;
  std::array<char, 512> buffer;
  while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) r.output.append(buffer.data(), n);
  // pclose waits for the command and returns a wait status, not the exit code, so the code has to
  // be unpacked with the macros.
  int status = pclose(pipe);
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

TEST(DesktopProgramTest, HelpListsEveryFlag) {
  Result r = RunProgram("", "--help");
  EXPECT_EQ(r.status, 0);
  for (const char* flag : {"--fullscreen", "--size WxH", "--data-dir DIR", "--pack FILE", "--seed N", "--scene N",
                           "--verbose", "--help",
                           "--headless --script FILE"})
    EXPECT_NE(r.output.find(flag), std::string::npos) << flag;
}

TEST(DesktopProgramTest, AWrongArgumentIsNamedWithTheUsage) {
  Result r = RunProgram("", "--size large");
  // A wrong argument exits with 2, a missing display with 1, so a caller can tell them apart.
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.output.find("--size wants WIDTHxHEIGHT"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("Usage:"), std::string::npos);
}

TEST(DesktopProgramTest, WithoutADisplayItSaysSoAndPointsToHeadless) {
  // Unsets any video driver chosen for the test run, which could otherwise let the program start
  // without a display, and points both X11 and Wayland at displays not expected to exist.
  Result r = RunProgram("env -u SDL_VIDEODRIVER DISPLAY=:9999 WAYLAND_DISPLAY=no-such-wayland-display", "");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.output.find("no display was found"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("wordspine --headless --script FILE"), std::string::npos) << r.output;
}

// A player's run names no answers: the rows' developer lines ("pile Saved 4") and the like come
// only with --verbose.
TEST(DesktopProgramTest, ARunWritesNoDeveloperLinesUnlessAsked) {
  // Each run solves the first row of a fresh game.
  auto solveARow = [](const std::string& flags) {
    char folder[] = "/tmp/wordspine-quiet-XXXXXX";
    if (!mkdtemp(folder)) return Result{-1, "no folder"};
    const std::string script = "printf 'wait 1\\nfill-row 0\\nwait 1.5\\nquit\\n' |";
    Result r = RunProgram(script, std::string("--headless --scene game --data-dir ") + folder + " --script - " + flags);
    std::filesystem::remove_all(folder);
    return r;
  };
  Result quiet = solveARow("");
  EXPECT_EQ(quiet.status, 0) << quiet.output;
  EXPECT_EQ(quiet.output, "");
  Result verbose = solveARow("--verbose");
  EXPECT_NE(verbose.output.find(" Saved "), std::string::npos) << verbose.output;
}

}  // namespace
