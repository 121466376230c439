// Every fuzz target replays its committed corpus (fuzz/corpus/<target>/) without a crash or a
// broken property, through the plain-main programs built beside the game.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <sstream>

// The fuzz targets are built unless WORDSPINE_FUZZ is off; then there is nothing to replay.
#ifdef WORDSPINE_FUZZ_TARGETS
namespace {

std::vector<std::string> Targets() {
  std::vector<std::string> out;
  std::istringstream in(WORDSPINE_FUZZ_TARGETS);
  for (std::string t; std::getline(in, t, ',');) out.push_back(t);
  return out;
}

TEST(FuzzReplayTest, EveryTargetReplaysItsWholeCorpus) {
  namespace fs = std::filesystem;
  for (auto& target : Targets()) {
    fs::path corpus = fs::path(WORDSPINE_FUZZ_CORPUS_DIR) / target;
    size_t files = 0;
    if (fs::is_directory(corpus))
      for (auto& e : fs::recursive_directory_iterator(corpus)) files += e.is_regular_file();
    EXPECT_GT(files, 0u) << target << " has no corpus";
    std::string cmd = std::string(WORDSPINE_FUZZ_BIN_DIR) + "/fuzz_" + target + " " + corpus.string() + " 2>&1";
    std::string out;
    FILE* pipe = popen(cmd.c_str(), "r");
    std::array<char, 4096> buf;
    while (size_t n = fread(buf.data(), 1, buf.size(), pipe)) out.append(buf.data(), n);
    EXPECT_EQ(pclose(pipe), 0) << target << ":\n" << out;
    EXPECT_NE(out.find("replayed " + std::to_string(files) + " inputs"), std::string::npos) << target << ":\n" << out;
  }
}

}  // namespace
#endif
