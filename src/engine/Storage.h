// Whole-file access under the persistent data folder. Writes are atomic: the text goes to a
// temporary file beside the target ("NAME.tmp<pid>"), is flushed to disk, then renamed over the
// target, so a crash leaves either the old file or the new one, never a torn one; the temporary
// files a killed write leaves behind are swept when the engine starts. Paths are full paths
// (callers form them from persistentDataPath()); the folder is created on first write. Every
// result says whether the disk did what was asked: callers must look at it.
#pragma once
#include <optional>
#include <map>
#include <string>

namespace engine {

class Storage {
 public:
  explicit Storage(std::string dataFolder);
  const std::string& persistentDataPath() const { return folder_; }
  [[nodiscard]] bool Exists(const std::string& path) const;
  [[nodiscard]] std::optional<std::string> ReadAll(const std::string& path) const;
  [[nodiscard]] bool WriteAllAtomic(const std::string& path, const std::string& text) const;
  [[nodiscard]] bool AppendLine(const std::string& path, const std::string& line) const;
  // Moves a damaged file aside (path + ".damaged") so that the next write cannot overwrite it.
  [[nodiscard]] bool KeepAside(const std::string& path) const;
  // Removes the temporary files of writes that never finished: those of this process and of
  // processes that no longer run. Returns how many were removed.
  int SweepTemporaries() const;
  // Whether the last write to path failed (and none has succeeded since), so that a caller can
  // say once that a file cannot be written.
  bool Failing(const std::string& path) const { return failing_.count(path) != 0; }
  // The text of that failed write, so that what could not be saved is not lost before the next
  // try; none when the last write to path succeeded.
  std::optional<std::string> Unsaved(const std::string& path) const;

  // What a store loads from `path`: the text of its last failed write (still the player's), else
  // the file's. Nothing when there is neither; an empty text when the file is there but cannot be
  // read, which a store then reads as damaged.
  std::optional<std::string> Latest(const std::string& path) const;
  // KeepAside, said as the end of a log line: "keeping it as PATH.damaged", or "and it could not
  // be kept aside".
  std::string KeepAsideSaying(const std::string& path) const;
  // WriteAllAtomic, saying `cannot` in the log when writes to path start failing and `again` when
  // one succeeds after that: once each, however often a store writes.
  bool WriteSaying(const std::string& path, const std::string& text, const std::string& cannot,
                   const std::string& again) const;

 private:
  bool Write(const std::string& path, const std::string& text) const;
  std::string folder_;
  mutable std::map<std::string, std::string> failing_;  // path -> text of its failed write
};

}  // namespace engine
