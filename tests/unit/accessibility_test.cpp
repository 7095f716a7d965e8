// SPDX-License-Identifier: MIT
// The accessibility screen's volumes: applied to the sound objects at once,
// clamped to 0..100, kept across launches, and independent of the settings
// panel's switches (a muted channel keeps its volume for when it is switched on).
#include "onboarding/AccessibilityMenu.h"
#include "support/MainSceneFixture.h"

namespace kv::test {

namespace {

class AccessibilityTest : public MainSceneFixture {
 protected:
  void SetUp() override { launch(); }
  Controller& c() { return controller(); }
  AccessibilityMenu& menu() { return *c().screen<AccessibilityMenu>(); }
  float musicVolume() { return obj("Audio/Music").sound->volume; }
  void expectEffects(float volume) {
    for (ViewObject* s : c().sources) EXPECT_FLOAT_EQ(s->sound->volume, volume) << s->path();
  }
};

TEST_F(AccessibilityTest, VolumesStepWithinTheirRangeAndReachTheSourcesAtOnce) {
  expectEffects(1.0F);
  EXPECT_FLOAT_EQ(musicVolume(), 1.0F);
  menu().StepVolume("Effects", 10);  // already full
  EXPECT_EQ(store.getInt("EffectsVolume"), 100);
  for (int i = 0; i < 4; ++i) menu().StepVolume("Effects", -10);
  expectEffects(0.6F);
  EXPECT_FLOAT_EQ(musicVolume(), 1.0F) << "the channels are separate";
  for (int i = 0; i < 12; ++i) menu().StepVolume("Music", -10);
  EXPECT_EQ(store.getInt("MusicVolume"), 0);
  EXPECT_FLOAT_EQ(musicVolume(), 0.0F);
  menu().StepVolume("Voices", -10);  // no such channel
  expectEffects(0.6F);
}

TEST_F(AccessibilityTest, AMutedSwitchKeepsTheVolumeForWhenItIsOnAgainAcrossARestart) {
  menu().StepVolume("Music", -30);
  c().Settings(obj("MusicSwitch"));
  EXPECT_EQ(store.getInt("MusicOn"), 1);
  EXPECT_FALSE(obj("Audio/Music").sound->enabled);
  relaunch();
  EXPECT_FLOAT_EQ(musicVolume(), 0.7F);
  EXPECT_FALSE(obj("Audio/Music").sound->enabled);
  c().Settings(obj("MusicSwitch"));
  EXPECT_TRUE(obj("Audio/Music").sound->enabled);
  EXPECT_FLOAT_EQ(musicVolume(), 0.7F);
}

}  // namespace
}  // namespace kv::test
