// The generator's word dictionary: every line of a text resource ("ospd" by default), lower-cased,
// in a set. A value owned by whoever made it (PuzzleGenerator keeps the one of its last
// generation). Constructing it needs a running engine, for the resource and the log; main thread.
#pragma once
#include <set>
#include <string>

class WordGameDict {
 public:
  std::set<std::string> words;
  std::string dictText;

  WordGameDict();
  explicit WordGameDict(const std::string& filename);
  // Splits the resource at line feeds only, keeping empty pieces: a carriage return stays part of
  // its word and a trailing line feed adds the empty text. A missing resource is logged and leaves
  // the dictionary empty.
  void InitializeDictionary(const std::string& filename);

  // Both are false below 2 characters, whatever minLength says; word is matched lower-cased.
  bool CheckWord(const std::string& word, int minLength) const;
  // Whether some dictionary entry contains word as a substring.
  bool CheckForPotential(const std::string& word, int minLength) const;
};
