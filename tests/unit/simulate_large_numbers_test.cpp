// The simulator run at numbers long play reaches: an hour from 1e12 followers. Under the
// sanitizer build (float-cast-overflow and signed-integer-overflow abort there) any
// conversion or sum that wraps on such numbers fails this test; in every build the run
// must end without a dead end or a non-finite or negative number.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <sstream>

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

INSTANTIATE_TEST_SUITE_P(Runs, SimulateLargeNumbers,
                         ::testing::Values(Case{"autoplay", 3, 1e12},
                                           // the tutorial once blocked autoplay's first purchase
                                           Case{"autoplay", 3, 0}));

}  // namespace
}  // namespace kv
