// SPDX-License-Identifier: MIT
// One game hour of the headless frame loop with the computer desktop shown, in
// frames of 1/60 s: the figure `x_real_time` is how many times faster than the
// real clock it runs. Run:
//   build/default/bench/kelvane_bench --benchmark_filter=FrameLoop
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "app/game/Game.h"
#include "app/game/Headless.h"
#include "platform/ScriptDriver.h"

namespace {

void FrameLoop_GameHourOnTheDesktop(benchmark::State& state) {
  const auto dir = std::filesystem::temp_directory_path() / "kelvane-bench-hour";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  kv::GameOptions o;
  o.dataDir = dir;
  o.resources = KELVANE_RESOURCE_DIR;
  o.seed = 1;
  kv::Log log;
  kv::SilentAudio audio;
  kv::LoggingDevice device(log);
  kv::Game game(o, log, audio, device);
  // A player who has made the channel and the character sits at the desktop.
  kv::PrefStore& p = game.runtime().store();
  p.setInt("result_gdpr", 1);
  p.setInt("CreatedChannel", 1);
  p.setInt("CreatedCharacter", 1);
  p.setInt("SelectedLanguage", 0);
  p.setInt("educationStep", 40);
  game.restart();
  for (int i = 0; i < 10; ++i) game.frame(1.0F / 60.0F);  // the loader hands over to the main scene
  constexpr int kFramesPerHour = 3600 * 60;
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kFramesPerHour; ++i) game.frame(1.0F / 60.0F);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  const auto desktop = kv::ScriptDriver::match(game.runtime().scene()->root(), "MonitorPanel");
  if (desktop.size() != 1 || !desktop[0]->shown()) state.SkipWithError("the desktop is not shown");
  state.counters["x_real_time"] = 3600.0 * static_cast<double>(state.iterations()) / seconds;
}
BENCHMARK(FrameLoop_GameHourOnTheDesktop)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
