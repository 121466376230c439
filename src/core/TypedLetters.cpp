/*
 * Holds the rows of one board in memory, fills them from the file on Awake and lets Typed read
 * them. Set and Clear queue a write whose text is built when storage asks for it, so it carries
 * the rows as they are then. That callback reads this object and must not run after it is gone;
 * OnDestroy writes directly instead.
 */
#include "core/TypedLetters.h"

#include "engine/Engine.h"
#include "engine/Json.h"

namespace {
// Set takes rows 0 to 63, so it never stores more rows than Awake accepts.
constexpr size_t kMostRows = 64, kLongestRow = 64;

std::string Cannot() {
  return "Typed letters cannot be saved to " + TypedLetters::path() + "; the game goes on and tries again";
}
std::string Again() { return "Typed letters are saved again in " + TypedLetters::path(); }
}  // namespace

std::string TypedLetters::path() { return engine::Engine::Get().storage().persistentDataPath() + "/typing.txt"; }

void TypedLetters::Awake() {
  auto text = engine::Engine::Get().storage().Latest(path());
  if (!text) return;
  auto json = engine::ParseJson(*text);
  // Only a few letters are at stake: a file of another shape is simply started again.
  if (!json || !json->is_object() || !json->contains("board") || !(*json)["board"].is_string() ||
      !json->contains("rows") || !(*json)["rows"].is_array() || (*json)["rows"].size() > kMostRows)
    return;
  // Gathered apart and moved in at the end, so one bad row leaves both members untouched.
  std::vector<std::string> rows;
  for (auto& r : (*json)["rows"]) {
    if (!r.is_string() || r.get<std::string>().size() > kLongestRow) return;
    rows.push_back(r.get<std::string>());
  }
  board_ = (*json)["board"].get<std::string>();
  rows_ = std::move(rows);
}

void TypedLetters::OnDestroy() {
  (void)engine::Engine::Get().storage().WriteSaying(path(), Text(), Cannot(), Again());
}

std::string TypedLetters::Text() const {
  return engine::DumpCompact(engine::Json{{"board", board_}, {"rows", rows_}});
}

std::string TypedLetters::Typed(const std::string& board, int row) const {
  if (board != board_ || row < 0 || row >= static_cast<int>(rows_.size())) return "";
  return rows_[row];
}

void TypedLetters::Set(const std::string& board, int row, const std::string& typed) {
  if (row < 0 || row >= static_cast<int>(kMostRows)) return;
  if (board != board_) {
    board_ = board;
    rows_.clear();
  }
  // Setting row 3 of a fresh board makes four rows, the first three empty.
  if (row >= static_cast<int>(rows_.size())) rows_.resize(row + 1);
  if (rows_[row] == typed) return;
  rows_[row] = typed;
  engine::Engine::Get().storage().WriteSoon(path(), [this] { return Text(); }, Cannot(), Again());
}

void TypedLetters::Clear() {
  board_.clear();
  rows_.clear();
  engine::Engine::Get().storage().WriteSoon(path(), [this] { return Text(); }, Cannot(), Again());
}
