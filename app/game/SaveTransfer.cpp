// SPDX-License-Identifier: MIT
#include "app/game/SaveTransfer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <system_error>

#include "core/KeyCatalogue.h"

namespace kv {

namespace fs = std::filesystem;

namespace {

// A name beside the save that is not taken yet, so no earlier copy is overwritten.
fs::path freeName(const fs::path& base) {
  fs::path p = base;
  for (int n = 2; fs::exists(p); ++n) p = fs::path(base.string() + "-" + std::to_string(n));
  return p;
}

fs::path withSuffix(const fs::path& path, const char* suffix) {
  return fs::path(path.string() + suffix);
}

class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  Fd(Fd&&) = delete;
  Fd& operator=(Fd&&) = delete;
  int get() const { return fd_; }
  // Closes now, reporting the error a deferred write may only report here.
  bool close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

std::string errnoText() {
  return std::strerror(errno);
}

bool writeAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// A rename is on disk once the folder holding it is synced.
void syncFolder(const fs::path& dir) {
  const Fd fd(::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.get() >= 0) ::fsync(fd.get());
}

// Writes `bytes` to a new file `tmp` (a stale one from a killed run is removed first, never
// followed) and renames it to `target`, synced. False, with errno set, when it cannot.
bool writeThroughTemporary(const fs::path& tmp, const fs::path& target, const std::string& bytes) {
  struct stat st {};
  if (::lstat(tmp.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) ::unlink(tmp.c_str());
  Fd fd(::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
  if (fd.get() < 0) return false;
  const bool written = writeAll(fd.get(), bytes) && ::fsync(fd.get()) == 0;
  const int writeErr = errno;
  if (!fd.close() || !written) {
    ::unlink(tmp.c_str());
    if (!written) errno = writeErr;
    return false;
  }
  if (::rename(tmp.c_str(), target.c_str()) != 0) {
    const int err = errno;
    ::unlink(tmp.c_str());
    errno = err;
    return false;
  }
  syncFolder(target.parent_path());
  return true;
}

// Where an export to `file` goes: a symbolic link is followed to the file it names (which
// may not exist yet), as cp follows it.
fs::path exportTarget(const fs::path& file) {
  fs::path target = file;
  std::error_code ec;
  for (int hops = 0; hops < 40 && fs::is_symlink(target, ec); ++hops) {
    const fs::path link = fs::read_symlink(target, ec);
    if (ec) break;
    target = link.is_absolute() ? link : target.parent_path() / link;
  }
  return target;
}

// The two stores an import replaces, in the order they are swapped in.
const char* const kImportedStores[] = {kSaveStoreFile, kGamesRecordsFile};
constexpr const char* kIncoming = ".import";

void removeStoreFile(const fs::path& path) {
  std::error_code ec;
  fs::remove(path, ec);
  for (const char* s : {"-wal", "-shm", "-journal"}) fs::remove(withSuffix(path, s), ec);
}

// Swaps every incoming file still waiting into place, then ends the journal. Repeating it
// after a kill at any point goes on where it stopped. False, with `why`, when a step fails.
bool swapIncoming(const fs::path& dataDir, std::string& why, const ImportStep& step) {
  int n = 5;
  for (const char* name : kImportedStores) {
    const fs::path store = dataDir / name;
    const fs::path incoming = withSuffix(store, kIncoming);
    std::error_code ec;
    if (fs::exists(incoming, ec)) {
      // The old file's journal would be replayed into the new one: it goes first.
      for (const char* s : {"-wal", "-shm", "-journal"}) fs::remove(withSuffix(store, s), ec);
      fs::rename(incoming, store, ec);
      if (ec) {
        why = "cannot put " + store.string() + " in place: " + ec.message();
        return false;
      }
      syncFolder(dataDir);
    }
    if (step) step(n);
    ++n;
  }
  std::error_code ec;
  fs::remove(dataDir / kImportJournal, ec);
  if (ec) {
    why = "cannot remove " + (dataDir / kImportJournal).string() + ": " + ec.message();
    return false;
  }
  syncFolder(dataDir);
  if (step) step(n);
  return true;
}

}  // namespace

const char* gameVersion() {
  return KELVANE_VERSION;
}

PersistentStore::Validator storeLimits(const GameContent& content) {
  return [&content](const std::string& key,
                    const PrefStore::Value& value) -> std::optional<std::string> {
    if (!catalogueType(key, content)) return std::nullopt;
    return checkStoreEntry(key, value, content);
  };
}

PersistentStore::Validator gamesRecordLimits() {
  return [](const std::string& key, const PrefStore::Value& value) {
    return checkGamesRecord(key, value);
  };
}

void exportSave(PersistentStore& store, PersistentStore* records, const fs::path& file) {
  const std::string name = file.string();
  const fs::path target = exportTarget(file);
  struct stat st {};
  if (::lstat(target.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) throw SaveFileError(name, "(file)", "is a folder, not a file");
    if (!S_ISREG(st.st_mode)) {
      throw SaveFileError(name, "(file)",
                          "is a special file (a device, a pipe or a socket), which an export "
                          "never replaces: choose a file name");
    }
  }
  // The export is of what the player has now, in memory: a save that cannot be written (a
  // full or read-only data folder) is exactly when a copy elsewhere matters most.
  (void)store.flush();
  SaveContents contents{store.prefs().entries(), {}};
  if (records != nullptr) {
    (void)records->flush();
    contents.gamesRecords = records->prefs().entries();
  }
  const std::string text = writeSaveText(contents, gameVersion(), std::time(nullptr));
  if (!writeThroughTemporary(withSuffix(target, ".tmp"), target, text)) {
    throw SaveFileError(
        name, "(file)",
        "could not be written (" + errnoText() + "; the folder may be missing, read-only or full)");
  }
}

SaveContents readSaveFile(const fs::path& file, const GameContent& content) {
  const std::string name = file.string();
  // Without blocking: opening a named pipe would otherwise wait for a writer forever.
  const Fd fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (fd.get() < 0) throw SaveFileError(name, "(file)", "cannot be read (" + errnoText() + ")");
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0)
    throw SaveFileError(name, "(file)", "cannot be read (" + errnoText() + ")");
  if (S_ISDIR(st.st_mode)) throw SaveFileError(name, "(file)", "is a folder, not a save file");
  if (!S_ISREG(st.st_mode)) {
    throw SaveFileError(name, "(file)",
                        "is a special file (a device, a pipe or a socket), not a save file");
  }
  const std::string tooLarge =
      "is larger than " + std::to_string(kSaveMaxBytes / (1024 * 1024)) + " MB: not a Kelvane save";
  if (static_cast<std::uintmax_t>(st.st_size) > kSaveMaxBytes)
    throw SaveFileError(name, "(file)", tooLarge);
  std::string text;
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(fd.get(), buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw SaveFileError(name, "(file)", "cannot be read (" + errnoText() + ")");
    if (n == 0) break;
    text.append(buf, static_cast<std::size_t>(n));
    // A file that grows while it is read is cut off here too.
    if (text.size() > kSaveMaxBytes) throw SaveFileError(name, "(file)", tooLarge);
  }
  return readSaveText(text, name, content);
}

ImportResult importSave(const fs::path& dataDir, Log& log, const SaveContents& contents,
                        const fs::path& file, const ImportStep& step) {
  const std::string name = file.string();
  auto unchanged = [&](const std::string& what, const std::string& why) {
    for (const char* store : kImportedStores)
      removeStoreFile(withSuffix(dataDir / store, kIncoming));
    throw SaveFileError(name, "(import)", what + ", so nothing was changed (" + why + ")");
  };
  if (std::string done = finishInterruptedImport(dataDir); !done.empty()) log.info("save: " + done);
  ImportResult r;
  r.keys = contents.store.size();
  const std::string stamp = fileTimestamp();
  std::string why;
  try {
    // Both stores are opened only to be copied aside, and closed (checkpointed) before
    // anything is replaced.
    PersistentStore store(dataDir, log, {}, kSaveStoreFile);
    PersistentStore records(dataDir, log, {}, kGamesRecordsFile);
    r.previousSave = freeName(fs::path(store.file().string() + ".before-import-" + stamp));
    if (!store.copyTo(r.previousSave, why))
      unchanged("the current save could not be copied aside first", why);
    if (step) step(1);
    const fs::path previousRecords =
        freeName(fs::path(records.file().string() + ".before-import-" + stamp));
    if (!records.copyTo(previousRecords, why))
      unchanged("the games service's records could not be copied aside first", why);
    if (step) step(2);
  } catch (const StoreLocked& e) {
    unchanged("the current save is locked", e.what());
  }
  if (!PersistentStore::writeNewFile(withSuffix(dataDir / kSaveStoreFile, kIncoming),
                                     contents.store, why))
    unchanged("the new save could not be written", why);
  if (step) step(3);
  if (!PersistentStore::writeNewFile(withSuffix(dataDir / kGamesRecordsFile, kIncoming),
                                     contents.gamesRecords, why))
    unchanged("the games service's new records could not be written", why);
  if (step) step(4);
  std::string journal = "kelvane import: swap in\n";
  for (const char* store : kImportedStores) journal += std::string(store) + kIncoming + "\n";
  if (!writeThroughTemporary(withSuffix(dataDir / kImportJournal, ".tmp"), dataDir / kImportJournal,
                             journal))
    unchanged("the import's journal could not be written", errnoText());
  if (!swapIncoming(dataDir, why, step)) {
    throw SaveFileError(name, "(import)",
                        "the new files are written but could not all be put in place (" + why +
                            "); the next start of the game completes the import");
  }
  return r;
}

std::string finishInterruptedImport(const fs::path& dataDir) {
  std::error_code ec;
  if (fs::exists(dataDir / kImportJournal, ec)) {
    std::string why;
    if (!swapIncoming(dataDir, why, {})) return "could not complete an interrupted import: " + why;
    return "completed an import that was interrupted after its files were written";
  }
  bool removed = false;
  for (const char* store : kImportedStores) {
    const fs::path incoming = withSuffix(dataDir / store, kIncoming);
    if (fs::exists(incoming, ec)) {
      removeStoreFile(incoming);
      removed = true;
    }
  }
  fs::remove(withSuffix(dataDir / kImportJournal, ".tmp"), ec);
  return removed ? "undid an import that was interrupted before its files were complete; the save "
                   "is the one from before it"
                 : "";
}

}  // namespace kv
