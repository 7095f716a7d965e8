// Figures for the game core: one frame of the main scene with its ticks, one
// store flush of 10 dirty keys next to an empty SQLite commit, and start-up to
// the first frame. Run: build/default/bench/kelvane_bench --benchmark_filter=Core
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>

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
  int round = 0;
  for (auto _ : state) {
    for (int k = 0; k < 10; ++k) store.prefs().setInt("Key" + std::to_string(k), round);
    ++round;
    benchmark::DoNotOptimize(store.flush());
  }
}
BENCHMARK(Core_StoreFlush10Keys);

void Core_SqliteEmptyCommit(benchmark::State& state) {
  const auto file = scratchDir("commit") / "empty.sqlite3";
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; CREATE TABLE t(x)", nullptr, nullptr,
               nullptr);
  for (auto _ : state) {
    sqlite3_exec(db, "BEGIN IMMEDIATE; COMMIT;", nullptr, nullptr, nullptr);
  }
  sqlite3_close(db);
}
BENCHMARK(Core_SqliteEmptyCommit);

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
