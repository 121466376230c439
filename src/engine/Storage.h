// Whole-file access under the persistent data folder. Writes are atomic: the text goes to a
// temporary file beside the target, is flushed to disk, then renamed over the target, so a crash
// leaves either the old file or the new one, never a torn one. Paths are full paths (callers form
// them from persistentDataPath()); the folder is created on first write.
#pragma once
#include <optional>
#include <string>

namespace engine {

class Storage {
 public:
  explicit Storage(std::string dataFolder);
  const std::string& persistentDataPath() const { return folder_; }
  bool Exists(const std::string& path) const;
  std::optional<std::string> ReadAll(const std::string& path) const;
  bool WriteAllAtomic(const std::string& path, const std::string& text) const;
  bool AppendLine(const std::string& path, const std::string& line) const;
  // Moves a damaged file aside (path + ".damaged") so that the next write cannot overwrite it.
  bool KeepAside(const std::string& path) const;

  // The desktop default: $XDG_DATA_HOME/wordspine or ~/.local/share/wordspine; the environment
  // variable WORDSPINE_DATA_DIR overrides both (tests use it).
  static std::string DefaultFolder();

 private:
  std::string folder_;
};

}  // namespace engine
