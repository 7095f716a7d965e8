// The balance simulator: plays the game on its own clock without a window, as
// fast as the machine allows, and records how a channel grows. The `player`
// strategy plays only through the script driver's commands (the presses a person
// makes), reading what the screens and counters show; `autoplay` lets the
// automatic video loop play. Writes progress.csv and progress.svg and prints a
// summary; the exit status is non-zero when the run dead-ends or a number turns
// non-finite or negative.
#pragma once

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>

namespace kv {

struct SimulateOptions {
  double hours = 1;
  std::uint64_t seed = 1;
  std::string strategy = "player";  // "player" or "autoplay"
  std::filesystem::path out = ".";
  std::filesystem::path resources;
  // Starts the channel with this many followers (0: a new channel's), so a short run
  // reaches the numbers of a long one.
  double startFollowers = 0;
};

int simulate(const SimulateOptions& options, std::ostream& summary);

}  // namespace kv
