/*
 * Converts between the keys on the panel and stored layout records, and between those records and
 * the layout file's text. Capturing and applying both pair keys with records by child position, so
 * reordering the panel's children changes which record a key gets. Layouts are addressed by index,
 * and a name is first turned into an index by search. Edits change only the list in memory until
 * it is saved.
 */
#include "vkeyboard/VirtualKeyBoard.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Ui.h"
#include "vkeyboard/VirtualKeyBoardBehaviour.h"

engine::GameObject* VirtualKeyBoard::panel() const {
  auto& children = gameObject().children();
  return children.empty() ? nullptr : children.front();
}

bool VirtualKeyBoard::Holds(int index) const {
  // Also false while the list is absent, so callers may dereference the list once this has passed.
  return _listKeyBoard && index >= 0 && index < static_cast<int>(_listKeyBoard->size());
}

// Appends to the layout's keys without clearing them, so a caller reusing a record must empty its
// key list first.
void VirtualKeyBoard::Capture(StructKeyBoard& layout) const {
  layout.namePainel = _nameVirtualKeyBoard;
  engine::GameObject* p = panel();
  if (!p) return;
  if (auto* rt = p->GetComponent<engine::RectTransform>()) {
    layout.anchored = rt->anchoredPosition;
    layout.sizedelta = rt->sizeDelta;
  }
  for (auto* child : p->children()) {
    StrucKeyButton key;
    key.active = child->activeSelf();
    if (auto* rt = child->GetComponent<engine::RectTransform>()) {
      key.anchored = rt->anchoredPosition;
      key.sizedelta = rt->sizeDelta;
    }
    // A child without the behaviour still gets a record, with empty text, so that later keys keep
    // their positions.
    if (auto* behaviour = child->GetComponent<VirtualKeyBoardBehaviour>()) key.tiny = behaviour->tiny();
    layout.listStructKeyButton.push_back(std::move(key));
  }
}

void VirtualKeyBoard::saveVirtualKeyBoard() {
  if (!_listKeyBoard) _listKeyBoard.emplace();
  StructKeyBoard layout;
  Capture(layout);
  // Names are not checked for duplicates; a second layout of the same name is stored, but a search
  // by name finds the first.
  _listKeyBoard->push_back(std::move(layout));
}

void VirtualKeyBoard::updateVirtualKeyBoard(int index) {
  if (!_listKeyBoard) {
    engine::DeveloperLog("Não existe uma lista");
    return;
  }
  if (!Holds(index)) return;
  StructKeyBoard& layout = (*_listKeyBoard)[index];
  // The record is refilled in place, so it keeps its index, but it takes the component's current
  // name.
  layout.listStructKeyButton.clear();
  Capture(layout);
}

void VirtualKeyBoard::copyToUseVirtualKeyBoard(int _index, int _currentIndex) {
  // The first index is the target and the second the source. Equal indices must stop here, since
  // clearing the target would also empty the source.
  if (_index == _currentIndex || !Holds(_index) || !Holds(_currentIndex)) return;
  StructKeyBoard& target = (*_listKeyBoard)[_index];
  const StructKeyBoard& source = (*_listKeyBoard)[_currentIndex];
  target.listStructKeyButton.clear();
  target.namePainel = source.namePainel;
  target.anchored = source.anchored;
  target.sizedelta = source.sizedelta;
  engine::GameObject* p = panel();
  if (!p) return;
  // Shown or hidden as the keys are now; the rest comes from the source.
  size_t count = std::min(p->children().size(), source.listStructKeyButton.size());
  for (size_t i = 0; i < count; ++i) {
    StrucKeyButton key = source.listStructKeyButton[i];
    key.active = p->GetChild(static_cast<int>(i))->activeSelf();
    target.listStructKeyButton.push_back(std::move(key));
  }
}

