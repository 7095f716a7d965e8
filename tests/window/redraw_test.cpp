// SPDX-License-Identifier: MIT
// The window draws a frame only when what it shows changed: a scene whose game
// logic runs but writes the same values asks for no redraw; each kind of change
// asks for one, and a moving clip or a blinking caret for as many as it moves.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/window/Input.h"
#include "platform/DrawState.h"
#include "platform/Layout.h"
#include "platform/Runtime.h"
#include "support/MainSceneFixture.h"

namespace kv::window {
namespace {

void place(ViewObject& o, float x, float y, float w, float h) {
  o.rect.anchorMin = {0, 1};
  o.rect.anchorMax = {0, 1};
  o.rect.offsetMin = {x, -(y + h)};
  o.rect.offsetMax = {x + w, -y};
}

// A HUD counter as the game writes it: its value's text, every frame, changed or not.
class CounterLabel final : public Behaviour {
 public:
  CounterLabel(ViewObject& object, const std::string& value) : Behaviour(object), value_(value) {}
  void update(float /*dt*/) override { object().text->text = value_; }

 private:
  const std::string& value_;
};

ClipLibrary fadeClips() {
  ClipLibrary clips;
  Clip fade;
  fade.name = "FadeOut";
  fade.duration = 0.5F;
  fade.tracks.push_back(ClipTrack{ClipProperty::ImageAlpha, {{0, 1}, {0.5F, 0}}});
  clips.add(fade);
  return clips;
}

class RedrawTest : public ::testing::Test {
 protected:
  RedrawTest() {
    rt = std::make_unique<Runtime>(
        RuntimeServices{store, random, log, test::testResources(), audio, device}, fadeClips());
    rt->registerScene("S", [this](Runtime&) {
      auto scene = std::make_unique<Scene>("S", Runtime::kScreenWidth, Runtime::kScreenHeight);
      ViewObject& root = scene->root();
      counter = &root.addChild("Counter");
      place(*counter, 20, 20, 200, 40);
      counter->text = Label{};
      scene->add<CounterLabel>(*counter, money);
      panel = &root.addChild("Panel");
      place(*panel, 20, 100, 500, 300);
      panel->image = Image{};
      panel->image->cornerRadius = 16;
      popup = &root.addChild("Popup");
      popup->setActive(false);
      popup->image = Image{};
      field = &root.addChild("Name");
      place(*field, 20, 500, 400, 60);
      field->input = TextInput{};
      fade = &root.addChild("Fade");
      fade->image = Image{};
      fade->image->color.a = 0;
      fade->animation = AnimationPlayer{};
      return scene;
    });
    rt->loadScene("S");
  }

  ViewObject& root() { return rt->scene()->root(); }

  // One frame of the window: the game runs, then the frame is drawn if it changed.
  bool frame() {
    rt->frame(1.0F / 60);
    input.tick(1.0F / 60);
    DrawHash hash;
    addDrawState(hash, root(), PixelGrid{});
    input.addDrawState(hash);
    const bool due = tracker.changed(hash.value());
    if (due) tracker.presented();
    return due;
  }
  int redrawsOver(int frames) {
    int n = 0;
    for (int i = 0; i < frames; ++i) n += frame() ? 1 : 0;
    return n;
  }

  Log log;
  PrefStore store;
  SeededRandom random{1};
  SilentAudio audio;
  test::RecordingDevice device;
  std::unique_ptr<Runtime> rt;
  std::string money = "1 250";
  ViewObject* counter = nullptr;
  ViewObject* panel = nullptr;
  ViewObject* popup = nullptr;
  ViewObject* field = nullptr;
  ViewObject* fade = nullptr;
  UiInput input{Runtime::kScreenWidth, Runtime::kScreenHeight};
  RedrawTracker tracker;
};

TEST_F(RedrawTest, AnIdleSceneIsDrawnOnceAndThenNotAgain) {
  EXPECT_TRUE(frame());
  const double before = rt->time();
  EXPECT_EQ(redrawsOver(300), 0);
  EXPECT_NEAR(rt->time() - before, 5.0, 1e-3);  // the game clock ran on all the same
}

TEST_F(RedrawTest, EachChangeOfTheTreeAsksForOneRedraw) {
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"text", [&] { money = "1 251"; }},
      {"text colour", [&] { counter->text->color.r = 0.5F; }},
      {"shown", [&] { popup->setActive(true); }},
      {"hidden", [&] { popup->setActive(false); }},
      {"image colour", [&] { panel->image->color.g = 0.2F; }},
      {"picture", [&] { panel->image->sprite = "inline_money"; }},
      {"fill",
       [&] {
         panel->image->filled = true;
         panel->image->fillAmount = 0.4F;
       }},
      {"moved", [&] { panel->localPosition.y += 3; }},
      {"scaled",
       [&] {
         panel->scale = {0.9F, 0.9F};
       }},
      {"typed", [&] { field->input->text = "Mira"; }},
      {"new child", [&] { panel->addChild("Row").image = Image{}; }},
      {"children gone", [&] { panel->destroyChildren(); }},
      {"disabled button",
       [&] {
         panel->button = Button{};
         panel->button->interactable = false;
       }},
  };
  frame();
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    change();
    EXPECT_TRUE(frame());
    EXPECT_EQ(redrawsOver(30), 0);
  }
}

TEST_F(RedrawTest, AFadeIsDrawnEveryFrameWhileItRunsAndNotAfter) {
  frame();
  fade->image->color.a = 1;
  fade->animation->play("FadeOut");
  // Half a second at 60 frames a second: every frame shows a new alpha.
  EXPECT_GE(redrawsOver(30), 29);
  EXPECT_EQ(fade->image->color.a, 0);
  EXPECT_EQ(redrawsOver(60), 0);
}

TEST_F(RedrawTest, ASlowFillBarIsDrawnWhenItGrowsByAPixel) {
  panel->image->filled = true;
  panel->image->fillAmount = 0;
  frame();
  // 500 points wide at scale 1: a fill of 1/6000 a frame grows a pixel every 12 frames.
  int redraws = 0;
  for (int i = 0; i < 120; ++i) {
    panel->image->fillAmount += 1.0F / 6000;
    redraws += frame() ? 1 : 0;
  }
  EXPECT_GE(redraws, 9);
  EXPECT_LE(redraws, 11);
}

TEST_F(RedrawTest, FocusHoverAndTheCaretAskForRedraws) {
  frame();
  const Rect r = screenRect(*field, Runtime::kScreenWidth, Runtime::kScreenHeight);
  const float x = r.x + r.w / 2;
  const float y = r.y + r.h / 2;
  input.pointerMove(root(), x, y);
  EXPECT_TRUE(frame()) << "hover";
  EXPECT_FALSE(frame());
  input.pointerDown(root(), x, y);
  EXPECT_TRUE(frame()) << "press";
  input.pointerUp(root(), x, y);
  ASSERT_EQ(input.focused(), field);
  EXPECT_TRUE(frame()) << "focus";
  // The caret blinks once a second: two redraws a second, not sixty.
  const int blinks = redrawsOver(120);
  EXPECT_GE(blinks, 3);
  EXPECT_LE(blinks, 5);
  input.focusLost(root());
  EXPECT_TRUE(frame()) << "focus lost";
  EXPECT_EQ(redrawsOver(120), 0);
}

TEST_F(RedrawTest, AnInvalidatedFrameIsDrawnOnce) {
  frame();
  tracker.invalidate();  // the window was resized or uncovered
  EXPECT_TRUE(frame());
  EXPECT_FALSE(frame());
}

}  // namespace
}  // namespace kv::window
