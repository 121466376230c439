// Authoring component: cleans a word-list file under the data folder once when its scene starts,
// cutting every line at its first semicolon. Line order, line endings ("\n" or "\r\n") and a final
// line without a line feed are kept; no line is removed. The file is replaced atomically. Owned by
// its GameObject; main thread, with a running engine (storage and log).
#pragma once
#include <string>

#include "engine/Component.h"

class TextFileProcessor : public engine::Component {
 public:
  // Relative to the data folder; a name that leaves the folder (absolute, or with "..") is refused.
  std::string fileName;

  void Start() override;
};
