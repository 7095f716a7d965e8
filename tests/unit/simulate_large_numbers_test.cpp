// SPDX-License-Identifier: MIT
// The simulator run at numbers long play reaches: an hour from 1e12 followers. Under the
// sanitizer build (float-cast-overflow and signed-integer-overflow abort there) any
// conversion or sum that wraps on such numbers fails this test; in every build the run
// must end without a dead end or a non-finite or negative number.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/game/Simulator.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

struct Case {
  const char* strategy;
  std::uint64_t seed;
  double followers;
};

class SimulateLargeNumbers : public ::testing::TestWithParam<Case> {};

TEST_P(SimulateLargeNumbers, AnHourPlaysThroughWithoutWrapping) {
  std::string pattern = (fs::temp_directory_path() / "kelvane-sim-XXXXXX").string();
  const fs::path out = mkdtemp(pattern.data());
  SimulateOptions o;
  o.hours = 1;
  o.seed = GetParam().seed;
  o.strategy = GetParam().strategy;
  o.out = out;
  o.resources = KELVANE_RESOURCE_DIR;
  o.startFollowers = GetParam().followers;
  std::ostringstream summary;
  EXPECT_EQ(simulate(o, summary), 0) << summary.str();
  EXPECT_EQ(summary.str().find("problem:"), std::string::npos) << summary.str();
  fs::remove_all(out);
}

// Three hours from 1e12 followers: every figure of the progress stays finite and
// not negative, and no count freezes at the limit of a narrower number: the
// followers a video brings keep up with the channel (on this scale a video
// brings more than an int holds), and the channel grows to the end.
TEST(SimulateLargeNumbers, ALongRunFromATrillionFollowersNeverFreezes) {
  std::string pattern = (fs::temp_directory_path() / "kelvane-sim-XXXXXX").string();
  const fs::path out = mkdtemp(pattern.data());
  SimulateOptions o;
  o.hours = 3;
  o.seed = 5;
  o.strategy = "autoplay";
  o.out = out;
  o.resources = KELVANE_RESOURCE_DIR;
  o.startFollowers = 1e12;
  std::ostringstream summary;
  EXPECT_EQ(simulate(o, summary), 0) << summary.str();
  std::ifstream csv(out / "progress.csv");
  std::string line;
  std::getline(csv, line);  // the header
  std::vector<std::vector<double>> rows;
  while (std::getline(csv, line)) {
    std::vector<double> row;
    std::istringstream fields(line);
    for (std::string f; std::getline(fields, f, ',');) row.push_back(std::stod(f));
    for (double v : row) EXPECT_TRUE(std::isfinite(v) && v >= 0) << line;
    rows.push_back(row);
  }
  fs::remove_all(out);
  ASSERT_GT(rows.size(), 10U);
  constexpr std::size_t kFollowers = 2, kVideos = 4;
  constexpr std::size_t kStreams = 6;
  // Samples where exactly one video and nothing else that brings followers ended.
  int videos = 0, bigGains = 0;
  double most = 0;
  for (std::size_t i = 1; i < rows.size(); ++i) {
    if (rows[i][kVideos] != rows[i - 1][kVideos] + 1) continue;
    if (rows[i][kStreams] != rows[i - 1][kStreams]) continue;
    ++videos;
    const double gain = rows[i][kFollowers] - rows[i - 1][kFollowers];
    most = std::max(most, gain);
    if (gain > 2147483647.0 * 1.5) ++bigGains;
  }
  EXPECT_GT(videos, 5);
  EXPECT_GT(bigGains, 0) << "followers per video never passed an int; the most: " << most;
  EXPECT_GT(rows.back()[kFollowers], rows[rows.size() / 2][kFollowers]) << "still growing";
}

INSTANTIATE_TEST_SUITE_P(Runs, SimulateLargeNumbers,
                         ::testing::Values(Case{"autoplay", 3, 1e12},
                                           // the tutorial once blocked autoplay's first purchase
                                           Case{"autoplay", 3, 0}));

}  // namespace
}  // namespace kv
