/*
 * Reads a tab-separated frequency table into integer hundredths and looks words up in it. A bad
 * line adds a problem and is skipped, so one call reports them all and still returns the good
 * rows. Blank and # lines are passed over but still counted, which keeps reported line numbers
 * true to the text.
 */
#include "content/Zipf.h"

#include <sstream>

Zipf Zipf::Parse(const std::string& text, std::vector<PackProblem>& problems) {
  Zipf z;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  bool header = false;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    auto bad = [&](const std::string& why) {
      problems.push_back({-1, -1, "zipf.tsv line " + std::to_string(number) + ": " + why, ""});
    };
    if (!header) {
      // Set even when the header is wrong: that line is used up as the header and reported once,
      // and the rows after it are still read.
      header = true;
      if (line != kHeader) bad(std::string("header should be \"") + kHeader + "\"");
      continue;
    }
    // Read by hand: the value is two decimals, and a locale must not change how it reads.
    size_t tab = line.find('\t');
    std::string word = line.substr(0, tab), value = tab == std::string::npos ? "" : line.substr(tab + 1);
    int whole = 0, digits = 0;
    // Without a tab the value is empty and fails here. "3.45" passes and builds up 3, 34, 345, so
    // values run from 0 to 999.
    bool ok = !word.empty() && value.size() == 4 && value[1] == '.';
    for (size_t i = 0; ok && i < value.size(); ++i)
      if (i != 1) {
        ok = value[i] >= '0' && value[i] <= '9';
        whole = whole * 10 + (value[i] - '0');
        ++digits;
      }
    if (!ok || digits != 3) bad("\"" + line + "\" is not word<TAB>d.dd");
    else z.hundredths_[word] = whole;
  }
  return z;
}

int Zipf::Of(const std::string& word) const {
  auto it = hundredths_.find(word);
  return it == hundredths_.end() ? kUnheard : it->second;
}
