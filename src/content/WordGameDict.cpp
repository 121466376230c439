#include "content/WordGameDict.h"

#include "engine/Engine.h"

namespace {

// ASCII only, as the word lists are; other bytes pass unchanged.
std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

}  // namespace

WordGameDict::WordGameDict() : WordGameDict("ospd") {}

WordGameDict::WordGameDict(const std::string& filename) { InitializeDictionary(filename); }

void WordGameDict::InitializeDictionary(const std::string& filename) {
  auto text = engine::Engine::Get().resources().LoadText(filename);
  words.clear();
  if (!text) {
    dictText.clear();
    engine::Log("Dictionary not found: " + filename);
    return;
  }
  dictText = std::move(*text);
  size_t start = 0;
  while (true) {
    size_t end = dictText.find('\n', start);
    // Word lists come sorted, so hinting at the end makes building the set linear.
    words.insert(words.end(), Lower(dictText.substr(start, end == std::string::npos ? std::string::npos : end - start)));
    if (end == std::string::npos) break;
    start = end + 1;
  }
}

bool WordGameDict::CheckWord(const std::string& word, int /*minLength: the floor is fixed*/) const {
  if (word.size() < 2) return false;
  return words.count(Lower(word)) != 0;
}

bool WordGameDict::CheckForPotential(const std::string& word, int /*minLength: the floor is fixed*/) const {
  if (word.size() < 2) return false;
  std::string needle = Lower(word);
  for (auto& w : words)
    if (w.find(needle) != std::string::npos) return true;
  return false;
}
