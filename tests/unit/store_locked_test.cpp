// SPDX-License-Identifier: MIT
// A store another program keeps locked: the game waits a short while, then refuses to
// start rather than come up empty or play on without saving.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>

#include "platform/Log.h"
#include "platform/PersistentStore.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

TEST(StoreLocked, AStoreLockedByAnotherProgramRefusesToOpenAfterAWait) {
  std::string pattern = (fs::temp_directory_path() / "kelvane-locked-XXXXXX").string();
  const fs::path dir = mkdtemp(pattern.data());
  Log log;
  {
    PersistentStore s(dir, log);
    s.prefs().setInt("LVL", 4);
  }
  for (const char* lock : {"BEGIN IMMEDIATE", "BEGIN EXCLUSIVE"}) {
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((dir / "prefs.sqlite3").c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, lock, nullptr, nullptr, nullptr), SQLITE_OK) << lock;
    ASSERT_EQ(sqlite3_exec(other, "UPDATE prefs SET value = 5 WHERE key = 'LVL'", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);
    const auto began = std::chrono::steady_clock::now();
    std::string why;
    try {
      PersistentStore s(dir, log);
      ADD_FAILURE() << lock << ": opened with " << s.prefs().size() << " keys";
    } catch (const StoreLocked& e) {
      why = e.what();
    }
    EXPECT_GE(std::chrono::steady_clock::now() - began, PersistentStore::kLockWait / 2) << lock;
    EXPECT_NE(why.find("is locked by another program"), std::string::npos) << why;
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
  }
  // Once the lock is gone the save opens as it was.
  PersistentStore s(dir, log);
  EXPECT_EQ(s.prefs().getInt("LVL"), 4);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace kv
