// SPDX-License-Identifier: MIT
// The balance simulator's speed: one seed's six game hours at the instant pace
// (the whole run, as `kelvane --simulate 6 --pace instant` makes it), and the
// store read the frame loop makes dozens of times a frame. Run:
//   build/default/bench/kelvane_bench --benchmark_filter='Simulator|Store_Read'
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>

#include "app/game/Simulator.h"
#include "core/StoreKeys.h"
#include "platform/PrefStore.h"

namespace {

void Simulator_SixGameHoursInstant(benchmark::State& state) {
  const auto dir = std::filesystem::temp_directory_path() / "kelvane-bench-simulate";
  kv::SimulateOptions o;
  o.hours = 6;
  o.seed = 1;
  o.pace = "instant";
  o.out = dir;
  o.resources = KELVANE_RESOURCE_DIR;
  for (auto _ : state) {
    std::ostringstream summary;
    if (kv::simulate(o, summary) != 0) state.SkipWithError("the run had problems");
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(Simulator_SixGameHoursInstant)->Unit(benchmark::kMillisecond)->Iterations(2);

// A store of the size a played game has, read by one of its named keys.
void Store_ReadNamedKey(benchmark::State& state) {
  kv::PrefStore p;
  for (int i = 0; i < 600; ++i) p.setFloat("Key" + std::to_string(i), static_cast<float>(i));
  p.setFloat(kv::keys::TimeRecording, 42);
  float sum = 0;
  for (auto _ : state) {
    sum += p.getFloat(kv::keys::TimeRecording);
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(Store_ReadNamedKey);

}  // namespace
