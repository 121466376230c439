/*
 * Keeps data files whole through crashes by writing temporaries and renaming them, with a journal
 * when several files must change together. Writes enter through Stage, which holds them for
 * CommitBatch while a batch is open and otherwise lands them at once. Land does the disk work, on
 * the caller's thread or in Work, and Absorb turns its outcomes into the failing and in-flight
 * records. Those records belong to the main thread; only the queue, outcomes, busy count and stop
 * flag are shared, under the mutex. With a writer running, Settle must be called before its
 * outcomes show.
 */
#include "engine/Storage.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/Log.h"

namespace fs = std::filesystem;

namespace engine {

namespace {
// The process that wrote a temporary file, from its name ("NAME.tmp<pid>"); 0 for other names.
pid_t WriterOf(const std::string& name) {
  // "save.txt.tmp123" gives 123, while a name ending in ".tmp" gives 0. The bound is tested before
  // each further digit, so the number cannot overflow.
  auto at = name.rfind(".tmp");
  if (at == std::string::npos || at + 4 >= name.size()) return 0;
  pid_t pid = 0;
  for (size_t i = at + 4; i < name.size(); ++i) {
    if (name[i] < '0' || name[i] > '9' || pid > 10000000) return 0;
    pid = pid * 10 + (name[i] - '0');
  }
  return pid;
}

// Signal 0 delivers nothing and only tests for the process. Any error but ESRCH, such as lacking
// permission, counts as running, so a doubtful file is kept.
bool Running(pid_t pid) { return ::kill(pid, 0) == 0 || errno != ESRCH; }

std::string FolderOf(const std::string& path) {
  fs::path p(path);
  return p.has_parent_path() ? p.parent_path().string() : ".";
}

// A rename or removal lives in the folder's own data, so the folder needs its own flush. This is
// best effort: failures are not reported.
void SyncFolder(const std::string& path) {
  int dfd = ::open(FolderOf(path).c_str(), O_RDONLY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
}

// What stands at path, without following a link.
enum class Kind { Missing, File, Other };
// Only ENOENT means missing. Any other failure counts as Other, so callers do not take an
// unreachable path for a free one.
Kind KindAt(const std::string& path) {
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT ? Kind::Missing : Kind::Other;
  return S_ISREG(st.st_mode) ? Kind::File : Kind::Other;
}

// A write may take only part of the text or be interrupted by a signal, so this goes on from where
// the last one stopped.
bool WriteWhole(int fd, const std::string& text) {
  size_t written = 0;
  while (written < text.size()) {
    ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    written += static_cast<size_t>(n);
  }
  return true;
}

// Reads at most limit + 1 bytes from an open file: more means too large.
enum class Read { Done, Failed, TooLarge };
Read ReadBounded(int fd, size_t limit, std::string& out) {
  char buffer[1 << 16];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Read::Failed;
    if (n == 0) return Read::Done;
    out.append(buffer, static_cast<size_t>(n));
    if (out.size() > limit) return Read::TooLarge;
  }
}

constexpr const char* kJournalHead = "wordspine journal\n";

// A file "a.txt" holding "hi" becomes the lines "a.txt", "2" and "hi". The stored length lets a
// body contain newlines, or even a line reading "end".
std::string JournalText(const std::vector<std::pair<std::string, std::string>>& files) {
  std::string text = kJournalHead;
  for (auto& [name, body] : files) text += name + "\n" + std::to_string(body.size()) + "\n" + body + "\n";
  return text + "end\n";
}

// The files a journal holds (names inside the data folder only), or nothing when it is damaged.
std::optional<std::vector<std::pair<std::string, std::string>>> ParseJournal(const std::string& text) {
  std::vector<std::pair<std::string, std::string>> files;
  size_t at = std::strlen(kJournalHead);
  if (text.compare(0, at, kJournalHead) != 0) return std::nullopt;
  // Takes the text up to the next newline and moves `at` past it; a last line without a newline
  // counts as damage.
  auto line = [&](std::string& out) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) return false;
    out = text.substr(at, end - at);
    at = end + 1;
    return true;
  };
  for (;;) {
    std::string name, size;
    if (!line(name)) return std::nullopt;
    // The end mark must close the text exactly, so a journal that is cut short or has something
    // after it is refused as a whole.
    if (name == "end") return at == text.size() ? std::optional(files) : std::nullopt;
    if (name.empty() || name[0] == '.' || name.find('/') != std::string::npos || !line(size) || size.empty() ||
        size.size() > 10 || size.find_first_not_of("0123456789") != std::string::npos)
      return std::nullopt;
    size_t length = std::stoul(size);
    // The body must be followed by its newline inside the text: with `at` 30 and length 2,
    // position 32 must exist and hold it.
    if (at + length >= text.size() || text[at + length] != '\n') return std::nullopt;
    files.emplace_back(name, text.substr(at, length));
    at += length + 1;
  }
}
}  // namespace

