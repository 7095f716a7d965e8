// SPDX-License-Identifier: MIT
// The balance simulator: plays the game on its own clock without a window, as
// fast as the machine allows, and records how a channel grows. The `player`
// strategy plays only through the script driver's commands (the presses a person
// makes), reading what the screens and counters show; `ads` plays as `player` and
// watches every ad offered; `lazy` makes one video at a time with its points
// spread at random and neither works nor streams; `autoplay` lets the automatic
// video loop play. At the `player` pace every command costs the game time a
// person's action takes (see docs/balance.md); at the `instant` pace none. Writes progress.csv and
// progress.svg and prints a summary; the exit status is non-zero when the run dead-ends or a number
// turns non-finite or negative.
#pragma once

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>

namespace kv {

struct SimulateOptions {
  double hours = 1;
  std::uint64_t seed = 1;
  std::string strategy = "player";  // "player", "ads", "lazy" or "autoplay"
  std::string pace = "player";      // "player" or "instant"
  std::filesystem::path out = ".";
  std::filesystem::path resources;
  // Starts the channel with this many followers (0: a new channel's), so a short run
  // reaches the numbers of a long one.
  double startFollowers = 0;
};

int simulate(const SimulateOptions& options, std::ostream& summary);

// Runs the seeds first..last at once, one process each, every one into its own
// folder `options.out`/seed-N (with its summary in summary.txt there), then prints
// a table of the runs and their medians. Non-zero when any run failed.
int simulateSeeds(const SimulateOptions& options, std::uint64_t first, std::uint64_t last,
                  std::ostream& table);

}  // namespace kv