bool VirtualKeyBoard::useVirtualKeyBoard(int _index) {
  engine::GameObject* p = panel();
  if (!p || !p->activeSelf() || !Holds(_index)) return false;
  const StructKeyBoard& layout = (*_listKeyBoard)[_index];
  // Taking over the name means that a later capture is stored under the layout last applied.
  _nameVirtualKeyBoard = layout.namePainel;
  if (auto* rt = p->GetComponent<engine::RectTransform>()) {
    rt->anchoredPosition = layout.anchored;
    rt->sizeDelta = layout.sizedelta;
  }
  // Keys beyond the layout's records are left untouched, and surplus records are ignored; the call
  // still returns true.
  size_t count = std::min(p->children().size(), layout.listStructKeyButton.size());
  for (size_t i = 0; i < count; ++i) {
    const StrucKeyButton& key = layout.listStructKeyButton[i];
    engine::GameObject* child = p->GetChild(static_cast<int>(i));
    // Set before the check below, which therefore tests the layout's state and not the key's
    // earlier one.
    child->SetActive(key.active);
    if (!child->activeSelf()) continue;  // a hidden key keeps its old place, size and text
    if (auto* rt = child->GetComponent<engine::RectTransform>()) {
      rt->anchoredPosition = key.anchored;
      rt->sizeDelta = key.sizedelta;
    }
    if (auto* behaviour = child->GetComponent<VirtualKeyBoardBehaviour>()) behaviour->SetTiny(key.tiny);
  }
  return true;
}

void VirtualKeyBoard::loadKeyBoards(const std::string& _keyBoard) {
  // Reads no file, unlike the overload without arguments: a missing list becomes an empty one. An
  // unknown name gives -1, which useVirtualKeyBoard turns away.
  if (!_listKeyBoard || _listKeyBoard->empty()) _listKeyBoard.emplace();
  useVirtualKeyBoard(getKeyboard(_keyBoard));
}

void VirtualKeyBoard::deleteKeyBoard(int _index) {
  if (!Holds(_index)) return;
  // Later layouts move down by one, so an index held elsewhere may now name another layout: after
  // deleting 1 of 0 to 2, the old 2 is 1. Deleting the last one leaves an empty list, not an
  // absent one.
  _listKeyBoard->erase(_listKeyBoard->begin() + _index);
}

int VirtualKeyBoard::getKeyboard(const std::string& _keyboard) const {
  if (!_listKeyBoard) return -1;
  for (size_t i = 0; i < _listKeyBoard->size(); ++i)
    if ((*_listKeyBoard)[i].namePainel == _keyboard) return static_cast<int>(i);
  return -1;
}

std::string VirtualKeyBoard::path() const {
  return engine::Engine::Get().storage().persistentDataPath() + "/" + kFileName;
}

void VirtualKeyBoard::loadKeyBoards() {
  auto& storage = engine::Engine::Get().storage();
  // Emptied first, so that each early return below leaves an empty list instead of the layouts
  // held before.
  _listKeyBoard.emplace();
  // A file that cannot be read is left as it is (and never written over) by the store.
  auto text = storage.Latest(path());
  if (!text) {
    engine::Log("No keyboard layouts saved at " + path());
    return;
  }
  auto list = KeyBoardsFromText(*text);
  if (!list) {
    // Done before returning, while the file still has its old content; a later save writes to the
    // same path.
    bool kept = storage.KeepAside(path());
    engine::Log("Keyboard layouts could not be read; starting with none and " +
                (kept ? "keeping them as " + path() + ".damaged" : std::string("they could not be kept aside")));
    return;
  }
  _listKeyBoard = std::move(*list);
}

void VirtualKeyBoard::SaveKeyBoard() const {
  // An absent list is written as an empty one. A failed write is only logged, so the caller is not
  // told.
  if (!engine::Engine::Get().storage().WriteAllAtomic(path(), KeyBoardsToText(_listKeyBoard.value_or(Layouts{}))))
    engine::Log("Keyboard layouts could not be written to " + path());
}

std::string KeyBoardsToText(const VirtualKeyBoard::Layouts& list) {
  engine::Json layouts = engine::Json::array();
  for (auto& layout : list) layouts.push_back(ToJson(layout));
  return engine::DumpCompact(engine::Json{{"listKeyBoard", layouts}});
}

std::optional<VirtualKeyBoard::Layouts> KeyBoardsFromText(const std::string& text) {
  auto json = engine::ParseJson(text);
  // The order matters: the value must exist and be an object before its member is looked up.
  if (!json || !json->is_object() || !json->contains("listKeyBoard") || !(*json)["listKeyBoard"].is_array())
    return std::nullopt;
  VirtualKeyBoard::Layouts list;
  for (auto& l : (*json)["listKeyBoard"]) {
    auto layout = StructKeyBoardFromJson(l);
    // One bad record rejects the whole text, so a partial list is never returned. An empty array
    // is valid and gives an empty list, which differs from no result.
    if (!layout) return std::nullopt;
    list.push_back(std::move(*layout));
  }
  return list;
}
