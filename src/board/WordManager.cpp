/*
 * Saves and pays a solved row at once, then runs a coroutine that sends its letters to rows
 * lacking them and hands over to GameManager. The letters drawn by UnlockRandomLetters travel by
 * the same jump. A jump claims its target tile when it starts and reveals it when it lands, so the
 * receiving rows are picked afresh before each one.
 */
#include "board/WordManager.h"

#include "board/TileScript.h"
#include "board/WordScript.h"
#include "core/GameManager.h"
#include "engine/Engine.h"
#include "engine/Tween.h"
#include "feedback/AuidoManager.h"

void WordManager::OnWordSpawned(WordScript* row) {
  _words.push_back(row);
  ++_wordsLeft;
}

float WordManager::GetCurrentPercent() const {
  float sum = 0;
  for (auto* w : _words) sum += w->filledPercent();
  return sum / static_cast<float>(_words.size());
}

void WordManager::OnWordConrrect(WordScript* row) {
  --_wordsLeft;
  // Solved for good from this frame: the record says so, with every row's share of the puzzle,
  // and the row is paid, all landing together. A record that held it solved already has paid.
  const bool paidBefore = row->RecordedSolved();
  // RecordedSolved has to be asked before this: the reveal and the save write the full row into
  // the record, and it would then look paid already.
  row->RevealAll();
  SaveWords();
  const int coins = GameManager::Instance()->OnRowSolved(paidBefore);
  StartCoroutine(UnLockLettersSequnce(row, coins));
}

void WordManager::OnWordCorrectAuto() { --_wordsLeft; }

void WordManager::SaveWords() {
  for (auto* w : _words) w->SaveWord();
}

void WordManager::OnLevelComplity() { StartCoroutine(OnShowVertical()); }

// A jump may not finish a row, and a letter in flight counts as placed. With five tiles and three
// filled, two are open and the row qualifies; once a jump claims one of them, it no longer does.
std::vector<WordScript*> WordManager::ReceivingRows(const std::string& letter) const {
  std::vector<WordScript*> rows;
  for (auto* w : _words)
    if (!w->IsSolved() && w->ContainsLetter(letter) && w->LettersToUnlock() > 1) rows.push_back(w);
  return rows;
}

TileScript* WordManager::NewJumpingTile() {
  return &jumpingTile(scene(), nullptr);
}

engine::Sequence WordManager::UnLockLettersSequnce(WordScript* row, int coins) {
  auto& random = engine::Engine::Get().random();
  for (size_t i = 0; i < row->Word().size(); ++i) {
    row->wordTiles[i]->SetNormal();
    std::string letter(1, row->Word()[i]);
    auto rows = ReceivingRows(letter);
    if (rows.empty()) continue;
    WordScript* picked = rows[random.Range(static_cast<int>(rows.size()))];
    JumpTile(NewJumpingTile(), row->wordTiles[i], letter, picked);
    co_await engine::Wait{0.1f};
  }
  // With the default jumpTime of 0.5 the last letter lands during this wait, so the save below
  // includes it.
  co_await engine::Wait{0.7f};
  SaveWords();
  OnLettersLanded.Invoke();
  if (!row->wordTiles.empty())
    OnCoinsEarned.Invoke(row->wordTiles[row->wordTiles.size() / 2]->gameObject().position(), coins);
  GameManager::Instance()->OnWordCorrect();
}

void WordManager::JumpTile(TileScript* tileToJump, TileScript* tileToCopy, const std::string& letter,
                           WordScript* wordsWithLetter) {
  // Claimed before the flight, so the next pick of rows counts it. The row must hold the letter,
  // because the landing point is read from that tile.
  wordsWithLetter->UnlockLetter(letter);
  // A letter in flight is not part of the board: taps go through it to the tile underneath.
  if (tileToJump->col) tileToJump->col->enabled = false;
  tileToJump->SetUp(letter, tileToCopy->Index(), nullptr);
  tileToJump->_textDisplay->text = letter;
  tileToJump->SetCorrectAuto();
  engine::GameObject& jumper = tileToJump->gameObject();
  engine::Vector3 from = tileToCopy->gameObject().position();
  jumper.SetPosition({from.x, from.y, -2});
  tileToJump->OnJump();
  engine::GameObject* j = &jumper;
  float back = 0.25f * jumpTime;
  engine::tween::Scale(jumper, engine::Vector3::One() * 1.2f, 0.75f * jumpTime).OnComplete([j, back] {
    engine::tween::Scale(*j, engine::Vector3::One(), back);
  });
  engine::Vector3 landing = wordsWithLetter->TileWithLetter(letter)->gameObject().position();
  engine::tween::Move(jumper, landing, jumpTime).OnComplete([wordsWithLetter, letter] {
    wordsWithLetter->SetUnlcokedLetterCorrect(letter);
  });
  scene().Destroy(jumper, jumpTime + 0.1f);
}

void WordManager::UnlockRandomLetters(engine::Vector3 pos) {
  std::vector<WordScript*> rows;
  for (auto* w : _words)
    if (w->HasAvilableLetters()) rows.push_back(w);
  if (rows.empty()) return;
  auto& random = engine::Engine::Get().random();
  std::string letters;
  // Nothing is revealed between draws, so a row drawn twice gives the same letter twice. Each
  // letter is matched to rows again on its turn, and dropped if none can take it.
  for (int i = 0; i < letterCount; ++i) letters += rows[random.Range(static_cast<int>(rows.size()))]->GetRandomLetter();
  StartCoroutine(UnLockRandomLettersSequnce(letters, pos));
}

engine::Sequence WordManager::UnLockRandomLettersSequnce(std::string letters, engine::Vector3 pos) {
  auto& random = engine::Engine::Get().random();
  for (char c : letters) {
    std::string letter(1, c);
    auto rows = ReceivingRows(letter);
    if (!rows.empty()) {
      TileScript* jumper = NewJumpingTile();
      // The jumper is also the tile to copy, so JumpTile starts the flight from the position set
      // here.
      jumper->gameObject().SetPosition(pos);
      WordScript* picked = rows[random.Range(static_cast<int>(rows.size()))];
      GameManager::Instance()->OnRowHelped(picked->Index);
      JumpTile(jumper, jumper, letter, picked);
    }
    co_await engine::Wait{0.1f};
  }
}

engine::Sequence WordManager::OnShowVertical() {
  int row = 0;
  for (auto* w : _words) {
    OnRowRevealed.Invoke(w);
    w->ShowVertical();
    AuidoManager::Instance()->OnRevealRow(row++);
    co_await engine::Wait{0.2f};
  }
  GameManager::Instance()->OnLevelCleared();
}
