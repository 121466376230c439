// The layouts of a virtual keyboard. The keyboard on screen is the layout panel, the first child
// of this component's object; its children, in child order, are the keys, each carrying a
// VirtualKeyBoardBehaviour. Captures read the panel as it stands into a layout; applying a layout
// moves, sizes and shows or hides the keys and sets what they type (their labels stay as they
// are). The list of layouts is owned here and is absent until something creates it.
//
// The list reaches disk only through SaveKeyBoard, which writes it whole (atomically) to
// kFileName in the data folder; loadKeyBoards() reads it back. The manager on the same object
// decides which layouts a scene starts with. Indices that name no layout are ignored. Main thread
// only; driven by VirtualKeyboadManager, the kit's demo and tests.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "vkeyboard/StructKeyBoard.h"

class VirtualKeyBoard : public engine::Component {
 public:
  using Layouts = std::vector<StructKeyBoard>;
  static constexpr const char* kFileName = "virtualKeyBoards.json";

  const std::string& nameVirtualKeyBoard() const { return _nameVirtualKeyBoard; }
  void SetNameVirtualKeyBoard(std::string name) { _nameVirtualKeyBoard = std::move(name); }
  const std::optional<Layouts>& listKeyBoard() const { return _listKeyBoard; }
  void SetListKeyBoard(std::optional<Layouts> list) { _listKeyBoard = std::move(list); }

  void saveVirtualKeyBoard();
  void updateVirtualKeyBoard(int index);
  void copyToUseVirtualKeyBoard(int _index, int _currentIndex);
  bool useVirtualKeyBoard(int _index);
  void loadKeyBoards(const std::string& _keyBoard);
  void deleteKeyBoard(int _index);
  int getKeyboard(const std::string& _keyboard) const;

  // The list becomes the layouts in the file; a missing or unreadable file gives an empty list
  // and a log line, and an unreadable one is kept aside so that the next save cannot erase it.
  void loadKeyBoards();
  void SaveKeyBoard() const;
  std::string path() const;

  // The layout panel, or null when this object has no child.
  engine::GameObject* panel() const;

 private:
  void Capture(StructKeyBoard& layout) const;
  bool Holds(int index) const;

  std::string _nameVirtualKeyBoard;
  std::optional<Layouts> _listKeyBoard;
};

// The text of a layout file or resource: {"listKeyBoard":[...]}, each record's keys in field order.
std::string KeyBoardsToText(const VirtualKeyBoard::Layouts& list);
// Empty unless the text is such a list.
std::optional<VirtualKeyBoard::Layouts> KeyBoardsFromText(const std::string& text);
