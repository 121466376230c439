/*
 * Reads the daily clue bank in its two forms and works out holiday dates. ParseTheme turns one
 * theme's source text into a DailyTheme, gathering clue lines under their answers; ToText writes a
 * bank of themes as the compact text, and FromText reads that back. The two readers differ on
 * errors: ParseTheme returns what it could read next to the problems, while FromText gives no bank
 * if it found any. Dates are held as month x 100 + day throughout, so they compare in calendar
 * order and 0 can stand for none.
 */
#include "content/DailyBank.h"

#include <algorithm>
#include <sstream>

#include "content/ContentSources.h"
#include "content/TsvText.h"
#include "engine/Calendar.h"

namespace {

// "MM-DD" as month x 100 + day, or 0.
int MonthDay(const std::string& s) {
  // February has 29 days because no year is known here, so "02-29" reads as 229.
  static const int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The length is checked first, which keeps the fixed indexes below in range.
  if (s.size() != 5 || s[2] != '-') return 0;
  for (size_t i : {0u, 1u, 3u, 4u})
    if (s[i] < '0' || s[i] > '9') return 0;
  int month = (s[0] - '0') * 10 + (s[1] - '0'), day = (s[3] - '0') * 10 + (s[4] - '0');
  if (month < 1 || month > 12 || day < 1 || day > kDays[month - 1]) return 0;
  return month * 100 + day;
}

// The inverse of MonthDay, one digit at a time: 214 gives 0, 2, 1, 4 and so "02-14".
std::string MonthDayText(int md) {
  std::string out = "00-00";
  out[0] = static_cast<char>('0' + md / 1000 % 10);
  out[1] = static_cast<char>('0' + md / 100 % 10);
  out[3] = static_cast<char>('0' + md / 10 % 10);
  out[4] = static_cast<char>('0' + md % 10);
  return out;
}

bool IsStyle(const std::string& s) {
  // The header declares kStyles without a bound, so its length can't be taken here; the 4 must
  // follow the array in ContentSources.cpp.
  for (int i = 0; i < 4; ++i)
    if (s == ContentSources::kStyles[i]) return true;
  return false;
}

// Season "MM-DD..MM-DD" into the theme; false when it does not read.
bool ReadSeason(const std::string& text, DailyTheme& t) {
  size_t dots = text.find("..");
  if (dots == std::string::npos) return false;
  t.seasonFrom = MonthDay(text.substr(0, dots));
  t.seasonTo = MonthDay(text.substr(dots + 2));
  // One bad date clears both, so a theme is never left with half a season and Seasonal() stays
  // false.
  if (!t.seasonFrom || !t.seasonTo) t.seasonFrom = t.seasonTo = 0;
  return t.seasonFrom != 0;
}

// The day of the year (month x 100 + day) of Easter Sunday, by the Gregorian computus.
int Easter(int year) {
  int a = year % 19, b = year / 100, c = year % 100, d = b / 4, e = b % 4, f = (b + 8) / 25, g = (b - f + 1) / 3;
  // All divisions are whole-number ones. For 2024, a = 10, g = 6, h = 4, l = 5 and m = 0, so 4 + 5
  // + 114 = 123 gives month 3 and day 31: 331, 31 March.
  int h = (19 * a + b - d - g + 15) % 30, i = c / 4, k = c % 4, l = (32 + 2 * e + 2 * i - h - k) % 7;
  int m = (a + 11 * h + 22 * l) / 451, month = (h + l - 7 * m + 114) / 31, day = (h + l - 7 * m + 114) % 31 + 1;
  return month * 100 + day;
}

// The fourth Thursday of November.
int Thanksgiving(int year) {
  int weekday = engine::Weekday(engine::DayNumber({year, 11, 1}));  // 0 = Monday
  // Thursday is 3; adding 7 keeps the remainder from going negative. In 2024 the 1st is a Friday
  // (4), so the first Thursday is 1 + 6 = 7, and 21 days on is the 28th: 1128.
  return 1100 + 1 + (3 - weekday + 7) % 7 + 21;
}

// The holidays of the northern hemisphere's calendar (the American one) that a theme of the bank
// may be named for, and their dates in a year.
struct Holiday {
  const char* tag;
  int (*date)(int year);
};
const Holiday kHolidays[] = {{"christmas", [](int) { return 1225; }},    {"halloween", [](int) { return 1031; }},
                             {"valentines", [](int) { return 214; }},    {"new-year", [](int) { return 101; }},
                             {"fourth-of-july", [](int) { return 704; }}, {"thanksgiving", Thanksgiving},
                             {"easter", Easter}};

}  // namespace

