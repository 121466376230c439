/*
 * On Start, rewrites one file under the data folder with each line cut at its first semicolon. The
 * name is checked before storage is touched, then the file must exist, be readable and accept the
 * write; the first step that fails logs and ends the run. The result is built whole in memory, so
 * a failed read writes nothing.
 */
#include "content/TextFileProcessor.h"

#include <filesystem>

#include "engine/Engine.h"

namespace {

bool StaysInside(const std::string& name) {
  std::filesystem::path p(name);
  if (name.empty() || p.is_absolute()) return false;
  // Compares whole path parts, so "a..b" passes while "lists/../x" is refused even though it would
  // resolve inside.
  for (auto& part : p)
    if (part == "..") return false;
  return true;
}

// The text before the first semicolon of each line, with the line's own ending kept.
std::string CutAtSemicolons(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  size_t start = 0;
  while (start < text.size()) {
    size_t feed = text.find('\n', start);
    size_t end = feed == std::string::npos ? text.size() : feed;
    size_t ending = end > start && text[end - 1] == '\r' ? end - 1 : end;
    size_t semicolon = text.find(';', start);
    // The search may run on into a later line or find nothing (npos); both lie past ending, so the
    // line is then kept whole. For "cat;x\r\n", ending is 5 and semicolon 3: "cat" is kept, then
    // "\r\n" is added.
    size_t keep = semicolon < ending ? semicolon : ending;
    out.append(text, start, keep - start);
    out.append(text, ending, (feed == std::string::npos ? text.size() : feed + 1) - ending);
    start = feed == std::string::npos ? text.size() : feed + 1;
  }
  return out;
}

}  // namespace

void TextFileProcessor::Start() {
  auto& storage = engine::Engine::Get().storage();
  std::string path = storage.persistentDataPath() + "/" + fileName;
  if (!StaysInside(fileName)) {
    engine::Log("File name leaves the data folder: " + fileName);
    return;
  }
  if (!storage.Exists(path)) {
    engine::DeveloperLog("File not found: " + path);
    return;
  }
  auto text = storage.ReadAll(path);
  if (!text) {
    engine::Log("File could not be read: " + path);
    return;
  }
  if (!storage.WriteAllAtomic(path, CutAtSemicolons(*text))) engine::Log("File could not be written: " + path);
}
