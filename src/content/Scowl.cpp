/*
 * Loads graded word lists into lookup tables. Load walks the sizes upward and files each line as a
 * word, abbreviation or numeral; the other methods only read those tables.
 */
#include "content/Scowl.h"

#include <filesystem>
#include <fstream>

namespace {

// The ascending order matters: Load stores with emplace, which keeps the first value, so a word
// listed at 10 and again at 35 stays at 10.
const int kSizes[] = {10, 20, 35, 40, 50, 55, 60, 70, 80, 95};

template <class Add>
bool ReadList(const std::filesystem::path& file, Add add) {
  std::ifstream in(file);
  if (!in) return false;
  std::string line;
  while (std::getline(in, line)) {
    // Drops the carriage return that a "\r\n" file can leave on the line.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) add(line);
  }
  return true;
}

}  // namespace

std::optional<Scowl> Scowl::Load(const std::string& folder, int maxSize) {
  Scowl s;
  std::filesystem::path dir(folder);
  bool any = false;
  for (int size : kSizes) {
    std::string n = std::to_string(size);
    if (size <= maxSize)
      for (const char* region : {"english", "american"})
        any |= ReadList(dir / (std::string(region) + "-words." + n), [&](const std::string& w) { s.sizes_.emplace(w, size); });
    // Abbreviations are read at every size: a rare one is still no word for a puzzle.
    for (const char* region : {"english", "american"})
      ReadList(dir / (std::string(region) + "-abbreviations." + n), [&](const std::string& w) { s.abbreviations_.insert(w); });
    ReadList(dir / ("special-roman-numerals." + n), [&](const std::string& w) { s.numerals_.insert(w); });
  }
  // Only word lists set this flag; abbreviations or numerals alone do not make a load succeed.
  if (!any) return std::nullopt;
  return s;
}

int Scowl::Size(const std::string& word) const {
  auto it = sizes_.find(word);
  return it == sizes_.end() ? 0 : it->second;
}

std::map<std::string, int> Scowl::Words(int maxSize) const {
  std::map<std::string, int> out;
  for (auto& [w, size] : sizes_) {
    bool plain = !w.empty();
    // One capital, apostrophe or accented byte excludes the whole word.
    for (char c : w) plain &= c >= 'a' && c <= 'z';
    if (plain && size <= maxSize) out.emplace(w, size);
  }
  return out;
}
