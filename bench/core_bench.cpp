// SPDX-License-Identifier: MIT
// Figures for the game core: one frame of the main scene with its ticks, one
// store flush of 10 dirty keys next to an empty SQLite commit and to SQLite's own
// commits of one and of ten rows, and start-up to the first frame.
// Run: build/default/bench/kelvane_bench --benchmark_filter=Core
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "app/game/Game.h"
#include "app/game/Headless.h"
#include "platform/PersistentStore.h"

namespace {

std::filesystem::path scratchDir(const char* name) {
  auto dir = std::filesystem::temp_directory_path() / (std::string("kelvane-bench-") + name);
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

kv::GameOptions options(const std::filesystem::path& dir) {
  kv::GameOptions o;
  o.dataDir = dir;
  o.resources = KELVANE_RESOURCE_DIR;
  o.seed = 1;
  return o;
}

void Core_MainSceneFrame(benchmark::State& state) {
  kv::Log log;
  kv::SilentAudio audio;
  kv::LoggingDevice device(log);
  kv::Game game(options(scratchDir("frame")), log, audio, device);
  for (auto _ : state) game.runtime().frame(1.0F / 60.0F);
}
BENCHMARK(Core_MainSceneFrame);

void Core_StoreFlush10Keys(benchmark::State& state) {
  kv::Log log;
  kv::PersistentStore store(scratchDir("flush"), log);
  std::vector<std::string> keys;
  for (int k = 0; k < 10; ++k) keys.push_back("Key" + std::to_string(k));
  int round = 0;
  // The slowest flush says whether a frame ever waits for the disk to sync.
  std::chrono::steady_clock::duration worst{};
  for (auto _ : state) {
    for (const std::string& key : keys) store.prefs().setInt(key, round);
    ++round;
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(store.flush());
    worst = std::max(worst, std::chrono::steady_clock::now() - start);
  }
  state.counters["worst_us"] = std::chrono::duration<double, std::micro>(worst).count();
}
BENCHMARK(Core_StoreFlush10Keys);

void Core_SqliteEmptyCommit(benchmark::State& state) {
  const auto file = scratchDir("commit") / "empty.sqlite3";
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; CREATE TABLE t(x)", nullptr,
               nullptr, nullptr);
  for (auto _ : state) {
    sqlite3_exec(db, "BEGIN IMMEDIATE; COMMIT;", nullptr, nullptr, nullptr);
  }
  sqlite3_close(db);
}
BENCHMARK(Core_SqliteEmptyCommit);

// What SQLite alone pays to commit N rows on the store's schema, one upsert a
// row through statements prepared once. With one row it is the cheapest commit
// that writes anything: an empty commit writes nothing, while any write appends
// a page to the log. A flush that costs more than these for its keys is ours.
void Core_SqliteRowCommit(benchmark::State& state) {
  const auto file = scratchDir("rows") / "rows.sqlite3";
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_exec(db,
               "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
               "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)",
               nullptr, nullptr, nullptr);
  sqlite3_stmt* begin = nullptr;
  sqlite3_stmt* commit = nullptr;
  sqlite3_stmt* upsert = nullptr;
  sqlite3_prepare_v2(db, "BEGIN IMMEDIATE", -1, &begin, nullptr);
  sqlite3_prepare_v2(db, "COMMIT", -1, &commit, nullptr);
  sqlite3_prepare_v2(db,
                     "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
                     "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                     -1, &upsert, nullptr);
  std::vector<std::string> keys;
  for (int k = 0; k < state.range(0); ++k) keys.push_back("Key" + std::to_string(k));
  int round = 0;
  for (auto _ : state) {
    sqlite3_step(begin);
    sqlite3_reset(begin);
    for (const std::string& key : keys) {
      sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
      sqlite3_bind_int64(upsert, 2, 0);
      sqlite3_bind_int64(upsert, 3, round);
      sqlite3_step(upsert);
      sqlite3_reset(upsert);
    }
    sqlite3_step(commit);
    sqlite3_reset(commit);
    ++round;
  }
  for (sqlite3_stmt* st : {begin, commit, upsert}) sqlite3_finalize(st);
  sqlite3_close(db);
}
BENCHMARK(Core_SqliteRowCommit)->Arg(1)->Arg(10);

void Core_StartupToFirstFrame(benchmark::State& state) {
  const auto dir = scratchDir("startup");
  for (auto _ : state) {
    kv::Log log;
    kv::SilentAudio audio;
    kv::LoggingDevice device(log);
    kv::Game game(options(dir), log, audio, device);
    game.frame(1.0F / 60.0F);
  }
}
BENCHMARK(Core_StartupToFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
