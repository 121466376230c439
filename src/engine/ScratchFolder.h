// A fresh, empty temporary folder that lives as long as this object, for an engine's data folder
// when no player's folder may be touched: the authoring programs, the monkey without --data-dir,
// the fuzz targets. Removed with its contents, without following symbolic links, on destruction.
#pragma once
#include <filesystem>

namespace engine {

class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace engine