Storage::Storage(std::string folder) : folder_(std::move(folder)) {}

// Settling first lets the queued batches land and their failures be logged while the writer still
// runs. The flag is set under the mutex so that the writer cannot miss it between its test and its
// sleep.
Storage::~Storage() {
  Settle();
  if (writer_.joinable()) {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    writer_.join();
  }
}

// Unlike ReadAll this follows links and accepts whatever can be opened, since the path need not
// lie in the data folder.
std::optional<std::string> Storage::ReadFile(const std::string& path, size_t limit, std::string* why) {
  auto fail = [why](const std::string& reason) {
    if (why) *why = reason;
    return std::nullopt;
  };
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return fail(std::strerror(errno));
  std::string text;
  Read result = ReadBounded(fd, limit, text);
  ::close(fd);
  if (result == Read::Failed) return fail(std::strerror(errno));
  if (result == Read::TooLarge) return fail("larger than " + std::to_string(limit >> 20) + " MiB, far beyond any real one");
  return text;
}

int Storage::SweepTemporaries() const {
  std::error_code ec;
  int removed = 0;
  for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
    pid_t writer = WriterOf(it->path().filename().string());
    if (writer <= 0 || !it->is_regular_file(ec)) continue;
    // A file with our own number is removed too, so this must not run while a write of ours is
    // under way on the writer thread.
    if (writer != getpid() && Running(writer)) continue;  // a write still under way in another game
    // A separate error code keeps one failed removal from ending the loop, which stops when `ec`
    // is set.
    std::error_code removeError;
    if (fs::remove(it->path(), removeError)) ++removed;
  }
  return removed;
}

// Each entry is a file's whole new text, so applying it twice does no harm. The journal is removed
// last: a crash midway finds it again at the next start. Run this before stores load, or they read
// the old texts.
int Storage::RecoverJournal() {
  const std::string path = folder_ + "/" + kJournal;
  Kind kind = KindAt(path);
  if (kind == Kind::Missing) return 0;
  auto text = kind == Kind::File ? ReadAll(path) : std::nullopt;
  auto files = text ? ParseJournal(*text) : std::nullopt;
  // A journal that is unreadable, too large or not a plain file is treated like a damaged one.
  if (!files) {
    (void)KeepAside(path);
    return -1;
  }
  int applied = 0;
  for (auto& [name, body] : *files)
    if (Write(folder_ + "/" + name, body)) ++applied;
  ::unlink(path.c_str());
  SyncFolder(path);
  return applied;
}

bool Storage::Exists(const std::string& path) const { return KindAt(path) == Kind::File; }

// The type is checked on the open descriptor, so the file tested is the very one read, even if the
// path changes meanwhile.
std::optional<std::string> Storage::ReadAll(const std::string& path) const {
  int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat st;
  std::string text;
  bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ReadBounded(fd, kReadLimit, text) == Read::Done;
  ::close(fd);
  if (!ok) return std::nullopt;
  return text;
}

// Looks from newest to oldest: staged, then in flight, then failed. A staged `make` is called here
// as well as at the commit, so it must stay callable until then and bear being called more than
// once.
std::optional<std::string> Storage::Unsaved(const std::string& path) const {
  for (auto it = staged_.rbegin(); it != staged_.rend(); ++it)
    if (it->path == path) return it->make ? it->make() : it->text;
  if (auto it = inFlight_.find(path); it != inFlight_.end()) return it->second;
  if (auto it = failing_.find(path); it != failing_.end()) return it->second;
  return std::nullopt;
}

// Unsaved text wins over the disk, so a store reloaded after a failed write does not fall back to
// older data.
std::optional<std::string> Storage::Latest(const std::string& path) const {
  if (auto text = Unsaved(path)) return text;
  if (held_.count(path)) return std::nullopt;
  switch (KindAt(path)) {
    case Kind::Missing: return std::nullopt;
    case Kind::Other:
      Log(path + " is not a plain file; starting fresh, " + KeepAsideSaying(path));
      return std::nullopt;
    case Kind::File: break;
  }
  int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    // From here on Stage refuses this path and later calls return early, which also keeps the
    // message from being repeated.
    held_.insert(path);
    Log(path + " cannot be read (" + std::strerror(errno) + "); playing on in memory and leaving the file as it is");
    return std::nullopt;
  }
  std::string text;
  Read result = ReadBounded(fd, kReadLimit, text);
  ::close(fd);
  if (result == Read::Failed) {
    held_.insert(path);
    Log(path + " cannot be read; playing on in memory and leaving the file as it is");
    return std::nullopt;
  }
  if (result == Read::TooLarge) {
    Log(path + " is larger than " + std::to_string(kReadLimit >> 20) + " MiB, far beyond any real one");
    return std::string();
  }
  return text;
}

