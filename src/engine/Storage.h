// Whole-file access under the persistent data folder, the one way the game writes a file.
//
// Writes are atomic: the text goes to a temporary file beside the target ("NAME.tmp<pid>", created
// exclusively and never through a link), is flushed to disk, then renamed over the target, so a
// crash leaves either the old file or the new one, never a torn one. The temporary files a killed
// write leaves behind are swept when the engine starts.
//
// Batches: while a batch is open (the engine opens one for each frame) writes are only staged; the
// batch's commit makes them land together. One file is simply renamed into place; several go
// through a journal ("journal.txt": every file's new text, itself written atomically) that is
// applied, then removed; a journal found at start is applied again, so a crash leaves every file
// of a batch old or every file new. With background writes on, a commit hands the batch to a
// writer thread and returns; Settle waits for it (the engine does so before the next frame, so
// nothing can happen on screen after a batch before it has landed). Outside a batch a write lands
// before the call returns.
//
// Damage: a link, a folder or anything but a plain file in place of a data file is moved aside,
// never followed; so is a file the store's reader says is damaged (KeepAside: "NAME.damaged", then
// numbered, at most kKeptAside of them). A file that exists but cannot be read (permissions) is
// left alone for the rest of the session: writes to it are refused and play goes on in memory.
// A file larger than kReadLimit is refused as well. Paths are full paths (callers form them from
// persistentDataPath()); the folder is created on first write. Main thread only (the writer thread
// is the object's own).
#pragma once
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class Storage {
 public:
  // Far beyond any save, setting or pack the game makes.
  static constexpr size_t kReadLimit = 8u << 20;
  // Appended files (analytics.jsonl) are rotated to NAME.1 beyond this size.
  static constexpr size_t kAppendLimit = 256u << 10;
  static constexpr int kKeptAside = 5;
  static constexpr const char* kJournal = "journal.txt";

  explicit Storage(std::string dataFolder);
  ~Storage();
  Storage(const Storage&) = delete;
  Storage& operator=(const Storage&) = delete;
  const std::string& persistentDataPath() const { return folder_; }

  // A plain file at path (a link is not followed).
  [[nodiscard]] bool Exists(const std::string& path) const;
  // The file's text, or nothing when it is missing, unreadable, not a plain file or too large.
  [[nodiscard]] std::optional<std::string> ReadAll(const std::string& path) const;
  [[nodiscard]] bool WriteAllAtomic(const std::string& path, const std::string& text) const;
  [[nodiscard]] bool AppendLine(const std::string& path, const std::string& line) const;
  // Moves a damaged file (or whatever stands in its place) aside so that no write overwrites it.
  [[nodiscard]] bool KeepAside(const std::string& path) const;
  // Removes the temporary files of writes that never finished: those of this process and of
  // processes that no longer run. Returns how many were removed.
  int SweepTemporaries() const;
  // Applies a journal that a killed commit left (its files land now) and removes it. Returns how
  // many files it wrote; -1 when the journal was damaged (then it is kept aside, nothing is written).
  int RecoverJournal();
  // Whether the last write to path failed (and none has succeeded since), so that a caller can
  // say once that a file cannot be written.
  bool Failing(const std::string& path) const { return failing_.count(path) != 0; }
  // The text written to path that is not on disk yet: staged, on its way, or failed.
  std::optional<std::string> Unsaved(const std::string& path) const;

  // What a store loads from `path`: its unsaved text (still the player's), else the file's.
  // Nothing when there is neither, or when the file cannot be read (then it is left alone and
  // writes to it are refused, said once in the log); a link or folder in its place is kept aside.
  // An empty text when the file is too large, which a store reads as damaged.
  std::optional<std::string> Latest(const std::string& path) const;
  // KeepAside, said as the end of a log line: "keeping it as PATH.damaged", or "and it could not
  // be kept aside".
  std::string KeepAsideSaying(const std::string& path) const;
  // WriteAllAtomic, saying `cannot` in the log when writes to path start failing and `again` when
  // one succeeds after that: once each, however often a store writes.
  bool WriteSaying(const std::string& path, const std::string& text, const std::string& cannot,
                   const std::string& again) const;
  // WriteSaying with the text made by `make` when the batch commits, so that a store changed many
  // times in a frame is written out once; at once outside a batch. A later write to the path
  // replaces it (a store that ends writes its text instead).
  void WriteSoon(const std::string& path, std::function<std::string()> make, const std::string& cannot,
                 const std::string& again) const;

  void BeginBatch() const;
  void CommitBatch() const;
  bool batching() const { return batching_; }
  // Commits go to a writer thread from now on (off: each commit lands before it returns).
  void SetBackgroundWrites(bool on);
  // Waits until every committed batch has landed, and says what failed.
  void Settle() const;

  // A whole file read with a bound, for any path (a pack given on the command line): nothing,
  // with the reason in `why`, when it cannot be read or holds more than `limit` bytes.
  static std::optional<std::string> ReadFile(const std::string& path, size_t limit, std::string* why = nullptr);

 private:
  struct Entry {
    std::string path, text, cannot, again;
    std::function<std::string()> make;  // the text, when it is made at the commit
  };
  struct Outcome {
    Entry entry;
    bool done = false;
  };
  using Batch = std::vector<Entry>;
  bool Stage(Entry entry) const;
  std::vector<Outcome> Land(const Batch& batch) const;
  void Absorb(const std::vector<Outcome>& outcomes) const;
  bool Write(const std::string& path, const std::string& text) const;
  void Work();

  std::string folder_;
  mutable std::map<std::string, std::string> failing_;  // path -> text of its failed write
  mutable std::set<std::string> held_;                  // unreadable files, never written
  mutable bool batching_ = false;
  mutable Batch staged_;
  mutable std::map<std::string, std::string> inFlight_;  // committed, not known to have landed
  // The writer thread's side.
  mutable std::mutex mutex_;
  mutable std::condition_variable wake_, landed_;
  mutable std::deque<Batch> queue_;
  mutable std::vector<Outcome> outcomes_;
  mutable int busy_ = 0;
  bool stop_ = false;
  std::thread writer_;
};

}  // namespace engine
