// Names fixed by the game's design (docs/CONVENTIONS.md), letter for letter, misspellings
// included: this file compiles only while each class below declares or inherits each of them, so
// "correcting" one fails the build. It says nothing of where a member is declared or how it is
// called; moving one to another class, or out of the game, is what it refuses.
#include <string_view>

#include "board/TileScript.h"
#include "board/WordManager.h"
#include "board/WordScript.h"
#include "content/CrossWord.h"
#include "scenes/LevelBuilder.h"
#include "content/LevelConteiner.h"
#include "content/LevelData.h"
#include "content/PuzzleGenerator.h"
#include "content/TextFileProcessor.h"
#include "content/WordGameDict.h"
#include "content/WordWithIndex.h"
#include "core/GameManager.h"
#include "core/PlayerData.h"
#include "core/SavingManager.h"
#include "core/SceneLoader.h"
#include "core/Singleton.h"
#include "core/StoredPreferences.h"
#include "feedback/AuidoManager.h"
#include "feedback/HapticManager.h"
#include "feedback/NativeHaptics.h"
#include "input/CameraController.h"
#include "input/CameraScroll.h"
#include "input/InputManager.h"
#include "input/KeyScript.h"
#include "input/KeyboardManger.h"
#include "screens/LevelDisplay.h"
#include "screens/MenuDisplay.h"
#include "screens/PoweUpDisplay.h"
#include "screens/PuzzleButton.h"
#include "screens/PuzzleSelector.h"
#include "screens/SagaDisplay.h"
#include "screens/TabButton.h"
#include "screens/TabGroup.h"
#include "screens/Tutorial.h"
#include "screens/UiManager.h"
#include "screens/Window_Graph.h"
#include "vkeyboard/StrucKeyButton.h"
#include "vkeyboard/StructKeyBoard.h"
#include "vkeyboard/TesteInput.h"
#include "vkeyboard/VirtualKeyBoard.h"
#include "vkeyboard/VirtualKeyBoardBehaviour.h"
#include "vkeyboard/VirtualKeyBoardInput.h"
#include "vkeyboard/VirtualKeyboadManager.h"

