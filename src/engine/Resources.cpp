#include "engine/Resources.h"

#include <fstream>
#include <sstream>

namespace engine {

std::optional<std::string> Resources::LoadText(const std::string& name) const {
  if (auto it = memory_.find(name); it != memory_.end()) return it->second;
  if (name.find("..") != std::string::npos) return std::nullopt;  // names stay inside the folder
  for (const char* ext : {"", ".txt", ".json"}) {
    std::ifstream in(folder_ + "/" + name + ext, std::ios::binary);
    if (!in) continue;
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }
  if (fallback_) return fallback_(name);
  return std::nullopt;
}

}  // namespace engine
