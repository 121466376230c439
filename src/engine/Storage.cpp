/*
 * Reads, replaces and renames whole files, and remembers in failing_ the text of each replacement
 * that did not reach the disk. WriteAllAtomic keeps that map around Write: a failure stores the
 * text, a success erases it. Latest and WriteSaying read the map, so they know only of writes made
 * through WriteAllAtomic on this same object. AppendLine and KeepAside leave it untouched.
 */
#include "engine/Storage.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Log.h"

namespace fs = std::filesystem;

namespace engine {

Storage::Storage(std::string folder) : folder_(std::move(folder)) {}

namespace {
// The process that wrote a temporary file, from its name ("NAME.tmp<pid>"); 0 for other names.
pid_t WriterOf(const std::string& name) {
  // The last ".tmp" counts, so "a.tmp.tmp42" gives 42; a name that ends in ".tmp" has no digits
  // and gives 0.
  auto at = name.rfind(".tmp");
  if (at == std::string::npos || at + 4 >= name.size()) return 0;
  pid_t pid = 0;
  for (size_t i = at + 4; i < name.size(); ++i) {
    // The limit is tested before each multiplication, so pid stays at or below 100000009 and
    // cannot overflow.
    if (name[i] < '0' || name[i] > '9' || pid > 10000000) return 0;
    pid = pid * 10 + (name[i] - '0');
  }
  return pid;
}

// Signal 0 delivers nothing and only asks whether the process exists. An error other than ESRCH,
// such as a lack of permission, still counts as running, so its file is kept.
bool Running(pid_t pid) { return ::kill(pid, 0) == 0 || errno != ESRCH; }
}  // namespace

int Storage::SweepTemporaries() const {
  std::error_code ec;
  int removed = 0;
  // A folder that cannot be opened sets ec, and the loop ends without removing anything.
  for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
    pid_t writer = WriterOf(it->path().filename().string());
    if (writer <= 0 || !it->is_regular_file(ec)) continue;
    // Files with this process's own id go too, since ids are reused and an earlier process may
    // have left them. The sweep must therefore not overlap a write of this process.
    if (writer != getpid() && Running(writer)) continue;  // a write still under way in another game
    std::error_code removeError;
    if (fs::remove(it->path(), removeError)) ++removed;
  }
  return removed;
}

bool Storage::Exists(const std::string& path) const {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

std::optional<std::string> Storage::ReadAll(const std::string& path) const {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream out;
  // An empty file inserts nothing and sets the fail bit of out, but str() still returns the empty
  // text rather than nullopt.
  out << in.rdbuf();
  return out.str();
}

bool Storage::WriteAllAtomic(const std::string& path, const std::string& text) const {
  bool done = Write(path, text);
  if (done) failing_.erase(path);
  else failing_[path] = text;
  return done;
}

std::optional<std::string> Storage::Unsaved(const std::string& path) const {
  auto it = failing_.find(path);
  if (it == failing_.end()) return std::nullopt;
  return it->second;
}

std::optional<std::string> Storage::Latest(const std::string& path) const {
  if (auto text = Unsaved(path)) return text;
  if (!Exists(path)) return std::nullopt;
  return ReadAll(path).value_or("");
}

std::string Storage::KeepAsideSaying(const std::string& path) const {
  return KeepAside(path) ? "keeping it as " + path + ".damaged" : "and it could not be kept aside";
}

bool Storage::WriteSaying(const std::string& path, const std::string& text, const std::string& cannot,
                          const std::string& again) const {
  // Taken before the write, because WriteAllAtomic changes what Failing answers.
  const bool wasFailing = Failing(path);
  const bool done = WriteAllAtomic(path, text);
  if (done && wasFailing) Log(again);
  if (!done && !wasFailing) Log(cannot);
  return done;
}

bool Storage::Write(const std::string& path, const std::string& text) const {
  std::error_code ec;
  fs::path target(path);
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  // Being in the same folder keeps the rename within one file system, and the process id keeps two
  // running games from sharing a temporary file.
  std::string temp = path + ".tmp" + std::to_string(getpid());
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return false;
  size_t written = 0;
  while (written < text.size()) {
    // write may accept only part of the text, so the loop goes on from the bytes already taken.
    ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n <= 0) { ::close(fd); ::unlink(temp.c_str()); return false; }
    written += static_cast<size_t>(n);
  }
  // The data must be on disk before the rename, or a crash could leave the final name on an
  // incomplete file.
  if (::fsync(fd) != 0 || ::close(fd) != 0) { ::unlink(temp.c_str()); return false; }
  if (std::rename(temp.c_str(), path.c_str()) != 0) { ::unlink(temp.c_str()); return false; }
  // Make the rename itself durable.
  std::string dir = target.has_parent_path() ? target.parent_path().string() : ".";
  int dfd = ::open(dir.c_str(), O_RDONLY);
  // A folder that cannot be opened or flushed does not change the result: the new file is already
  // in place.
  if (dfd >= 0) { ::fsync(dfd); ::close(dfd); }
  return true;
}

bool Storage::AppendLine(const std::string& path, const std::string& line) const {
  std::error_code ec;
  fs::path target(path);
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  std::ofstream out(path, std::ios::app | std::ios::binary);
  out << line << '\n';
  return static_cast<bool>(out);
}

bool Storage::KeepAside(const std::string& path) const {
  // On POSIX the rename replaces an earlier ".damaged" file of the same path.
  return std::rename(path.c_str(), (path + ".damaged").c_str()) == 0;
}

}  // namespace engine
