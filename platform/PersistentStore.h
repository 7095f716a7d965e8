// SPDX-License-Identifier: MIT
// PersistentStore: the PrefStore kept safe on disk in an SQLite database.
//
// - `prefs.sqlite3` (WAL mode) in the player's data directory holds every key.
// - Dirty keys are written in one transaction: at the first poll 100 ms of wall
//   time after the write that began the unsaved change, when the app goes to the
//   background, at exit, and whenever flush() is called.
// - Each launch that opens the file cleanly keeps a backup (`prefs.sqlite3.bak`).
// - A damaged file is moved aside as `prefs.sqlite3.corrupt-<timestamp>`, the
//   backup is restored, and the log says what happened and what was kept.
// - A failed write (read-only file, full disk) is logged; the game goes on in
//   memory and the keys stay dirty, so the next flush retries them.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "platform/StartRefused.h"

namespace kv {

// The local time as the names of files beside a store carry it ("20261223-231500").
std::string fileTimestamp();

// Another program holds a lock on the store for longer than the game waits: starting on it
// would either lose every change or come up empty, so the game does not start.
class StoreLocked : public StartRefused {
 public:
  StoreLocked(const std::filesystem::path& file, const std::string& why)
      : StartRefused("the save " + file.string() + " is locked by another program (" + why +
                     "); close that program and start the game again") {}
};

class PersistentStore {
 public:
  using WallClock = std::chrono::steady_clock;
  using Clock = std::function<WallClock::time_point()>;
  static constexpr std::chrono::milliseconds kFlushDelay{100};
  // How long opening waits for another program's lock on the file before giving up.
  static constexpr std::chrono::milliseconds kLockWait{2000};
  // Why a key may not hold a value (the limits the game keeps), or nothing when it may.
  using Validator =
      std::function<std::optional<std::string>(const std::string& key, const PrefStore::Value&)>;

  // Opens (or creates) the store `fileName` in `dataDir`, creating the directory if needed.
  // `clock` tells the wall time (tests pass their own); empty means the real one. Entries
  // that `validate` refuses are left out of what is loaded, and the log names them.
  // Throws StoreLocked when another program keeps the file locked for kLockWait.
  PersistentStore(std::filesystem::path dataDir, Log& log, Clock clock = {},
                  const std::string& fileName = "prefs.sqlite3", Validator validate = {});

  // Writes a new store file at `file` holding exactly `values` (a file already there is
  // replaced), complete on disk when this returns true; false says why not.
  static bool writeNewFile(const std::filesystem::path& file,
                           const std::map<std::string, PrefStore::Value>& values, std::string& why);
  ~PersistentStore();  // flushes
  PersistentStore(const PersistentStore&) = delete;
  PersistentStore& operator=(const PersistentStore&) = delete;
  PersistentStore(PersistentStore&&) = delete;
  PersistentStore& operator=(PersistentStore&&) = delete;

  PrefStore& prefs() { return prefs_; }
  const std::filesystem::path& file() const { return file_; }

  // Flushes when dirty keys have waited kFlushDelay or more since the write that
  // made the first of them dirty (or, after a failed flush, since the next poll).
  void poll() { poll(clock_()); }
  void poll(WallClock::time_point now);
  // Writes every dirty key now, in one transaction. Returns false (and logs) on failure.
  bool flush();
  // Why saving does not work right now (the last failed write or open), or empty when
  // everything written so far is on disk.
  const std::string& saveProblem() const { return lastFailure_; }

  // Writes a consistent copy of the saved store to `target` (through a temporary file
  // renamed into place). False, with `why`, when there is no file to copy or it fails.
  bool copyTo(const std::filesystem::path& target, std::string& why);
  // Replaces every key, on disk and in memory, with `values` in one transaction: after a
  // kill at any moment the file holds either the old keys or the new ones, never a mix.
  bool replaceAll(std::map<std::string, PrefStore::Value> values, std::string& why);

 private:
  struct Db;
  void openOrRecover();
  void openReadOnly(const std::string& reason);
  void makeBackup();
  // Makes db_ a connection that can write, reopening or creating the file; false says why not.
  bool ensureWritable(std::string& why);
  void writeFailed(const std::string& reason, std::size_t keys);
  void writeSucceeded(std::size_t keys);
  // Loads `values` into prefs_, leaving out what validate_ refuses.
  void loadChecked(std::map<std::string, PrefStore::Value> values);

  std::filesystem::path dir_;
  std::filesystem::path file_;
  Log& log_;
  Clock clock_;
  Validator validate_;
  PrefStore prefs_;
  std::unique_ptr<Db> db_;
  bool waiting_ = false;
  WallClock::time_point firstUnflushed_{};
  // A failed flush leaves keys dirty without a new write; the next poll re-arms the delay.
  bool retry_ = false;
  // The reason of the last failed write, so a failure that repeats is logged once.
  std::string lastFailure_;
  // The file exists but could not be read at launch: writing into it could replace the
  // player's values with defaults, so the session stays in memory.
  bool protectUnread_ = false;
};

}  // namespace kv
