// SPDX-License-Identifier: MIT
// The synthesized sounds: audible, never clipped, and a music loop without a seam.
#include "app/window/Sound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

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
  for (std::size_t i = 1; i < m.size(); ++i)
    biggestStep = std::max(biggestStep, std::abs(m[i] - m[i - 1]));
  EXPECT_LE(std::abs(m.front() - m.back()), biggestStep);
}

}  // namespace
}  // namespace kv::window

namespace kv::window {
namespace {

// The mixer on SDL's dummy audio driver: channels play as on a real device.
class WindowAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    audio = std::make_unique<WindowAudio>(log);
    if (!audio->available()) GTEST_SKIP() << "no audio driver, not even the dummy one";
    Mix_HaltChannel(-1);
  }
  Log log;
  std::unique_ptr<WindowAudio> audio;
};

TEST_F(WindowAudioTest, PlaysOnlyEnabledSources) {
  SoundSource click;
  click.clip = "click";
  click.enabled = false;
  audio->play(click);
  EXPECT_EQ(Mix_Playing(-1), 0);
  click.enabled = true;
  audio->play(click);
  EXPECT_EQ(Mix_Playing(-1), 1);
  SoundSource unknown;
  unknown.clip = "no-such-sound";
  audio->play(unknown);
  EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST_F(WindowAudioTest, LoopsFollowTheirSourceUnlessTheGameDrivesThem) {
  ViewObject root("Canvas");
  ViewObject& holder = root.addChild("Audio");
  ViewObject& music = holder.addChild("Music");
  music.sound = SoundSource{};
  music.sound->clip = "music";
  music.sound->loop = true;

  audio->syncLoops(root);
  EXPECT_EQ(Mix_Playing(-1), 1) << "an enabled, shown loop plays";
  audio->syncLoops(root);
  EXPECT_EQ(Mix_Playing(-1), 1) << "and is not started twice";
  music.sound->enabled = false;  // the music switched off in the settings
  audio->syncLoops(root);
  EXPECT_EQ(Mix_Playing(-1), 0);
  music.sound->enabled = true;
  holder.setActive(false);
  audio->syncLoops(root);
  EXPECT_EQ(Mix_Playing(-1), 0) << "a hidden source is silent";

  holder.setActive(true);
  audio->setMusic(*music.sound, false);  // once the game says, its word counts
  audio->syncLoops(root);
  EXPECT_EQ(Mix_Playing(-1), 0);
  audio->setMusic(*music.sound, true);
  EXPECT_EQ(Mix_Playing(-1), 1);
}

}  // namespace
}  // namespace kv::window
