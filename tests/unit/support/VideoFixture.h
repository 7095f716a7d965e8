// SPDX-License-Identifier: MIT
// A main scene for the video production tests: launched on a seeded source so
// that start-up draws whatever it needs, then switched to queued draws, so a
// test states every number the logic draws, in order. A draw the test did not
// queue, or one outside the asked range, fails the test.
#pragma once

#include <initializer_list>
#include <string>

#include "MainSceneFixture.h"

namespace kv::test {

class SwitchableRandom final : public Random {
 public:
  int range(int a, int b) override { return scripting ? queued.range(a, b) : seeded.range(a, b); }
  float range(float a, float b) override {
    return scripting ? queued.range(a, b) : seeded.range(a, b);
  }

  SeededRandom seeded{3};
  ScriptedRandom queued;
  bool scripting = false;
};

class VideoFixture : public MainSceneFixture {
 protected:
  void SetUp() override {
    auto r = std::make_unique<SwitchableRandom>();
    draws = r.get();
    random = std::move(r);
    store.setInt("CreatedChannel", 1);
    store.setInt("CreatedCharacter", 1);
    store.setInt("SelectedLanguage", 0);
    launch();
    run(0.1);
    draws->scripting = true;
  }
  void TearDown() override {
    if (!HasFailure()) {
      EXPECT_TRUE(draws->queued.empty()) << draws->queued.pending() << " queued draws not used";
    }
  }

 public:
  void ints(std::initializer_list<int> values) {
    for (int v : values) draws->queued.pushInt(v);
  }
  void reals(std::initializer_list<float> values) {
    for (float v : values) draws->queued.pushFloat(v);
  }

 protected:
  // Runs game time on the seeded source (the frame loop may draw for other features).
  void runFree(double seconds) {
    draws->scripting = false;
    run(seconds);
    draws->scripting = true;
  }
  std::string shownText(const std::string& path) {
    const std::string* t = obj(path).readableText();
    return t != nullptr ? *t : std::string("(no text)");
  }
  std::string popupText() { return controller().NotificationText->text->text; }
  // The popup is free again (its guard reads the panel's position).
  void clearPopup() {
    controller().NotificationPanel->rect.offsetMax.y = -220;
    controller().NotificationText->text->text.clear();
  }

  static bool sameColour(const Color& a, const Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
  }

  SwitchableRandom* draws = nullptr;
};

}  // namespace kv::test
