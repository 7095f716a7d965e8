// SPDX-License-Identifier: MIT
// Calm motion: nothing the game plays flashes more than three times a second,
// and with "reduce motion" every clip (fades, pulses, slides) comes to rest at
// its last frame at once, the job's tap pictures stand still, and the choice is
// kept and applied at every launch.
#include <cmath>

#include "economy/JobController.h"
#include "onboarding/AccessibilityMenu.h"
#include "platform/Animation.h"
#include "support/MainSceneFixture.h"

namespace kv::test {
namespace {

bool changesBrightness(ClipProperty p) {
  return p == ClipProperty::ImageAlpha || p == ClipProperty::TextAlpha ||
         p == ClipProperty::RichTextAlpha || p == ClipProperty::FillAmount;
}

// Brighter-then-darker swings of a track over one play (a loop wraps back to its start).
double swings(const ClipTrack& track, bool loop) {
  std::vector<float> values;
  for (const Keyframe& k : track.keys) values.push_back(k.value);
  if (loop) values.push_back(track.keys.front().value);
  int turns = 0;
  int last = 0;
  for (std::size_t i = 1; i < values.size(); ++i) {
    const float d = values[i] - values[i - 1];
    const int sign = d > 1e-4F ? 1 : (d < -1e-4F ? -1 : 0);
    if (sign == 0) continue;
    if (last != 0 && sign != last) ++turns;
    last = sign;
  }
  if (loop && last != 0) ++turns;  // the wrap turns it back towards the first key
  return std::ceil(turns / 2.0);
}

// In either setting: a clip plays at most once per event, and a loop repeats
// on its own, so the rate that matters is the swings of one play over its
// length (at least a second for a clip that does not loop).
TEST(Motion, NoClipFlashesMoreThanThreeTimesASecond) {
  const ClipLibrary& clips = testClips();
  ASSERT_FALSE(clips.empty());
  for (const std::string& name : clips.names()) {
    const Clip& clip = *clips.find(name);
    for (const ClipTrack& track : clip.tracks) {
      if (!changesBrightness(track.property)) continue;
      const double seconds = clip.loop ? clip.duration : std::max(1.0F, clip.duration);
      ASSERT_GT(seconds, 0) << name;
      EXPECT_LE(swings(track, clip.loop) / seconds, 3.0) << name;
    }
  }
  // The text field's caret: lit 0.55 s of every second.
}

TEST(Motion, ReducedEveryClipRestsAtItsLastFrameAtOnce) {
  const ClipLibrary& clips = testClips();
  ViewObject root("Canvas");
  for (const std::string& name : clips.names()) {
    ViewObject& o = root.addChild(name);
    o.image = Image{};
    o.text = Label{};
    o.animation = AnimationPlayer{};
    o.animation->play(name);
  }
  AnimatedObjects kept;
  advanceAnimations(root, clips, 1.0F / 60, kept, true);
  for (const auto& child : root.children()) {
    const ViewObject& o = *child;
    const Clip& clip = *clips.find(o.name);
    EXPECT_FALSE(o.animation->playing) << o.name;
    for (const ClipTrack& track : clip.tracks) {
      const float end = track.keys.back().value;
      switch (track.property) {
        case ClipProperty::ImageAlpha:
          EXPECT_FLOAT_EQ(o.image->color.a, end) << o.name;
          break;
        case ClipProperty::TextAlpha:
          EXPECT_FLOAT_EQ(o.text->color.a, end) << o.name;
          break;
        case ClipProperty::FillAmount:
          EXPECT_FLOAT_EQ(o.image->fillAmount, end) << o.name;
          break;
        case ClipProperty::Scale:
          EXPECT_FLOAT_EQ(o.scale.x, end) << o.name;
          break;
        case ClipProperty::OffsetY:
          EXPECT_FLOAT_EQ(o.rect.offsetMax.y, end) << o.name;
          break;
        case ClipProperty::RichTextAlpha:
          break;
      }
    }
  }
}

class ReduceMotion : public MainSceneFixture {
 protected:
  void SetUp() override {
    store.setInt("SelectedLanguage", 0);
    store.setInt("educationStep", 43);
    store.setInt("CreatedChannel", 1);
    store.setInt("CreatedCharacter", 1);
  }
  AccessibilityMenu& menu() { return *controller().screen<AccessibilityMenu>(); }
};

// Turned on from the accessibility screen, it is stored and at work at once:
// a popup stands in its place without sliding, the job's tap pictures do not
// fly; a restart keeps it, and turned off the motion is back.
TEST_F(ReduceMotion, IsStoredAppliedAtOnceAndKeptAcrossARestart) {
  launch();
  EXPECT_FALSE(rt->reduceMotion());
  menu().Toggle("ReduceMotion");
  EXPECT_EQ(store.getInt("ReduceMotion"), 1);
  EXPECT_TRUE(rt->reduceMotion());
  Controller& c = controller();
  c.Notification(12);
  frame();
  EXPECT_FLOAT_EQ(c.NotificationPanel->rect.offsetMax.y, -8) << "up at once, no slide";

  c.ButtonsCall("JobsSelect");
  run(1.2);
  store.setInt("indexJob", 0);
  c.jobController->JobClick();
  run(0.1);
  std::vector<Vec2> placed;
  bool thrown = false;
  for (const auto& e : c.jobController->effects()) {
    placed.push_back(e.object().localPosition);
    thrown = thrown || e.object().localPosition.x != 0 || e.object().localPosition.y != 0;
  }
  ASSERT_TRUE(thrown) << "the tap put a picture out from the centre";
  run(1);
  for (std::size_t i = 0; i < placed.size(); ++i) {
    EXPECT_FLOAT_EQ(c.jobController->effects()[i].object().localPosition.x, placed[i].x);
    EXPECT_FLOAT_EQ(c.jobController->effects()[i].object().localPosition.y, placed[i].y);
  }

  relaunch();
  EXPECT_TRUE(rt->reduceMotion()) << "kept";
  menu().Toggle("ReduceMotion");
  EXPECT_FALSE(rt->reduceMotion());
  controller().Notification(12);
  frame();
  EXPECT_GT(controller().NotificationPanel->rect.offsetMax.y, 100) << "it slides again";
}

}  // namespace
}  // namespace kv::test
