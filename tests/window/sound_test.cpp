// The synthesized sounds: audible, never clipped, and a music loop without a seam.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/window/Sound.h"

namespace kv::window {
namespace {

TEST(SynthTest, EverySoundIsAudibleAndInRange) {
  for (const char* clip : {"click", "alert", "purchase", "music"}) {
    const auto s = synthFor(clip, 44100);
    ASSERT_FALSE(s.empty()) << clip;
    float peak = 0;
    for (float v : s) peak = std::max(peak, std::abs(v));
    EXPECT_GT(peak, 0.2F) << clip;
    EXPECT_LE(peak, 0.6F) << clip << " leaves headroom for several sounds at once";
    EXPECT_LT(std::abs(s.front()), 0.05F) << clip << " starts without a click";
  }
  EXPECT_LT(synthClick(44100).size(), 44100U / 10) << "a click is short";
  EXPECT_TRUE(synthFor("unknown", 44100).empty());
}

TEST(SynthTest, MusicLoopsWithoutASeam) {
  const auto m = synthMusic(22050);
  ASSERT_GT(m.size(), 22050U * 4);
  // The jump from the last sample to the first is no bigger than steps inside the loop.
  float biggestStep = 0;
  for (std::size_t i = 1; i < m.size(); ++i) biggestStep = std::max(biggestStep, std::abs(m[i] - m[i - 1]));
  EXPECT_LE(std::abs(m.front() - m.back()), biggestStep);
}

}  // namespace
}  // namespace kv::window
