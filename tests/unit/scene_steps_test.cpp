// SPDX-License-Identifier: MIT
// Frame and tick steps run for shown objects only, in creation order, also when
// the scene keeps the list of shown components between changes of the tree.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Animation.h"
#include "platform/Scene.h"
#include "support/OneSceneFixture.h"

namespace kv {
namespace {

struct Counter final : Behaviour {
  Counter(ViewObject& o, std::vector<std::string>& log, std::function<void()> onStep = {})
      : Behaviour(o), log_(&log), onStep_(std::move(onStep)) {}
  void update(float) override {
    log_->push_back(object().name);
    if (onStep_) onStep_();
  }
  void fixedUpdate() override { log_->push_back("tick " + object().name); }
  std::vector<std::string>* log_;
  std::function<void()> onStep_;
};

struct Silent final : Behaviour {
  using Behaviour::Behaviour;
};

TEST(SceneSteps, FollowVisibilityAsItChangesEvenWithinAFrame) {
  Scene scene("S", 540, 960);
  ViewObject& a = scene.root().addChild("A");
  ViewObject& panel = scene.root().addChild("Panel");
  ViewObject& b = panel.addChild("B");
  ViewObject& c = scene.root().addChild("C");
  std::vector<std::string> log;
  scene.add<Counter>(a, log, [&panel] { panel.setActive(true); });  // A shows B's panel as it steps
  scene.add<Counter>(b, log);
  scene.add<Silent>(c);
  scene.add<Counter>(c, log);
  panel.setActive(false);
  scene.begin();

  scene.update(0.1F);  // B became shown during A's step, before its own turn
  EXPECT_EQ(log, (std::vector<std::string>{"A", "B", "C"}));
  log.clear();
  scene.update(0.1F);
  scene.fixedUpdate();
  EXPECT_EQ(log, (std::vector<std::string>{"A", "B", "C", "tick A", "tick B", "tick C"}));
  log.clear();
  c.setActive(false);
  panel.setActive(false);  // hidden again; A shows it once more in its step
  scene.update(0.1F);
  scene.update(0.1F);
  EXPECT_EQ(log, (std::vector<std::string>{"A", "B", "A", "B"}));
  log.clear();
  scene.root().adopt(scene.root().detach(a)).setActive(false);
  scene.update(0.1F);
  EXPECT_EQ(log, (std::vector<std::string>{"B"}));
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

// Clips advance on shown objects only, also when the list of animated objects is
// kept between frames and the tree changes under it.
TEST(KeptAnimations, FollowTheTreeAsItChanges) {
  ClipLibrary clips;
  clips.add(Clip{"grow", 10, false, {ClipTrack{ClipProperty::Scale, {{0, 1}, {10, 11}}}}});
  ViewObject root("Canvas");
  ViewObject& panel = root.addChild("Panel");
  ViewObject& a = panel.addChild("A");
  a.animation = AnimationPlayer{};
  a.animation->play("grow");
  AnimatedObjects kept;
  advanceAnimations(root, clips, 1, kept);
  EXPECT_FLOAT_EQ(a.animation->time, 1);
  panel.setActive(false);
  advanceAnimations(root, clips, 1, kept);
  EXPECT_FLOAT_EQ(a.animation->time, 1) << "a hidden object's clip waits";
  panel.setActive(true);
  ViewObject& b = ViewObject::instantiate(a, panel);  // a copy made while playing
  advanceAnimations(root, clips, 1, kept);
  EXPECT_FLOAT_EQ(a.animation->time, 2);
  EXPECT_FLOAT_EQ(b.animation->time, 2);
  panel.destroyChildren();  // nothing kept may be touched again
  ViewObject& c = panel.addChild("C");
  c.animation = AnimationPlayer{};
  c.animation->play("grow");
  advanceAnimations(root, clips, 1, kept);
  EXPECT_FLOAT_EQ(c.animation->time, 1);
}

class TextScaleSteps : public test::OneSceneFixture {};

// A screen's layout step sees the size the scene opens at before any start step
// reads a box, and every later change of it, once.
TEST_F(TextScaleSteps, RunAtLoadBeforeTheStartStepsAndAtEachChange) {
  std::vector<std::string> log;
  struct Starter final : Behaviour {
    Starter(ViewObject& o, std::vector<std::string>& log) : Behaviour(o), log_(&log) {}
    void start() override { log_->push_back("start"); }
    std::vector<std::string>* log_;
  };
  loadScene([&log](Scene& scene, Runtime& r) {
    r.setTextScale(1.25F);  // as the stored choice is applied before a scene is built
    scene.add<Starter>(scene.root(), log);
    scene.onTextScale([&log](float s) { log.push_back("layout " + std::to_string(s)); });
  });
  rt->setTextScale(1.5F);
  rt->setTextScale(1.5F);  // no change: nothing to lay out again
  rt->setTextScale(1);
  EXPECT_EQ(log, (std::vector<std::string>{"layout 1.250000", "start", "layout 1.500000",
                                           "layout 1.000000"}));
}

}  // namespace
}  // namespace kv