int DailyBank::Holiday(const std::string& tag, int year) {
  // Inside this method the name Holiday means the method itself, hence auto for the struct of the
  // same name.
  for (auto& h : kHolidays)
    if (tag == h.tag) return h.date(year);
  return 0;
}

bool DailyTheme::InSeason(int md) const {
  if (!Seasonal()) return true;
  // A season whose start is after its end wraps the year end, and a day then needs to pass just
  // one of the tests. With 1201..106, 1225 passes the first, 103 the second and 600 neither.
  return seasonFrom <= seasonTo ? md >= seasonFrom && md <= seasonTo : md >= seasonFrom || md <= seasonTo;
}

DailyTheme DailyBank::ParseTheme(const std::string& tag, const std::string& text, std::vector<PackProblem>& problems) {
  DailyTheme t;
  t.tag = tag;
  std::string file = "daily/" + tag + ".tsv";
  auto bad = [&](int line, const std::string& why) {
    problems.push_back({-1, -1, file + " line " + std::to_string(line) + ": " + why, ""});
  };
  bool tagOk = !tag.empty() && tag.front() != '-' && tag.back() != '-' &&
               std::all_of(tag.begin(), tag.end(), [](char c) { return (c >= 'a' && c <= 'z') || c == '-'; });
  if (!tagOk) bad(0, "the theme's name should be lower-case a-z and hyphens");
  std::istringstream in(text);
  std::string line;
  int number = 0;
  bool header = false;
  // Holds indexes rather than pointers, since t.answers may move its elements as it grows.
  std::map<std::string, size_t> at;  // answer -> index in t.answers
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    if (line[0] == '#') {
      // Drops the leading # signs and spaces; a line of nothing else becomes an empty note, which
      // leaves about free for a later one.
      std::string note = line.substr(line.find_first_not_of("# ") == std::string::npos ? line.size()
                                                                                        : line.find_first_not_of("# "));
      if (note.rfind("season:", 0) == 0) {
        std::string season = note.substr(7);
        // A blank season is emptied by these two erases (npos + 1 is 0), then fails in ReadSeason
        // and is reported.
        season.erase(0, season.find_first_not_of(' '));
        season.erase(season.find_last_not_of(' ') + 1);
        // Seasonal() is tested first, so a second season line is reported without overwriting the
        // first.
        if (t.Seasonal() || !ReadSeason(season, t)) bad(number, "season should be one \"MM-DD..MM-DD\" of real dates");
      } else if (t.about.empty() && !header) {
        t.about = note;
      }
      continue;
    }
    if (!header) {
      header = true;
      if (line != kSourceHeader) bad(number, std::string("header should be \"") + kSourceHeader + "\"");
      continue;
    }
    auto f = tsv::Split(line, '\t');
    // Unlike the rows of the clue bank, short rows are not padded here.
    if (f.size() != 3) {
      bad(number, std::to_string(f.size()) + " fields, not 3");
      continue;
    }
    if (!tsv::LowerAz(f[0])) bad(number, "answer \"" + f[0] + "\" is not lower-case a-z");
    else if (!IsStyle(f[1])) bad(number, "style \"" + f[1] + "\" is not def, blank, trivia or misdirect");
    else if (f[2].empty()) bad(number, "clue is empty");
    else if (f[1] == "blank" && f[2].find("___") == std::string::npos) bad(number, "a blank clue needs ___");
    else {
      // An answer's lines need not be adjacent: the first one creates the answer and later ones
      // find its index and add their clue. Zipf value and lookalikes stay empty, as the source has
      // no columns for them.
      auto [it, fresh] = at.emplace(f[0], t.answers.size());
      if (fresh) t.answers.push_back({f[0], {}, 0, {}, number});
      t.answers[it->second].clues.push_back({f[1], f[2], number});
    }
  }
  if (!header) bad(number, std::string("no header \"") + kSourceHeader + "\"");
  if (t.about.empty()) bad(1, "the first line should say what binds the theme's answers (\"# ...\")");
  return t;
}