namespace {

// Members, by class: an explicit instantiation may name any member, public or not, declared in
// the class or inherited, as long as its name is not overloaded.
template <auto Member>
struct Named {};

// The class name is pinned along with the member, since the expression needs both to resolve. The
// type plays no part: the `auto` parameter deduces it, so changing a return type or a parameter
// list leaves this line valid.
template struct Named<&AuidoManager::OnKeyPressed>;
template struct Named<&AuidoManager::OnLetterPressed>;
template struct Named<&AuidoManager::OnSubmitPressed>;
template struct Named<&AuidoManager::OnWrong>;
template struct Named<&AuidoManager::Sound>;
// HapticManager has a line for the same name below, and the two must stay different members. If
// both classes inherited ToggleHaptic from one base, the two lines would pass the same template
// argument, and a specialization may be explicitly instantiated just once.
template struct Named<&AuidoManager::ToggleHaptic>;
template struct Named<&AuidoManager::key>;
template struct Named<&AuidoManager::locked>;
template struct Named<&AuidoManager::onCorrect>;
// Differs from OnWrong above in the case of one letter. Names are case-sensitive, so the two lines
// demand two members, and merging them would break one.
template struct Named<&AuidoManager::onWrong>;
template struct Named<&AuidoManager::pop>;
template struct Named<&AuidoManager::toggles>;

// A member moved up into a base class still satisfies its line: &CameraController::Adjust then
// yields a pointer whose class is the base, and `auto` accepts that type just as well.
template struct Named<&CameraController::Adjust>;
template struct Named<&CameraController::ZoomOut>;
template struct Named<&CameraController::_camera>;
template struct Named<&CameraController::border>;
template struct Named<&CameraController::bound>;
template struct Named<&CameraController::cap>;

template struct Named<&CameraScroll::AdjustToWord>;
// An example of what is refused: rename the member to CenterOffset, and &CameraScroll::CenterOffse
// names nothing, so the build stops here.
template struct Named<&CameraScroll::CenterOffse>;
template struct Named<&CameraScroll::IsScrolling>;
template struct Named<&CameraScroll::Plane>;
template struct Named<&CameraScroll::PlanePositionDelta>;
template struct Named<&CameraScroll::_camera>;
template struct Named<&CameraScroll::con>;

template struct Named<&CrossWord::clue>;
template struct Named<&CrossWord::index>;
template struct Named<&CrossWord::word>;

// No include above bears the name Display, so its definition must arrive through one of the other
// headers. If that path is cut, these lines fail although the names themselves are intact.
template struct Named<&Display::Complited>;
template struct Named<&Display::Deselect>;
template struct Named<&Display::Select>;
template struct Named<&Display::background>;
template struct Named<&Display::text>;

// If one of these functions gains a second overload, `auto` cannot choose between them and the
// line fails. Such a name then belongs in GameManagerNames below, where a using-declaration takes
// in the whole overload set.
template struct Named<&GameManager::CalculateLevel>;
template struct Named<&GameManager::Coin>;
template struct Named<&GameManager::LevelIndex>;
template struct Named<&GameManager::LoadGame>;
template struct Named<&GameManager::LoadMenu>;
template struct Named<&GameManager::NextLevel>;
template struct Named<&GameManager::OnLevelCleared>;
template struct Named<&GameManager::OnPowerUpUse>;
template struct Named<&GameManager::OnPowerUpUsed>;
template struct Named<&GameManager::OnWordCorrect>;
template struct Named<&GameManager::OnWordCorrectDone>;
template struct Named<&GameManager::OnWordSubbmitCoin>;
template struct Named<&GameManager::PuzzleIndex>;
template struct Named<&GameManager::ReMap>;
template struct Named<&GameManager::ResetPowerUps>;
template struct Named<&GameManager::Restart>;
template struct Named<&GameManager::SetCurrentLevel>;
template struct Named<&GameManager::ShowLetters>;
template struct Named<&GameManager::StartGame>;
template struct Named<&GameManager::UnlockLetter>;
template struct Named<&GameManager::UnlockRandomLetters>;
template struct Named<&GameManager::UnlockWord>;
// _currentLevel and currentLevel are two members told apart by the underscore alone. Folding one
// into the other leaves a line with nothing to name.
template struct Named<&GameManager::_currentLevel>;
template struct Named<&GameManager::currentLevel>;
template struct Named<&GameManager::endingTime>;
template struct Named<&GameManager::gameOver>;
template struct Named<&GameManager::levelToUnlock>;
template struct Named<&GameManager::win>;

template struct Named<&HapticManager::Failure>;
template struct Named<&HapticManager::Haptic>;
// Heavy, Light and Medium occur again below as NativeHaptics::ImpactFeedback values. Those are
// looked up in another scope, so renaming a member here does not rename the value there, and each
// has its own line to satisfy.
template struct Named<&HapticManager::Heavy>;
template struct Named<&HapticManager::Light>;
template struct Named<&HapticManager::Medium>;
template struct Named<&HapticManager::Selection>;
template struct Named<&HapticManager::Success>;
template struct Named<&HapticManager::ToggleHaptic>;
template struct Named<&HapticManager::toggles>;

template struct Named<&InputManager::DissableKeys>;
template struct Named<&InputManager::Eneable>;
template struct Named<&InputManager::IsPointerOverUIElement>;
template struct Named<&InputManager::OnBackSpacePushed>;
template struct Named<&InputManager::OnGameStart>;
template struct Named<&InputManager::OnKeyPushed>;
template struct Named<&InputManager::OnLetterClick>;
template struct Named<&InputManager::OnWordSubmit>;
template struct Named<&InputManager::SelectNextWord>;
template struct Named<&InputManager::SelectPrevWord>;
template struct Named<&InputManager::UILayer>;
template struct Named<&InputManager::_camera>;
// A field listed here cannot become a bit-field, because no pointer can be formed to one.
// KeyScript::_disable is under the same limit.
template struct Named<&InputManager::_disable>;
template struct Named<&InputManager::_selectedWord>;
template struct Named<&InputManager::_wordIndex>;
template struct Named<&InputManager::clueDisplay>;
template struct Named<&InputManager::keyboard>;
template struct Named<&InputManager::letters>;
template struct Named<&InputManager::scroll>;

template struct Named<&KeyScript::DisableKey>;
template struct Named<&KeyScript::EnableKey>;
template struct Named<&KeyScript::OnPush>;
template struct Named<&KeyScript::OnPushDown>;
template struct Named<&KeyScript::Restart>;
// SetUp has a line in several classes. Each of them needs exactly one function of that name,
// though the parameter lists may differ from class to class.
template struct Named<&KeyScript::SetUp>;
template struct Named<&KeyScript::_PopText>;
template struct Named<&KeyScript::_bttn>;
template struct Named<&KeyScript::_childText>;
template struct Named<&KeyScript::_disable>;
template struct Named<&KeyScript::_tiny>;
template struct Named<&KeyScript::letter>;

// Classes and members run in byte order, capitals before the underscore before small letters,
// which is why KeyScript comes ahead of KeyboardManger. The order means nothing to the compiler,
// but it puts a repeated line next to its twin, and a repeated instantiation is an error.
template struct Named<&KeyboardManger::DisableExtra>;
template struct Named<&KeyboardManger::EnableAll>;
template struct Named<&KeyboardManger::_keyButtons>;
template struct Named<&KeyboardManger::backSpace>;
template struct Named<&KeyboardManger::keys>;

// GenerateLevel, _spaceing, _spaceingY and wordTemplate have lines under Tutorial as well.
// LevelBuilder and Tutorial must therefore keep separate members: pulling them into a common base
// would make each pair of lines the same specialization, as with ToggleHaptic above.
template struct Named<&LevelBuilder::GenerateLevel>;
template struct Named<&LevelBuilder::_spaceing>;
template struct Named<&LevelBuilder::_spaceingY>;
template struct Named<&LevelBuilder::levelDatas>;
template struct Named<&LevelBuilder::puzzle>;
template struct Named<&LevelBuilder::verticalWordOffset>;
template struct Named<&LevelBuilder::wordTemplate>;

template struct Named<&LevelConteiner::crossWords>;
template struct Named<&LevelConteiner::name>;
// GameFixture.h adds one letter per row to this field, the one at the row's index. For sun at 0,
// cat at 1 and tea at 0 the letters are s, a and t, so verticalWord ends as "sat".
template struct Named<&LevelConteiner::verticalWord>;

// The field is spelled with "Containers", while the objects the fixture puts into it are of type
// LevelConteiner. The two spellings are fixed independently, so bringing either into line with the
// other breaks the build.
template struct Named<&LevelData::levelContainers>;

template struct Named<&LevelDisplay::Boss>;
template struct Named<&LevelDisplay::IsBonus>;
template struct Named<&LevelDisplay::IsBoss>;
template struct Named<&LevelDisplay::OnLevelLoaded>;
template struct Named<&LevelDisplay::SetUp>;
template struct Named<&LevelDisplay::bonus>;
template struct Named<&LevelDisplay::displays>;

// LevelProggress, like WordData further down, also comes in through a header of another name. The
// double g belongs to this class and to PlayerData::levelProggress, whereas
// UiManager::GiftProgress and pref::GiftProgress have a single one.
template struct Named<&LevelProggress::CurrentProgress>;
template struct Named<&LevelProggress::claimed>;
template struct Named<&LevelProggress::level>;
template struct Named<&LevelProggress::wordData>;

template struct Named<&MenuDisplay::ShowLevelSelector>;
template struct Named<&MenuDisplay::ShowStart>;
template struct Named<&MenuDisplay::_levelSelector>;

// ImpactFeedback and NotificationFeedback cannot be listed in this form, because they are types
// and Named takes a value. NativeHapticsNames and the feedback lines near the end cover them.
template struct Named<&NativeHaptics::Impact>;
template struct Named<&NativeHaptics::IsSupported>;
template struct Named<&NativeHaptics::Notification>;
template struct Named<&NativeHaptics::Selection>;

template struct Named<&PlayerData::levelProggress>;

template struct Named<&PoweUpDisplay::Lock>;
template struct Named<&PoweUpDisplay::SetUp>;
template struct Named<&PoweUpDisplay::Unlock>;
template struct Named<&PoweUpDisplay::UpdateDislay>;
template struct Named<&PoweUpDisplay::_bar>;
template struct Named<&PoweUpDisplay::_button>;
template struct Named<&PoweUpDisplay::_icon>;
template struct Named<&PoweUpDisplay::_powerUpName>;
template struct Named<&PoweUpDisplay::_priceDisplay>;

template struct Named<&PuzzleButton::OnClick>;
// Spelled with a double l here, but Select in Display, SagaDisplay and TabButton. A project-wide
// rename that treats them as one word fails on at least one of these lines.
template struct Named<&PuzzleButton::Sellect>;
template struct Named<&PuzzleButton::SetUp>;
template struct Named<&PuzzleButton::_Animg>;
template struct Named<&PuzzleButton::_Check>;
template struct Named<&PuzzleButton::_CheckSprite>;
template struct Named<&PuzzleButton::_bar>;
template struct Named<&PuzzleButton::_correctDisplay>;
template struct Named<&PuzzleButton::_display>;
template struct Named<&PuzzleButton::_playSprite>;
template struct Named<&PuzzleButton::_puzzleIndex>;

template struct Named<&PuzzleGenerator::GeneratePuzzle>;
template struct Named<&PuzzleGenerator::SaveLevels>;
template struct Named<&PuzzleGenerator::dict>;
template struct Named<&PuzzleGenerator::getPath>;
template struct Named<&PuzzleGenerator::puzzleSieze>;
template struct Named<&PuzzleGenerator::puzzleWords>;
template struct Named<&PuzzleGenerator::verticalWords>;

template struct Named<&PuzzleSelector::SetUp>;
template struct Named<&PuzzleSelector::_levelDisplay>;
template struct Named<&PuzzleSelector::buttons>;

template struct Named<&SagaDisplay::Lock>;
template struct Named<&SagaDisplay::OnClick>;
template struct Named<&SagaDisplay::Select>;
template struct Named<&SagaDisplay::SetUp>;
template struct Named<&SagaDisplay::Unlock>;
template struct Named<&SagaDisplay::_button>;
template struct Named<&SagaDisplay::_level>;
template struct Named<&SagaDisplay::_levelContrainer>;
template struct Named<&SagaDisplay::back>;
template struct Named<&SagaDisplay::locked>;
template struct Named<&SagaDisplay::selected>;
template struct Named<&SagaDisplay::selectedCheck>;
template struct Named<&SagaDisplay::textDisplay>;
template struct Named<&SagaDisplay::unlocked>;

// Static and per-object members are written alike: the address of a static member is a plain
// pointer, that of any other a member pointer, and `auto` takes either. Making a field static
// therefore needs no change here.
template struct Named<&SavingManager::Clear>;
template struct Named<&SavingManager::Load>;
template struct Named<&SavingManager::Save>;
template struct Named<&SavingManager::_default>;
template struct Named<&SavingManager::data>;
template struct Named<&SavingManager::saveData>;

// A single line is enough to pin the class name too. As far as this test goes, the rest of
// SceneLoader may be renamed freely.
template struct Named<&SceneLoader::first>;

// Members of a class template can be named only through one set of arguments, and GameManager
// serves as the example. This checks the template as instantiated for GameManager; a
// specialization for another type would go unchecked.
template struct Named<&Singleton<GameManager>::Instance>;
template struct Named<&Singleton<GameManager>::m_Instance>;
template struct Named<&Singleton<GameManager>::m_Lock>;

// StrucKeyButton lacks the t that StructKeyBoard has. Both classes have lines for anchored and
// sizedelta, so each must hold its own fields rather than inherit them from a shared base.
template struct Named<&StrucKeyButton::active>;
template struct Named<&StrucKeyButton::anchored>;
template struct Named<&StrucKeyButton::capital>;
template struct Named<&StrucKeyButton::sizedelta>;
template struct Named<&StrucKeyButton::tiny>;

template struct Named<&StructKeyBoard::anchored>;
template struct Named<&StructKeyBoard::listStructKeyButton>;
template struct Named<&StructKeyBoard::namePainel>;
template struct Named<&StructKeyBoard::sizedelta>;

template struct Named<&TabButton::Background>;
// Deselect and OnDeselect, like Select and OnSelect, are separate members. Having one of a pair
// does not satisfy the line for the other, because the whole name must match.
template struct Named<&TabButton::Deselect>;
template struct Named<&TabButton::OnDeselect>;
template struct Named<&TabButton::OnSelect>;
template struct Named<&TabButton::Select>;
template struct Named<&TabButton::group>;

template struct Named<&TabGroup::OnTabEnter>;
template struct Named<&TabGroup::OnTabExit>;
template struct Named<&TabGroup::OnTabSelected>;
template struct Named<&TabGroup::Substcribe>;
// This name is the beginning of _selectedTabButton, so a plain text replacement of it alters both
// members and fails both lines. Tutorial::NextStep and NextSteping are related in the same way.
template struct Named<&TabGroup::_selectedTab>;
template struct Named<&TabGroup::_selectedTabButton>;
template struct Named<&TabGroup::tabButtons>;
template struct Named<&TabGroup::tabs>;

template struct Named<&TesteInput::HandleWrite>;
template struct Named<&TesteInput::write>;

template struct Named<&TextFileProcessor::fileName>;

template struct Named<&TileScript::Clear>;
template struct Named<&TileScript::CorrectLetter>;
template struct Named<&TileScript::Hide>;
// Index, IsSolved and CorrectLetter each have an underscored counterpart below: _index, _isSolved
// and _correctLetter. Replacing such a pair with one public field drops a name and fails its line.
template struct Named<&TileScript::Index>;
template struct Named<&TileScript::IsCorrect>;
template struct Named<&TileScript::IsSolved>;
template struct Named<&TileScript::IsUsed>;
template struct Named<&TileScript::OnJump>;
template struct Named<&TileScript::OnSelect>;
template struct Named<&TileScript::OnWordSelected>;
template struct Named<&TileScript::SetCorrect>;
template struct Named<&TileScript::SetCorrectAuto>;
template struct Named<&TileScript::SetNormal>;
template struct Named<&TileScript::SetUp>;
template struct Named<&TileScript::SetVertical>;
template struct Named<&TileScript::SetWrong>;
template struct Named<&TileScript::ShowSpecial>;
template struct Named<&TileScript::WriteIn>;
// The capital after the underscore is part of the name here and in _WrongColor, though the
// neighbouring _correctDisplay and _correctFx have a small letter. A member called _correctColor
// would not match.
template struct Named<&TileScript::_CorrectColor>;
template struct Named<&TileScript::_WrongColor>;
template struct Named<&TileScript::_correctDisplay>;
template struct Named<&TileScript::_correctFx>;
template struct Named<&TileScript::_correctLetter>;
template struct Named<&TileScript::_index>;
template struct Named<&TileScript::_isSolved>;
template struct Named<&TileScript::_jumpFx>;
template struct Named<&TileScript::_myWord>;
template struct Named<&TileScript::_normalSprite>;
template struct Named<&TileScript::_renderer>;
template struct Named<&TileScript::_selectedColor>;
template struct Named<&TileScript::_selectedWordColor>;
template struct Named<&TileScript::_specialColor>;
template struct Named<&TileScript::_specialSelectedColor>;
template struct Named<&TileScript::_textDisplay>;
template struct Named<&TileScript::col>;
template struct Named<&TileScript::fadeColor>;
template struct Named<&TileScript::isVertical>;

template struct Named<&Tutorial::GenerateLevel>;
template struct Named<&Tutorial::Late>;
template struct Named<&Tutorial::NextStep>;
template struct Named<&Tutorial::NextSteping>;
template struct Named<&Tutorial::OnTutorialDone>;
template struct Named<&Tutorial::OnTutorialKeyPlressed>;
template struct Named<&Tutorial::OnWordCorrect>;
template struct Named<&Tutorial::OnWordCorrectDone>;
template struct Named<&Tutorial::ShowNextStep>;
template struct Named<&Tutorial::_spaceing>;
template struct Named<&Tutorial::_spaceingY>;
template struct Named<&Tutorial::activeTut>;
template struct Named<&Tutorial::power>;
template struct Named<&Tutorial::tutIndex>;
template struct Named<&Tutorial::tutorial>;
template struct Named<&Tutorial::tuts>;
template struct Named<&Tutorial::wordTemplate>;

// Views of a helper's field: references, which have no member pointer.
static_assert(requires(UiManager& ui) { ui._chest; });
// The parameter ui exists only inside the requires-expression, which is not evaluated, so no
// UiManager is built. Outside a template a missing name is an error in the expression itself
// rather than a false condition; the build stops either way.
static_assert(requires(UiManager& ui) { ui._coinDisplay; });
// Access is checked in this form, unlike in an explicit instantiation, so these names must be
// public. The check does not insist on a reference: a plain field of the same name passes as well.
static_assert(requires(UiManager& ui) { ui._progresPercent; });
static_assert(requires(UiManager& ui) { ui.giftPanel; });
static_assert(requires(UiManager& ui) { ui.giftProgressBar; });
// These members have addresses again, so they return to the first form. Turning one of the fields
// into a reference makes its line ill-formed; it then needs a static_assert like those above, or a
// using-declaration like those in UiManagerNames.
template struct Named<&UiManager::ChangePanel>;
template struct Named<&UiManager::Continue>;
template struct Named<&UiManager::DissableExtraKey>;
template struct Named<&UiManager::GiftProgress>;
template struct Named<&UiManager::HideLocked>;
template struct Named<&UiManager::Home>;
template struct Named<&UiManager::NextLevel>;
template struct Named<&UiManager::OnGameOver>;
template struct Named<&UiManager::OnGameStart>;
template struct Named<&UiManager::OnLevelCleardSequence>;
template struct Named<&UiManager::OnPoweUpSelected>;
template struct Named<&UiManager::OnPowerUpUsed>;
template struct Named<&UiManager::OpenGift>;
template struct Named<&UiManager::Restart>;
template struct Named<&UiManager::ShowLocked>;
template struct Named<&UiManager::UpdatePowerUps>;
template struct Named<&UiManager::UseUnlockLetter>;
template struct Named<&UiManager::UseUnlockRandomLetters>;
template struct Named<&UiManager::UseUnlockWord>;
template struct Named<&UiManager::VerticalWordSequence>;
template struct Named<&UiManager::_currentCoinDisplay>;
template struct Named<&UiManager::_levelDisplay>;
template struct Named<&UiManager::_levelText>;
template struct Named<&UiManager::_locedText>;
template struct Named<&UiManager::_powerUpTextDisplay>;
template struct Named<&UiManager::_uiTiles>;
template struct Named<&UiManager::_verticalWord>;
template struct Named<&UiManager::activePanel>;
template struct Named<&UiManager::gameOverPanel>;
template struct Named<&UiManager::inGamePanel>;
template struct Named<&UiManager::powerUpPanel>;
template struct Named<&UiManager::winLose>;

// loadKeyBoards is named in VirtualKeyBoardNames instead. The manager also calls path() and
// SetListKeyBoard(), which have no line here, so this test does not hold those two names.
template struct Named<&VirtualKeyBoard::SaveKeyBoard>;
template struct Named<&VirtualKeyBoard::copyToUseVirtualKeyBoard>;
template struct Named<&VirtualKeyBoard::deleteKeyBoard>;
template struct Named<&VirtualKeyBoard::getKeyboard>;
template struct Named<&VirtualKeyBoard::listKeyBoard>;
template struct Named<&VirtualKeyBoard::nameVirtualKeyBoard>;
template struct Named<&VirtualKeyBoard::panel>;
template struct Named<&VirtualKeyBoard::saveVirtualKeyBoard>;
template struct Named<&VirtualKeyBoard::updateVirtualKeyBoard>;
template struct Named<&VirtualKeyBoard::useVirtualKeyBoard>;

template struct Named<&VirtualKeyBoardBehaviour::_childText>;
// _tiny and tiny must both exist. KeyScript has lines for _childText and _tiny as well, so the two
// key classes need fields of their own rather than a common base that holds them.
template struct Named<&VirtualKeyBoardBehaviour::_tiny>;
template struct Named<&VirtualKeyBoardBehaviour::getStringInput>;
template struct Named<&VirtualKeyBoardBehaviour::tiny>;

template struct Named<&VirtualKeyboadManager::CapsLock>;
template struct Named<&VirtualKeyboadManager::backspace>;
template struct Named<&VirtualKeyboadManager::capsLock>;
// This is the callback list that CapsLock() invokes with the new state, while
// chargeVirtualKeyBoard is a function that flips the panel. The shared prefix says nothing of the
// kind of member, and the check accepts both.
template struct Named<&VirtualKeyboadManager::chargeCapsLock>;
template struct Named<&VirtualKeyboadManager::chargeVirtualKeyBoard>;
template struct Named<&VirtualKeyboadManager::clearInputString>;
template struct Named<&VirtualKeyboadManager::currentInputString>;
template struct Named<&VirtualKeyboadManager::currentSelectText>;
template struct Named<&VirtualKeyboadManager::eventWriteInputString>;
template struct Named<&VirtualKeyboadManager::eventWriteInputStringParameter>;
// A static inline handle, so this is a plain pointer to one object. Its static storage is what
// lets the address serve as a template argument.
template struct Named<&VirtualKeyboadManager::instance>;
template struct Named<&VirtualKeyboadManager::json>;
template struct Named<&VirtualKeyboadManager::keyBoard>;
template struct Named<&VirtualKeyboadManager::lastInputString>;
template struct Named<&VirtualKeyboadManager::usingVirtualKeyBoard>;
template struct Named<&VirtualKeyboadManager::virtualKeyboard>;
// writeInputString has a single signature and can be named here. writeInputStringEvent has two,
// one taking an object and one a string, so it is named in VirtualKeyboadManagerNames.
template struct Named<&VirtualKeyboadManager::writeInputString>;

template struct Named<&Window_Graph::CreateCircle>;
template struct Named<&Window_Graph::CreateDotConnection>;
template struct Named<&Window_Graph::GetAngleFromVectorFloat>;
template struct Named<&Window_Graph::ScrollDown>;
template struct Named<&Window_Graph::ScrollUp>;
template struct Named<&Window_Graph::ShowGraph>;
template struct Named<&Window_Graph::UpdateLevelProgression>;
template struct Named<&Window_Graph::Ysize>;
template struct Named<&Window_Graph::circleSize>;
template struct Named<&Window_Graph::circleSprite>;
template struct Named<&Window_Graph::graphContainer>;
template struct Named<&Window_Graph::levels>;
// line, lineSize and lines are three members with a common beginning, each checked in full, so
// none of them can stand in for another.
template struct Named<&Window_Graph::line>;
template struct Named<&Window_Graph::lineSize>;
template struct Named<&Window_Graph::lines>;
template struct Named<&Window_Graph::random>;
template struct Named<&Window_Graph::rec>;

template struct Named<&WordData::indexes>;
template struct Named<&WordData::percent>;
template struct Named<&WordData::word>;

template struct Named<&WordGameDict::CheckForPotential>;
template struct Named<&WordGameDict::CheckWord>;
template struct Named<&WordGameDict::InitializeDictionary>;
template struct Named<&WordGameDict::dictText>;
template struct Named<&WordGameDict::words>;

template struct Named<&WordManager::GetCurrentPercent>;
template struct Named<&WordManager::GetWord>;
template struct Named<&WordManager::JumpTile>;
template struct Named<&WordManager::OnLevelComplity>;
template struct Named<&WordManager::OnShowVertical>;
template struct Named<&WordManager::OnWordConrrect>;
template struct Named<&WordManager::OnWordCorrectAuto>;
template struct Named<&WordManager::OnWordSpawned>;
template struct Named<&WordManager::SaveWords>;
template struct Named<&WordManager::UnLockLettersSequnce>;
template struct Named<&WordManager::UnLockRandomLettersSequnce>;
// Small l after "Un" here, capital L in UnLockRandomLettersSequnce just above. Both spellings are
// required, and making them agree breaks one line.
template struct Named<&WordManager::UnlockRandomLetters>;
template struct Named<&WordManager::WordsLeft>;
// To reach tile (r, c), GameFixture.h calls _words.at(r) and then wordTiles.at(c) on that row.
// That needs both fields to be accessible and to offer at(), whereas the lines here ask for no
// more than the names and would accept private fields.
template struct Named<&WordManager::_words>;
template struct Named<&WordManager::_wordsLeft>;
template struct Named<&WordManager::jumpTime>;
template struct Named<&WordManager::jumpingTile>;
template struct Named<&WordManager::letterCount>;

template struct Named<&WordScript::CheckIfSolved>;
template struct Named<&WordScript::ClearLastTile>;
template struct Named<&WordScript::Clue>;
template struct Named<&WordScript::ContainsLetter>;
template struct Named<&WordScript::CorrectSequance>;
template struct Named<&WordScript::GetNextTileIndex>;
template struct Named<&WordScript::GetRandomLetter>;
template struct Named<&WordScript::HasAvilableLetters>;
template struct Named<&WordScript::Index>;
template struct Named<&WordScript::IsSelected>;
template struct Named<&WordScript::IsSolved>;
template struct Named<&WordScript::LettersToUnlock>;
// "Unlocked" has three spellings in this class: LoadUnlocedLetters, SetUnlcokedLetterCorrect and
// _unlockedLetterIndexes. Each is matched as written, so making them agree fails at least two
// lines.
template struct Named<&WordScript::LoadUnlocedLetters>;
template struct Named<&WordScript::LoadWord>;
template struct Named<&WordScript::OnDeselect>;
template struct Named<&WordScript::OnLetterCorrecAuto>;
template struct Named<&WordScript::OnSelected>;
template struct Named<&WordScript::OnTileSetCorrect>;
template struct Named<&WordScript::OnWordCorrect>;
template struct Named<&WordScript::SaveWord>;
template struct Named<&WordScript::SelectLetter>;
template struct Named<&WordScript::SelectTile>;
template struct Named<&WordScript::SetUnlcokedLetterCorrect>;
template struct Named<&WordScript::SetUp>;
template struct Named<&WordScript::ShowVertical>;
template struct Named<&WordScript::TileWithLetter>;
template struct Named<&WordScript::UnlockLetter>;
template struct Named<&WordScript::UnlockWord>;
template struct Named<&WordScript::Word>;
template struct Named<&WordScript::WordBounds>;
template struct Named<&WordScript::WordIsCorrect>;
template struct Named<&WordScript::WordIsWrong>;
template struct Named<&WordScript::WriteIn>;
template struct Named<&WordScript::WrongSequance>;
template struct Named<&WordScript::_animated>;
template struct Named<&WordScript::_clue>;
template struct Named<&WordScript::_fieldTiles>;
template struct Named<&WordScript::_isSelected>;
template struct Named<&WordScript::_isSolved>;
template struct Named<&WordScript::_selectedTile>;
template struct Named<&WordScript::_spaceing>;
template struct Named<&WordScript::_specialIndex>;
template struct Named<&WordScript::_tile>;
template struct Named<&WordScript::_unlockedLetterIndexes>;
template struct Named<&WordScript::_word>;
template struct Named<&WordScript::filledPercent>;
template struct Named<&WordScript::wordTiles>;

// CrossWord has lines for index and word too. The two classes must declare these separately,
// because a shared base would turn each pair into one specialization instantiated twice.
template struct Named<&WordWithIndex::index>;
template struct Named<&WordWithIndex::word>;

// Overloaded functions, references and nested types: a using-declaration names them.
struct GameManagerNames : GameManager {
  using GameManager::IsUsingShowKeys;
  using GameManager::IsUsingUnlockLetter;
  using GameManager::IsUsingUnlockRandom;
  using GameManager::IsUsingUnlockWord;
};
// Access is checked from the derived struct, so SelectWord may be protected but not private. If
// the name is overloaded, that holds for each overload, since the declaration brings in the whole
// set.
struct InputManagerNames : InputManager {
  using InputManager::SelectWord;
};
// A using-declaration inside a class can name members of a base only, which is why these structs
// derive from the class they check. That also means the checked class cannot be marked final.
struct NativeHapticsNames : NativeHaptics {
  using NativeHaptics::ImpactFeedback;
  using NativeHaptics::NotificationFeedback;
};
// A using-declaration does not depend on the kind of member, so it works for a reference where a
// member pointer would not. Compared with the static_assert form above, it also lets the field be
// protected.
struct UiManagerNames : UiManager {
  using UiManager::_showKeyboard;
  using UiManager::_unlockLetter;
  using UiManager::_unlockRandomLetters;
  using UiManager::_unlockWord;
};
// The manager calls loadKeyBoards() without arguments when saved layouts exist. This line holds
// the name but not that signature; losing the overload without parameters would show up in the
// manager's own source instead.
struct VirtualKeyBoardNames : VirtualKeyBoard {
  using VirtualKeyBoard::loadKeyBoards;
};
// Each name stands for two overloads: keyBoardOnOff with and without a bool, writeInputStringEvent
// for an object or a string. Removing one of a pair still compiles here, because the declaration
// needs just one function of the name.
struct VirtualKeyboadManagerNames : VirtualKeyboadManager {
  using VirtualKeyboadManager::keyBoardOnOff;
  using VirtualKeyboadManager::writeInputStringEvent;
};

// The keyboard kit's classes and callback types that no member above names, the haptic bridge's
// feedback kinds and the stored preference keys (which are also the keys of the preferences file).
using VirtualKeyBoardInputName = VirtualKeyBoardInput;
using KeyboardName = Keyboard;
using KeyboardParameterName = KeyboardParameter<std::string>;
// Here the template argument is the value itself, not an address. Any number behind the name is
// accepted, but two names of one type with equal numbers would give the same specialization twice,
// which is an error.
template struct Named<NativeHaptics::ImpactFeedback::Light>;
template struct Named<NativeHaptics::ImpactFeedback::Medium>;
template struct Named<NativeHaptics::ImpactFeedback::Heavy>;
template struct Named<NativeHaptics::NotificationFeedback::Success>;
template struct Named<NativeHaptics::NotificationFeedback::Warning>;
template struct Named<NativeHaptics::NotificationFeedback::Error>;
// Each of these lines fixes two things: the constant's name and the text it holds. Going through
// string_view compares characters rather than pointers, and the constant must be readable at
// compile time for the assertion to be valid.
static_assert(std::string_view(pref::Coin) == "Coin");
// GameFixture.h sets this preference before it loads the game scene, to choose the puzzle to open.
static_assert(std::string_view(pref::PuzzleIndex) == "PuzzleIndex");
static_assert(std::string_view(pref::LevelIndex) == "LevelIndex");
static_assert(std::string_view(pref::FirstTime) == "FirstTime");
// The text lacks the t that FirstTime has. Correcting the value to "FirstWord" would fail here,
// and with good reason: a number already stored under the old key would no longer be found under
// the new one.
static_assert(std::string_view(pref::FirsWord) == "FirsWord");
static_assert(std::string_view(pref::Sound) == "Sound");
static_assert(std::string_view(pref::Haptic) == "Haptic");
static_assert(std::string_view(pref::GiftProgress) == "GiftProgress");
static_assert(std::string_view(pref::UnlockLetter) == "UnlockLetter");
static_assert(std::string_view(pref::UnlockRandomLetters) == "UnlockRandomLetters");
static_assert(std::string_view(pref::ShowKeyboard) == "ShowKeyboard");
// The texts compared in these lines all differ from one another, so as long as they hold, no two
// of these preferences can share a key and overwrite each other. A new preference needs a line of
// its own to gain that protection.
static_assert(std::string_view(pref::UnlockWord) == "UnlockWord");

}  // namespace
