// A fresh, empty temporary folder that lives as long as this object: the authoring programs give
// it to their engine as its data folder, so that the engine's start-up (which reads, and sets
// aside when damaged, a preferences file in its data folder) never touches a user's folder or the
// game's own data. Removed with its contents, without following symbolic links, on destruction.
#pragma once
#include <filesystem>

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
