// SPDX-License-Identifier: MIT
#include "platform/PersistentStore.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

namespace kv {

namespace fs = std::filesystem;

namespace {

// Values are stored as (type, value): ints as INTEGER, strings as TEXT, and floats as the
// INTEGER of their 32-bit pattern. A REAL would not do: SQLite stores NaN as NULL, and a
// REAL column keeps -0.0 as the integer 0, losing the sign.
constexpr const char* kSchema =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)";
// A flush writes its keys through statements of up to kRowsPerUpsert rows each: one
// step for many rows costs SQLite far less than one step a row, and a flush is
// usually a handful of keys, so most flushes are a single statement.
constexpr std::size_t kRowsPerUpsert = 16;

std::string upsertSql(std::size_t rows) {
  std::string sql = "INSERT INTO prefs(key, type, value) VALUES";
  for (std::size_t i = 0; i < rows; ++i) sql += i == 0 ? "(?,?,?)" : ",(?,?,?)";
  return sql + " ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";
}
constexpr std::int64_t kTypeInt = 0;
constexpr std::int64_t kTypeFloat = 1;
constexpr std::int64_t kTypeString = 2;

// Another instance of the game holding the lock should not stall a frame for long.
constexpr int kBusyTimeoutMs = 250;

struct SqlError : std::runtime_error {
  SqlError(int rc, const std::string& message) : std::runtime_error(message), code(rc) {}
  int code;
};

struct CloseDb {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct FinalizeStmt {
  void operator()(sqlite3_stmt* st) const { sqlite3_finalize(st); }
};
struct FinishBackup {
  void operator()(sqlite3_backup* b) const { sqlite3_backup_finish(b); }
};
using DbPtr = std::unique_ptr<sqlite3, CloseDb>;
using StmtPtr = std::unique_ptr<sqlite3_stmt, FinalizeStmt>;
using BackupPtr = std::unique_ptr<sqlite3_backup, FinishBackup>;

[[noreturn]] void fail(sqlite3* db, int rc) {
  throw SqlError(rc, db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
}

// Only these say the file itself is bad; anything else (locked, unreadable, out of memory,
// I/O) says nothing about its contents, and such a file must be left where it is.
bool isDamage(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

DbPtr openDb(const std::string& name, int flags) {
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
  DbPtr db(raw);  // a handle comes back even on failure and must be closed
  if (rc != SQLITE_OK) fail(raw, rc);
  sqlite3_extended_result_codes(raw, 1);
  sqlite3_busy_timeout(raw, kBusyTimeoutMs);
  return db;
}

StmtPtr prepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* raw = nullptr;
  const int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
  StmtPtr st(raw);
  if (rc != SQLITE_OK) fail(db, rc);
  return st;
}

void exec(sqlite3* db, const char* sql) {
  const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) fail(db, rc);
}

// True when a row is ready, false when the statement is done.
bool step(sqlite3* db, sqlite3_stmt* st) {
  const int rc = sqlite3_step(st);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  fail(db, rc);
}

std::string columnText(sqlite3_stmt* st, int col) {
  const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
  const int n = sqlite3_column_bytes(st, col);
  return p != nullptr ? std::string(p, static_cast<std::size_t>(n)) : std::string();
}

// Sets the journal mode and returns the mode in effect (SQLite answers with the old mode
// when it cannot switch, without an error).
std::string setJournalMode(sqlite3* db, const char* mode) {
  const std::string sql = std::string("PRAGMA journal_mode=") + mode;
  auto st = prepare(db, sql.c_str());
  return step(db, st.get()) ? columnText(st.get(), 0) : std::string();
}

void setCheckpointOnClose(sqlite3* db, bool on) {
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, on ? 0 : 1, static_cast<int*>(nullptr));
}

std::optional<PrefStore::Value> decodeRow(sqlite3_stmt* st) {
  if (sqlite3_column_type(st, 1) != SQLITE_INTEGER) return std::nullopt;
  const std::int64_t type = sqlite3_column_int64(st, 1);
  const int storage = sqlite3_column_type(st, 2);
  const std::int64_t n = sqlite3_column_int64(st, 2);
  if (type == kTypeInt && storage == SQLITE_INTEGER &&
      n >= std::numeric_limits<std::int32_t>::min() &&
      n <= std::numeric_limits<std::int32_t>::max()) {
    return PrefStore::Value{static_cast<std::int32_t>(n)};
  }
  if (type == kTypeFloat && storage == SQLITE_INTEGER && n >= 0 &&
      n <= std::numeric_limits<std::uint32_t>::max()) {
    // NaN and the infinities are no game value: a NaN balance buys everything, and
    // either one turns into undefined behaviour when converted to a whole number.
    const float f = std::bit_cast<float>(static_cast<std::uint32_t>(n));
    if (!std::isfinite(f)) return std::nullopt;
    return PrefStore::Value{f};
  }
  if (type == kTypeString && storage == SQLITE_TEXT) return PrefStore::Value{columnText(st, 2)};
  return std::nullopt;
}

enum class Verdict { Missing, Valid, Empty, Damaged, Unavailable };

struct Inspection {
  Verdict verdict = Verdict::Unavailable;
  std::string reason;
  DbPtr db;  // open when Valid or Empty
  std::map<std::string, PrefStore::Value> values;
  std::size_t badRows = 0;
  std::string firstBadKey;
};

fs::path withSuffix(const fs::path& path, const char* suffix) {
  return fs::path(path.string() + suffix);
}

std::string fileUri(const fs::path& path, const char* query) {
  std::string uri = "file:";
  for (const char c : path.string()) {
    if (c == '%' || c == '?' || c == '#') {
      constexpr char kHex[] = "0123456789ABCDEF";
      uri += '%';
      uri += kHex[(static_cast<unsigned char>(c) >> 4) & 0xF];
      uri += kHex[static_cast<unsigned char>(c) & 0xF];
    } else {
      uri += c;
    }
  }
  return uri + "?" + query;
}

enum class Access { ReadWrite, ReadOnly };

// Opens `path` and decides whether it is a sound store, loading its values if it is.
// Looking must not change the file: a damaged one is kept exactly as found, its WAL too,
// so checkpointing on close is off until the caller adopts the connection.
Inspection inspect(const fs::path& path, Access access) {
  Inspection out;
  std::error_code ec;
  if (!fs::exists(path, ec) && !ec) {
    out.verdict = Verdict::Missing;
    return out;
  }
  try {
    if (access == Access::ReadWrite) {
      out.db = openDb(path, SQLITE_OPEN_READWRITE);
      // SQLite quietly falls back to reading a file it may not write. Reading it this way
      // would create its -wal and -shm with the file's read-only mode, and those would go on
      // blocking writes after the file itself is made writable again.
      if (sqlite3_db_readonly(out.db.get(), "main") == 1) {
        out.db.reset();
        out.reason = "the file is read-only";
        return out;
      }
    } else if (fs::exists(withSuffix(path, "-wal"))) {
      out.db = openDb(path, SQLITE_OPEN_READONLY);
    } else {
      // With no WAL there is nothing to read beyond the file, and an immutable open reads it
      // without creating anything beside it, even in a read-only folder.
      out.db = openDb(fileUri(path, "immutable=1"), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    }
    sqlite3* db = out.db.get();
    setCheckpointOnClose(db, false);
    {
      auto st = prepare(db, "PRAGMA quick_check");
      const std::string first = step(db, st.get()) ? columnText(st.get(), 0) : "no answer";
      if (first != "ok") {
        out.db.reset();
        out.verdict = Verdict::Damaged;
        out.reason = "it failed the integrity check: " + first;
        return out;
      }
    }
    {
      auto st = prepare(db, "SELECT count(*) FROM sqlite_master");
      if (step(db, st.get()) && sqlite3_column_int64(st.get(), 0) == 0) {
        out.verdict = Verdict::Empty;
        out.reason = "it holds no data";
        return out;
      }
    }
    {
      auto st = prepare(db, "SELECT name, pk FROM pragma_table_info('prefs') ORDER BY cid");
      std::string columns;
      while (step(db, st.get())) {
        columns += columnText(st.get(), 0) + (sqlite3_column_int(st.get(), 1) != 0 ? "*," : ",");
      }
      if (columns != "key*,type,value,") {
        out.db.reset();
        out.verdict = Verdict::Damaged;
        out.reason =
            columns.empty() ? "it has no prefs table" : "its prefs table has other columns";
        return out;
      }
    }
    auto st = prepare(db, "SELECT key, type, value FROM prefs");
    while (step(db, st.get())) {
      std::string key = columnText(st.get(), 0);
      if (auto value = decodeRow(st.get())) {
        out.values.emplace(std::move(key), std::move(*value));
      } else if (out.badRows++ == 0) {
        out.firstBadKey = std::move(key);
      }
    }
    out.verdict = Verdict::Valid;
  } catch (const SqlError& e) {
    out.db.reset();
    out.values.clear();
    out.verdict = isDamage(e.code) ? Verdict::Damaged : Verdict::Unavailable;
    out.reason = e.what();
  }
  return out;
}

// The files SQLite keeps beside a database; they belong to it and move with it.
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

void removeWithCompanions(const fs::path& path) {
  std::error_code ec;
  fs::remove(path, ec);
  for (const char* s : kCompanions) fs::remove(withSuffix(path, s), ec);
}

// Which of the companions of `path` exist now.
std::vector<const char*> presentCompanions(const fs::path& path) {
  std::vector<const char*> out;
  std::error_code ec;
  for (const char* s : kCompanions) {
    if (fs::exists(withSuffix(path, s), ec)) out.push_back(s);
  }
  return out;
}

// Removes the companions of `path` that were not there before (`before`): the
// -shm and empty -wal that opening a file to inspect it makes.
void removeCompanionsNotIn(const fs::path& path, const std::vector<const char*>& before) {
  std::error_code ec;
  for (const char* s : kCompanions) {
    if (std::find(before.begin(), before.end(), s) == before.end())
      fs::remove(withSuffix(path, s), ec);
  }
}

// Renames a damaged file, with its companions, to a name that is not taken, so nothing
// is ever overwritten. Companions go first: a WAL left behind under the old name would be
// replayed into whatever file takes that name next.
fs::path moveAside(const fs::path& path) {
  const std::string base = path.filename().string() + ".corrupt-" + fileTimestamp();
  auto taken = [](const fs::path& p) {
    if (fs::exists(p)) return true;
    for (const char* s : kCompanions) {
      if (fs::exists(withSuffix(p, s))) return true;
    }
    return false;
  };
  fs::path target = path.parent_path() / base;
  for (int n = 2; taken(target); ++n) {
    target = path.parent_path() / (base + "-" + std::to_string(n));
  }
  for (const char* s : kCompanions) {
    if (fs::exists(withSuffix(path, s))) fs::rename(withSuffix(path, s), withSuffix(target, s));
  }
  if (fs::exists(path)) fs::rename(path, target);
  return target;
}

// A new, empty store is built under a temporary name and renamed into place, so a kill
// half-way never leaves a half-made file under the real name.
void createFresh(const fs::path& file) {
  const fs::path tmp = withSuffix(file, ".new");
  removeWithCompanions(tmp);
  {
    auto db = openDb(tmp.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    exec(db.get(), kSchema);
  }
  fs::rename(tmp, file);
}

// Copies the open store to `bak` with the online backup API, through a temporary file that
// is renamed into place only when complete.
void writeBackup(sqlite3* source, const fs::path& bak) {
  const fs::path tmp = withSuffix(bak, ".tmp");
  removeWithCompanions(tmp);
  {
    auto dest = openDb(tmp.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // The temporary copy is thrown away if anything goes wrong, so it needs no journal.
    setJournalMode(dest.get(), "OFF");
    BackupPtr backup(sqlite3_backup_init(dest.get(), "main", source, "main"));
    if (!backup) fail(dest.get(), sqlite3_errcode(dest.get()));
    const int rc = sqlite3_backup_step(backup.get(), -1);
    const int finished = sqlite3_backup_finish(backup.release());
    if (rc != SQLITE_DONE) throw SqlError(rc, sqlite3_errstr(rc));
    if (finished != SQLITE_OK) fail(dest.get(), finished);
  }
  fs::rename(tmp, bak);
}

struct Restore {
  std::optional<std::size_t> keys;  // set when the backup was restored
  std::string problem;              // why not, when there was a backup
};

// Copies the backup over to `file` if the copy proves to be a sound store. A backup that
// cannot be restored is moved aside like any damaged file: left in place, it would be
// replaced by the next launch's backup.
Restore restoreBackup(const fs::path& file, const fs::path& bak) {
  Restore r;
  std::error_code ec;
  if (!fs::exists(bak, ec)) return r;
  const fs::path tmp = withSuffix(file, ".restore");
  removeWithCompanions(tmp);
  fs::copy_file(bak, tmp, fs::copy_options::overwrite_existing, ec);
  Inspection copy;
  if (ec) {
    copy.reason = ec.message();
  } else {
    copy = inspect(tmp, Access::ReadWrite);
  }
  if (copy.verdict == Verdict::Valid) {
    // Rollback mode folds and removes the copy's WAL, so only one file has to be renamed.
    setJournalMode(copy.db.get(), "DELETE");
    copy.db.reset();
    fs::rename(tmp, file);
    r.keys = copy.values.size();
    return r;
  }
  removeWithCompanions(tmp);
  const fs::path aside = moveAside(bak);
  r.problem = std::string(copy.verdict == Verdict::Unavailable ? "the backup could not be read ("
                                                               : "the backup was damaged too (") +
              copy.reason + ") and was moved to " + aside.filename().string();
  return r;
}

std::string keysText(std::size_t n) {
  return std::to_string(n) + (n == 1 ? " key" : " keys");
}

}  // namespace

std::string fileTimestamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// Durability: WAL with synchronous=NORMAL. A commit is a write() into the WAL; once it
// returns the bytes belong to the kernel, so a flushed value survives the process being
// killed at any moment. What NORMAL gives up is the fsync per commit, so a power loss or
// OS crash may lose the last transactions (never corrupt the file). FULL would put an fsync
// on every flush, i.e. up to ten per second on the frame thread. Checkpoints still sync,
// and closing the store checkpoints, so after a clean exit the values are on stable storage.
struct PersistentStore::Db {
  explicit Db(DbPtr connection, bool wal = true) : conn(std::move(connection)) {
    sqlite3* c = conn.get();
    readOnly = sqlite3_db_readonly(c, "main") == 1;
    setCheckpointOnClose(c, true);
    if (readOnly) return;
    if (!wal) {
      prepareTransactions();
      return;
    }
    if (setJournalMode(c, "WAL") != "wal") {
      throw SqlError(SQLITE_ERROR, "cannot switch the file to WAL journal mode");
    }
    exec(c, "PRAGMA synchronous=NORMAL");
    prepareTransactions();
  }

  void prepareTransactions() {
    sqlite3* c = conn.get();
    begin = prepare(c, "BEGIN IMMEDIATE");
    commit = prepare(c, "COMMIT");
    rollback = prepare(c, "ROLLBACK");
  }

  // Writes `count` entries in one transaction: either every one of them is on disk, or
  // none is. `entry(i)` gives the key and value of entry i; they are bound without a
  // copy, so they must stay put until this returns. With `replace`, every other key
  // goes in the same transaction. Each statement is prepared once and reused: a
  // flush runs up to ten times a second on the frame thread.
  template <class Entry>
  void write(std::size_t count, Entry&& entry, bool replace = false) {
    sqlite3* c = conn.get();
    sqlite3_stmt* current = nullptr;
    try {
      run(begin.get());
      if (replace) exec(c, "DELETE FROM prefs");
      for (std::size_t first = 0; first < count; first += kRowsPerUpsert) {
        const std::size_t rows = std::min(kRowsPerUpsert, count - first);
        current = upsertOf(rows);
        for (std::size_t r = 0; r < rows; ++r) {
          const auto [key, value] = entry(first + r);
          bind(current, static_cast<int>(3 * r), *key, *value);
        }
        run(current);
      }
      current = nullptr;
      run(commit.get());
    } catch (...) {
      if (current != nullptr) sqlite3_reset(current);
      sqlite3_reset(commit.get());
      if (sqlite3_get_autocommit(c) == 0) {
        sqlite3_reset(rollback.get());
        sqlite3_step(rollback.get());
        sqlite3_reset(rollback.get());
      }
      throw;
    }
  }

  // The upsert of `rows` rows, prepared the first time a flush needs it.
  sqlite3_stmt* upsertOf(std::size_t rows) {
    StmtPtr& st = upserts[rows - 1];
    if (!st) st = prepare(conn.get(), upsertSql(rows).c_str());
    return st.get();
  }

  // Binds one row's key, type and value to parameters `base` + 1 to `base` + 3.
  void bind(sqlite3_stmt* st, int base, const std::string& key, const PrefStore::Value& value) {
    int rc =
        sqlite3_bind_text(st, base + 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (const auto* i = std::get_if<std::int32_t>(&value)) {
      if (rc == SQLITE_OK) rc = sqlite3_bind_int64(st, base + 2, kTypeInt);
      if (rc == SQLITE_OK) rc = sqlite3_bind_int64(st, base + 3, *i);
    } else if (const auto* f = std::get_if<float>(&value)) {
      if (rc == SQLITE_OK) rc = sqlite3_bind_int64(st, base + 2, kTypeFloat);
      if (rc == SQLITE_OK) rc = sqlite3_bind_int64(st, base + 3, std::bit_cast<std::uint32_t>(*f));
    } else {
      const auto& text = std::get<std::string>(value);
      if (rc == SQLITE_OK) rc = sqlite3_bind_int64(st, base + 2, kTypeString);
      if (rc == SQLITE_OK) {
        rc = sqlite3_bind_text(st, base + 3, text.data(), static_cast<int>(text.size()),
                               SQLITE_STATIC);
      }
    }
    if (rc != SQLITE_OK) fail(conn.get(), rc);
  }

  // Steps a statement that returns no rows and resets it for its next use.
  void run(sqlite3_stmt* st) {
    const int rc = sqlite3_step(st);
    sqlite3_reset(st);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) fail(conn.get(), rc);
  }

  DbPtr conn;
  StmtPtr begin, commit, rollback;
  std::array<StmtPtr, kRowsPerUpsert> upserts;
  bool readOnly = false;
};

PersistentStore::PersistentStore(fs::path dataDir, Log& log, Clock clock,
                                 const std::string& fileName, Validator validate)
    : dir_(std::move(dataDir)),
      file_(dir_ / fileName),
      log_(log),
      clock_(clock ? std::move(clock) : Clock(&WallClock::now)),
      validate_(std::move(validate)) {
  try {
    openOrRecover();
  } catch (const StoreLocked&) {
    throw;
  } catch (const std::exception& e) {
    db_.reset();
    std::error_code ec;
    protectUnread_ = prefs_.size() == 0 && fs::exists(file_, ec);
    lastFailure_ = e.what();
    log_.error("store: could not open " + file_.string() + " (" + e.what() +
               "); the game keeps its state in memory" +
               (protectUnread_ ? " and leaves the file as it is" : " and retries saving"));
  }
  // The delay runs from the write itself: the window polls once a frame, after
  // input and the frame have run, and timing from that poll came a frame late.
  prefs_.onFirstDirty = [this] {
    if (waiting_) return;
    waiting_ = true;
    firstUnflushed_ = clock_();
  };
}

PersistentStore::~PersistentStore() {
  flush();
}

namespace {

bool isBusy(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// Waits up to `wait` for a write lock on `file`, then lets it go. Throws StoreLocked when
// another program still holds it; any other answer (no file, read-only) is left to the open.
void waitForWriteLock(const fs::path& file, std::chrono::milliseconds wait) {
  std::error_code ec;
  // A file the game may not write is opened read-only later; a writing open here would
  // leave its companions behind with the file's read-only mode.
  if (!fs::exists(file, ec) || ::access(file.c_str(), W_OK) != 0) return;
  // The probe must leave nothing behind: a damaged file is inspected as it was found.
  const std::vector<const char*> before = presentCompanions(file);
  std::string busy;
  {
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    DbPtr db(raw);
    if (opened == SQLITE_OK) {
      sqlite3_extended_result_codes(raw, 1);
      sqlite3_busy_timeout(raw, static_cast<int>(wait.count()));
      setCheckpointOnClose(raw, false);
      const int rc = sqlite3_exec(raw, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
      if (rc == SQLITE_OK) sqlite3_exec(raw, "ROLLBACK", nullptr, nullptr, nullptr);
      if (isBusy(rc)) busy = sqlite3_errmsg(raw);
    }
  }
  removeCompanionsNotIn(file, before);
  if (!busy.empty()) throw StoreLocked(file, busy);
}

}  // namespace

void PersistentStore::openOrRecover() {
  std::error_code ec;
  fs::create_directories(dir_, ec);
  if (ec) {
    lastFailure_ = "cannot create the folder " + dir_.string() + ": " + ec.message();
    log_.error("store: " + lastFailure_ +
               "; the game keeps its state in memory and retries saving");
    return;
  }
  waitForWriteLock(file_, kLockWait);
  // Temporary files of an interrupted launch; they never hold the only copy of anything.
  for (const char* s : {".new", ".restore", ".bak.tmp"}) removeWithCompanions(withSuffix(file_, s));

  const fs::path bak = withSuffix(file_, ".bak");
  const std::vector<const char*> companionsFound = presentCompanions(file_);
  Inspection found = inspect(file_, Access::ReadWrite);

  if (found.verdict == Verdict::Unavailable) {
    openReadOnly(found.reason);
    return;
  }
  if (found.verdict == Verdict::Empty && !fs::exists(bak)) {
    // Nothing to lose and nothing to restore: make it a store where it is.
    exec(found.db.get(), kSchema);
    found.verdict = Verdict::Valid;
  }

  if (found.verdict != Verdict::Valid) {
    const std::string name = file_.string();
    std::string story;
    if (found.verdict == Verdict::Missing) {
      if (fs::exists(withSuffix(file_, "-wal")) || fs::exists(withSuffix(file_, "-journal"))) {
        const fs::path aside = moveAside(file_);
        log_.error("store: found a journal of " + name + " without the file; moved it to " +
                   aside.filename().string());
      }
      if (fs::exists(bak)) story = name + " was missing";
    } else {
      found.db.reset();  // closed without a checkpoint: the WAL stays as found
      const fs::path aside = moveAside(file_);
      removeCompanionsNotIn(aside, companionsFound);
      story = name +
              (found.verdict == Verdict::Empty ? " held no data"
                                               : " was damaged (" + found.reason + ")") +
              "; moved it to " + aside.filename().string();
    }
    const Restore restored = restoreBackup(file_, bak);
    if (restored.keys) {
      story += "; restored the backup from the last launch (" + keysText(*restored.keys) + ")";
    } else {
      createFresh(file_);
      if (!story.empty()) {
        story += restored.problem.empty() ? "; there is no backup" : "; " + restored.problem;
        story += ", so the game starts with an empty store";
      }
    }
    if (story.empty()) {
      log_.info("store: created " + name);
    } else {
      log_.error("store: " + story);
    }
    found = inspect(file_, Access::ReadWrite);
    if (found.verdict != Verdict::Valid) {
      // Only possible if the file changed under us; reading it as it is is all we can do.
      openReadOnly(found.reason.empty() ? "it could not be checked" : found.reason);
      return;
    }
  }

  const std::size_t keys = found.values.size();
  loadChecked(std::move(found.values));
  if (found.badRows > 0) {
    log_.error("store: ignored " + std::to_string(found.badRows) + " entries of " + file_.string() +
               " with an unknown type or value (the first is '" + found.firstBadKey + "')");
  }
  try {
    db_ = std::make_unique<Db>(std::move(found.db));
  } catch (const SqlError& e) {
    lastFailure_ = e.what();
    log_.error("store: cannot write " + file_.string() + " (" + e.what() + "); loaded " +
               keysText(keys) + ", changes stay in memory and saving is retried");
    return;
  }
  log_.info("store: opened " + file_.string() + " (" + keysText(keys) + ")");
  makeBackup();
}

void PersistentStore::loadChecked(std::map<std::string, PrefStore::Value> values) {
  if (validate_) {
    for (auto it = values.begin(); it != values.end();) {
      if (auto why = validate_(it->first, it->second)) {
        log_.error("store: ignored '" + it->first + "' of " + file_.string() + ": it " + *why);
        it = values.erase(it);
      } else {
        ++it;
      }
    }
  }
  prefs_.load(std::move(values));
}

bool PersistentStore::writeNewFile(const fs::path& file,
                                   const std::map<std::string, PrefStore::Value>& values,
                                   std::string& why) {
  try {
    removeWithCompanions(file);
    {
      auto db = openDb(file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
      // One file with nothing beside it, synced at its commit: it is about to be renamed.
      setJournalMode(db.get(), "DELETE");
      exec(db.get(), "PRAGMA synchronous=FULL");
      exec(db.get(), kSchema);
      Db writer(std::move(db), false);
      std::vector<const std::pair<const std::string, PrefStore::Value>*> all;
      all.reserve(values.size());
      for (const auto& entry : values) all.push_back(&entry);
      writer.write(all.size(), [&](std::size_t i) {
        return std::pair{&all[i]->first, &all[i]->second};
      });
    }
    return true;
  } catch (const std::exception& e) {
    removeWithCompanions(file);
    why = e.what();
    return false;
  }
}

void PersistentStore::openReadOnly(const std::string& reason) {
  lastFailure_ = reason;
  Inspection found = inspect(file_, Access::ReadOnly);
  if (found.verdict == Verdict::Valid) {
    const std::size_t keys = found.values.size();
    loadChecked(std::move(found.values));
    db_ = std::make_unique<Db>(std::move(found.db));
    log_.error("store: cannot open " + file_.string() + " for writing (" + reason + "); loaded " +
               keysText(keys) + " read-only, changes stay in memory and saving is retried");
    return;
  }
  protectUnread_ = true;
  log_.error("store: cannot open " + file_.string() + " (" + reason +
             "); the game starts with an empty store in memory and leaves the file as it is");
}

void PersistentStore::makeBackup() {
  const fs::path bak = withSuffix(file_, ".bak");
  try {
    writeBackup(db_->conn.get(), bak);
  } catch (const std::exception& e) {
    removeWithCompanions(withSuffix(bak, ".tmp"));
    log_.error("store: could not write the backup " + bak.string() + " (" + e.what() + ")");
  }
}

void PersistentStore::poll(WallClock::time_point now) {
  if (!waiting_) {
    if (!retry_) return;  // the usual frame: nothing waits to be saved
    // A failed flush left keys dirty with no new write: retry one delay from now.
    retry_ = false;
    if (!prefs_.hasDirty()) return;
    waiting_ = true;
    firstUnflushed_ = now;
  }
  // Measured from the first unflushed write, so a game writing every frame still saves.
  if (now - firstUnflushed_ < kFlushDelay) return;
  flush();
}

bool PersistentStore::flush() {
  if (!prefs_.hasDirty()) {
    waiting_ = false;
    return true;
  }
  std::size_t keys = 0;
  try {
    std::string why;
    if (!ensureWritable(why)) {
      writeFailed(why, prefs_.dirtyCount());
      return false;
    }
    // Straight from the store: no copy of a key or a value. On failure the keys
    // simply stay dirty, and the next flush writes them with whatever came since.
    const std::vector<PrefStore::Entry>& dirty = prefs_.dirtyEntries();
    keys = dirty.size();
    db_->write(keys, [&](std::size_t i) { return std::pair{&dirty[i]->first, &dirty[i]->second}; });
  } catch (const std::exception& e) {
    db_.reset();  // after an I/O error, start over from a fresh connection
    writeFailed(e.what(), prefs_.dirtyCount());
    return false;
  }
  prefs_.clearDirty();
  writeSucceeded(keys);
  return true;
}

bool PersistentStore::copyTo(const fs::path& target, std::string& why) {
  if (!flush()) {
    why = "the current save could not be written first";
    return false;
  }
  if (!db_) {
    why = "there is no save file to copy";
    return false;
  }
  try {
    writeBackup(db_->conn.get(), target);
  } catch (const std::exception& e) {
    removeWithCompanions(withSuffix(target, ".tmp"));
    why = e.what();
    return false;
  }
  return true;
}

bool PersistentStore::replaceAll(std::map<std::string, PrefStore::Value> values, std::string& why) {
  try {
    if (!ensureWritable(why)) return false;
    std::vector<const std::pair<const std::string, PrefStore::Value>*> all;
    all.reserve(values.size());
    for (const auto& entry : values) all.push_back(&entry);
    db_->write(
        all.size(),
        [&](std::size_t i) {
          return std::pair{&all[i]->first, &all[i]->second};
        },
        true);
  } catch (const std::exception& e) {
    db_.reset();
    why = e.what();
    return false;
  }
  prefs_.load(std::move(values));
  waiting_ = false;
  retry_ = false;
  return true;
}

bool PersistentStore::ensureWritable(std::string& why) {
  if (db_ && !db_->readOnly) return true;
  std::error_code ec;
  fs::create_directories(dir_, ec);
  if (ec) {
    why = "cannot create the folder " + dir_.string() + ": " + ec.message();
    return false;
  }
  const bool missing = !fs::exists(file_, ec) && !ec;
  if (!missing && protectUnread_) {
    why = "it could not be read at launch, so it is left as it is";
    return false;
  }
  // A read-only connection still open would share its read-only view with the new one.
  db_.reset();
  if (missing) createFresh(file_);
  DbPtr conn = openDb(file_.string(), SQLITE_OPEN_READWRITE);
  if (sqlite3_db_readonly(conn.get(), "main") == 1) {
    why = "the file is read-only";
    return false;
  }
  db_ = std::make_unique<Db>(std::move(conn));
  if (missing) {
    // A new file holds none of the values: all of them go in, not just the changed ones.
    protectUnread_ = false;
    prefs_.markAllDirty();
  }
  return true;
}

void PersistentStore::writeFailed(const std::string& reason, std::size_t keys) {
  if (reason != lastFailure_) {
    log_.error("store: could not save " + keysText(keys) + " to " + file_.string() + " (" + reason +
               "); they stay in memory and saving is retried");
    lastFailure_ = reason;
  }
  waiting_ = false;
  retry_ = true;
}

void PersistentStore::writeSucceeded(std::size_t keys) {
  if (!lastFailure_.empty()) {
    log_.info("store: saving to " + file_.string() + " works again (" + keysText(keys) +
              " written)");
    lastFailure_.clear();
  }
  waiting_ = false;
  retry_ = false;
}

}  // namespace kv