std::string DailyBank::ToText(const DailyBank& bank) {
  std::string out = std::string(kShippedHeader) + "\n";
  for (auto& t : bank.themes) {
    out += "@" + t.tag;
    if (t.Seasonal()) out += "\t" + MonthDayText(t.seasonFrom) + ".." + MonthDayText(t.seasonTo);
    out += "\n";
    for (auto& a : t.answers) {
      out += a.answer + "\t" + std::to_string(a.zipf) + "\t";
      // Without lookalikes the field is empty but its tab remains, so the clues still start at the
      // fourth field.
      for (size_t i = 0; i < a.lookalikes.size(); ++i) out += (i ? " " : "") + a.lookalikes[i];
      // The style shrinks to its first letter, directly before the text: a trivia clue "Red
      // planet" becomes "tRed planet". This works while the styles' first letters differ.
      for (auto& c : a.clues) out += "\t" + std::string(1, c.style[0]) + c.text;
      out += "\n";
    }
  }
  return out;
}

std::optional<DailyBank> DailyBank::FromText(const std::string& text, std::vector<PackProblem>& problems) {
  DailyBank bank;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  // Problems already in the caller's vector must not make this text fail.
  size_t before = problems.size();
  auto bad = [&](const std::string& why) {
    problems.push_back({-1, -1, "daily.tsv line " + std::to_string(number) + ": " + why, ""});
  };
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (number == 1) {
      if (line != kShippedHeader) bad(std::string("header should be \"") + kShippedHeader + "\"");
      continue;
    }
    if (line.empty()) continue;
    auto f = tsv::Split(line, '\t');
    if (line[0] == '@') {
      DailyTheme t;
      t.tag = f[0].substr(1);
      if (t.tag.empty() || f.size() > 2 || (f.size() == 2 && !ReadSeason(f[1], t))) bad("theme line should be @tag[<TAB>MM-DD..MM-DD]");
      // Added even when its line was bad, so that the answers below it have a theme and don't each
      // raise a further problem.
      bank.themes.push_back(std::move(t));
      continue;
    }
    DailyAnswer a;
    a.answer = f[0];
    a.line = number;
    // The order matters: the field count is checked before f[1] is read. An answer ahead of the
    // first theme line fails here, which also guards themes.back() below. At most three digits
    // means stoi can't throw or overflow.
    bool ok = !bank.themes.empty() && f.size() >= 4 && tsv::LowerAz(a.answer) && !f[1].empty() &&
              std::all_of(f[1].begin(), f[1].end(), [](char c) { return c >= '0' && c <= '9'; }) && f[1].size() <= 3;
    if (ok) {
      a.zipf = std::stoi(f[1]);
      std::istringstream words(f[2]);
      for (std::string w; words >> w;) a.lookalikes.push_back(w);
      for (size_t i = 3; i < f.size() && ok; ++i) {
        const char* styles[] = {"def", "blank", "trivia", "misdirect"};
        const char* style = nullptr;
        // The clue needs at least one character after its style letter. An unknown letter leaves
        // style null, which ends the loop and rejects the whole answer line.
        for (const char* s : styles)
          if (f[i].size() > 1 && f[i][0] == s[0]) style = s;
        ok = style != nullptr;
        if (ok) a.clues.push_back({style, f[i].substr(1), number});
      }
    }
    if (!ok) bad("answer line should be answer<TAB>zipf<TAB>lookalikes<TAB>clues, each clue after its style's letter");
    else bank.themes.back().answers.push_back(std::move(a));
  }
  // All or nothing: one bad line discards the bank, though the loop has run to the end to report
  // the others.
  if (problems.size() != before) return std::nullopt;
  return bank;
}