// This does the move as well as the wording, so call it once for each damaged file.
std::string Storage::KeepAsideSaying(const std::string& path) const {
  if (!KeepAside(path)) return "and it could not be kept aside";
  return "keeping it aside as " + path + ".damaged (numbered when one is kept already)";
}

bool Storage::KeepAside(const std::string& path) const {
  // The first one kept stays: later ones take the next free number, the last number is reused.
  std::string aside = path + ".damaged";
  // With a limit of 5 the names run from ".damaged" through ".damaged.2" to ".damaged.5"; when all
  // are taken, the loop ends on ".damaged.5".
  for (int n = 2; n <= kKeptAside && KindAt(aside) != Kind::Missing; ++n) aside = path + ".damaged." + std::to_string(n);
  // The old entry is removed first because a rename cannot put a file over a folder.
  if (KindAt(aside) != Kind::Missing) {
    std::error_code ec;
    fs::remove_all(aside, ec);
  }
  return std::rename(path.c_str(), aside.c_str()) == 0;
}

// Inside a batch, true means only that the text was staged; ask Failing after the commit has
// settled to learn whether it landed.
bool Storage::WriteAllAtomic(const std::string& path, const std::string& text) const {
  return Stage({path, text, "", "", nullptr});
}

bool Storage::WriteSaying(const std::string& path, const std::string& text, const std::string& cannot,
                          const std::string& again) const {
  return Stage({path, text, cannot, again, nullptr});
}

void Storage::WriteSoon(const std::string& path, std::function<std::string()> make, const std::string& cannot,
                        const std::string& again) const {
  (void)Stage({path, "", cannot, again, std::move(make)});
}

// The one gate for whole-file writes. Outside a batch `make` runs at once, so Land sees finished
// text only.
bool Storage::Stage(Entry entry) const {
  if (entry.make && !batching_) {
    entry.text = entry.make();
    entry.make = nullptr;
  }
  if (held_.count(entry.path)) {
    // The refused text is remembered as failed, so Unsaved and Latest still return it during this
    // session.
    failing_[entry.path] = entry.make ? entry.make() : entry.text;
    return false;
  }
  if (batching_) {
    // Dropping the earlier entry keeps one per path, so the journal never names a file twice and
    // the latest text wins.
    std::erase_if(staged_, [&](const Entry& e) { return e.path == entry.path; });
    staged_.push_back(std::move(entry));
    return true;
  }
  auto outcomes = Land({entry});
  Absorb(outcomes);
  return outcomes[0].done;
}

void Storage::BeginBatch() const { batching_ = true; }

void Storage::CommitBatch() const {
  batching_ = false;
  if (staged_.empty()) return;
  Batch batch;
  batch.swap(staged_);
  // The texts are made here, on the calling thread, so the writer never runs a store's code while
  // the game changes that store.
  for (auto& e : batch)
    if (e.make) {
      e.text = e.make();
      e.make = nullptr;
    }
  if (!writer_.joinable()) {
    Absorb(Land(batch));
    return;
  }
  // Recorded before the batch is queued, so Unsaved has the texts from the moment they leave the
  // staged list.
  for (auto& e : batch) inFlight_[e.path] = e.text;
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(batch));
    ++busy_;
  }
  wake_.notify_one();
}

void Storage::SetBackgroundWrites(bool on) {
  if (on == writer_.joinable()) return;
  if (on) {
    // No writer exists at this point, so the flag needs no lock. Left set by an earlier stop, it
    // would end the new thread as soon as its queue was empty.
    stop_ = false;
    writer_ = std::thread([this] { Work(); });
    return;
  }
  Settle();
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  writer_.join();
}

// The lock is released only around Land, which touches none of the main thread's records. The
// thread returns only on an empty queue, so a stop request still lets queued batches land.
void Storage::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
    if (queue_.empty()) return;
    Batch batch = std::move(queue_.front());
    queue_.pop_front();
    lock.unlock();
    auto outcomes = Land(batch);
    lock.lock();
    // Outcomes are stored before the busy count drops, under the same lock, so a Settle that sees
    // zero finds them all.
    outcomes_.insert(outcomes_.end(), outcomes.begin(), outcomes.end());
    --busy_;
    landed_.notify_all();
  }
}

