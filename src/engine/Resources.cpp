#include "engine/Resources.h"

#include <algorithm>
#include <fstream>

namespace engine {

std::optional<std::string> Resources::LoadText(const std::string& name) const {
  if (auto it = memory_.find(name); it != memory_.end()) return it->second;
  if (name.find("..") != std::string::npos) return std::nullopt;  // names stay inside the folder
  for (const char* ext : {"", ".txt", ".json"}) {
    std::ifstream in(folder_ + "/" + name + ext, std::ios::binary | std::ios::ate);
    if (!in) continue;
    // One read of the known size: a stream copy goes a character at a time, which the page pays
    // for in its start-up.
    std::string text(static_cast<size_t>(std::max<std::streamoff>(in.tellg(), 0)), '\0');
    in.seekg(0);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    return text;
  }
  if (fallback_) return fallback_(name);
  return std::nullopt;
}

}  // namespace engine
