// SPDX-License-Identifier: MIT
// The sound and music switches silence the real mixer: a muted effect starts no
// channel, muted music stops its loop, at once and after a restart.
#include <gtest/gtest.h>

#include "app/window/Sound.h"
#include "support/MainSceneFixture.h"

namespace kv::test {
namespace {

class MutedSoundTest : public MainSceneFixture {
 protected:
  void SetUp() override {
    mixer = std::make_unique<window::WindowAudio>(log);
    if (!mixer->available()) GTEST_SKIP() << "no audio driver, not even the dummy one";
    sound = mixer.get();
    launch();
    silence();
  }
  void TearDown() override {
    rt.reset();  // the scene's sources go before the mixer
    mixer.reset();
  }
  void silence() { Mix_HaltChannel(-1); }
  // What the window does once a frame: loops follow their sources.
  void frame() {
    run(kFrame);
    mixer->syncLoops(rt->scene()->root());
  }
  int playing() { return Mix_Playing(-1); }
  void press(const std::string& path) {
    ViewObject& o = obj(path);
    o.button->onClick(o);
  }

  std::unique_ptr<window::WindowAudio> mixer;
};

TEST_F(MutedSoundTest, MutedEffectsStartNoChannel) {
  controller().PlaySound(2);
  EXPECT_EQ(playing(), 1) << "audible: the purchase sound plays";
  silence();
  press("SoundSwitch");
  for (int s = 0; s < 3; ++s) controller().PlaySound(s);
  controller().Notification(3);  // the popup's alert
  EXPECT_EQ(playing(), 0);

  relaunch();
  silence();
  for (int s = 0; s < 3; ++s) controller().PlaySound(s);
  EXPECT_EQ(playing(), 0) << "still muted after a restart";
  press("SoundSwitch");
  controller().PlaySound(0);
  EXPECT_EQ(playing(), 1) << "audible again";
}

TEST_F(MutedSoundTest, MutedMusicStopsItsLoop) {
  frame();
  EXPECT_EQ(playing(), 1) << "the music loop plays";
  press("MusicSwitch");
  frame();
  EXPECT_EQ(playing(), 0) << "muted: the loop stops";

  relaunch();
  frame();
  EXPECT_EQ(playing(), 0) << "a restart keeps it silent";
  press("MusicSwitch");
  frame();
  EXPECT_EQ(playing(), 1) << "unmuted: the loop plays again";
}

}  // namespace
}  // namespace kv::test