// Waits for queued batches and the one being written. Outcomes are swapped out under the lock but
// absorbed after it, since Absorb works on main-thread records and logs.
void Storage::Settle() const {
  if (!writer_.joinable()) return;
  std::vector<Outcome> outcomes;
  {
    std::unique_lock lock(mutex_);
    landed_.wait(lock, [this] { return busy_ == 0; });
    outcomes.swap(outcomes_);
  }
  Absorb(outcomes);
}

// Touches only the disk and the outcomes it returns, which lets it run on either thread. Each
// outcome starts as not done, so an early return reports the whole batch as failed.
std::vector<Storage::Outcome> Storage::Land(const Batch& batch) const {
  std::vector<Outcome> outcomes;
  for (auto& e : batch) outcomes.push_back({e, false});
  if (batch.size() == 1) {
    outcomes[0].done = Write(batch[0].path, batch[0].text);
    return outcomes;
  }
  // Several files: only a journal makes them land together. It names them inside the folder.
  std::vector<std::pair<std::string, std::string>> files;
  bool inside = true;
  for (auto& e : batch) {
    fs::path p(e.path);
    // Only direct children of the data folder qualify, because the journal stores bare names. A
    // single path elsewhere, even in a subfolder, makes the whole batch go without a journal.
    inside = inside && p.parent_path() == fs::path(folder_);
    files.emplace_back(p.filename().string(), e.text);
  }
  const std::string journal = folder_ + "/" + kJournal;
  // If the journal cannot be written, no target is touched and all the old files stay.
  if (inside && !Write(journal, JournalText(files))) return outcomes;
  for (auto& o : outcomes) o.done = Write(o.entry.path, o.entry.text);
  if (inside) {
    ::unlink(journal.c_str());
    SyncFolder(journal);
  }
  return outcomes;
}

void Storage::Absorb(const std::vector<Outcome>& outcomes) const {
  for (auto& o : outcomes) {
    const std::string& path = o.entry.path;
    // A newer commit may have replaced the text: when "1" lands while "2" is in flight, the record
    // of "2" must stay.
    if (auto it = inFlight_.find(path); it != inFlight_.end() && it->second == o.entry.text) inFlight_.erase(it);
    // Read before the record changes, so a message is logged only when a path starts failing or
    // recovers.
    const bool wasFailing = Failing(path);
    if (o.done) {
      failing_.erase(path);
      if (wasFailing && !o.entry.again.empty()) Log(o.entry.again);
    } else {
      failing_[path] = o.entry.text;
      if (!wasFailing && !o.entry.cannot.empty()) Log(o.entry.cannot);
    }
  }
}

bool Storage::Write(const std::string& path, const std::string& text) const {
  std::error_code ec;
  fs::create_directories(FolderOf(path), ec);
  // A link or folder standing in the file's place is kept, not written through or over.
  if (KindAt(path) == Kind::Other && !KeepAside(path)) return false;
  // The temporary sits in the target's folder because a rename is atomic only within one file
  // system.
  std::string temp = path + ".tmp" + std::to_string(getpid());
  const int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
  int fd = ::open(temp.c_str(), flags, 0644);
  // A leftover under this name comes from an earlier write with the same process number; it is
  // removed and creation is tried once more.
  if (fd < 0 && errno == EEXIST && ::unlink(temp.c_str()) == 0) fd = ::open(temp.c_str(), flags, 0644);
  if (fd < 0) return false;
  // The text is flushed before the rename; otherwise a power loss could leave the new name on an
  // incomplete file.
  if (!WriteWhole(fd, text) || ::fsync(fd) != 0) {
    ::close(fd);
    ::unlink(temp.c_str());
    return false;
  }
  if (::close(fd) != 0 || std::rename(temp.c_str(), path.c_str()) != 0) {
    ::unlink(temp.c_str());
    return false;
  }
  SyncFolder(path);  // makes the rename itself durable
  return true;
}

// Appends directly, outside batches and without a flush to disk. The size is checked before the
// line is added, so a file may pass the limit by one line; the next call then renames it to ".1",
// replacing the previous one.
bool Storage::AppendLine(const std::string& path, const std::string& line) const {
  std::error_code ec;
  fs::create_directories(FolderOf(path), ec);
  if (KindAt(path) == Kind::Other && !KeepAside(path)) return false;
  struct stat st;
  if (::lstat(path.c_str(), &st) == 0 && static_cast<size_t>(st.st_size) >= kAppendLimit &&
      std::rename(path.c_str(), (path + ".1").c_str()) != 0)
    return false;
  int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  // One write: a kill leaves the line whole or missing.
  bool done = WriteWhole(fd, line + "\n");
  return ::close(fd) == 0 && done;
}

}  // namespace engine
