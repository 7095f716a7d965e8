// SPDX-License-Identifier: MIT
// The fill bars: what each kind fills to, how the fill follows, and the locks'
// and the stream time's once-only actions.
#include <functional>

#include "localization/LanguagesManager.h"
#include "stream/Bars.h"
#include "stream/StreamController.h"
#include "support/MainSceneFixture.h"

namespace kv::test {
namespace {

class BarsTest : public MainSceneFixture {
 protected:
  void SetUp() override {
    store.setInt("FirstLoad", 1);
    launch();
  }

  // A bar object apart from the scene, with a fill starting at `fill`.
  ViewObject& barObject(const std::string& name, const std::string& tag, float fill) {
    // Bars picks its kind from the tag and name, so these two arguments decide which quantity the
    // bar shows. Repeated names are fine, as each call adds another child and returns that one.
    ViewObject& o = scratch.addChild(name);
    o.tag = tag;
    o.image = Image{};
    o.image->filled = true;
    o.image->fillAmount = fill;
    return o;
  }
  Bars bar(ViewObject& o, float speed = 1) { return {o, controller().bars(), speed}; }
  StreamController& stream() { return *controller().streamController; }

  ViewObject scratch{"Scratch"};
};

TEST_F(BarsTest, EachKindFillsToItsQuantity) {
  // The expected fills show each scale. A job bonus of 45 gives 0.75, so 60 is full. The locks run
  // in opposite directions over 300: StreamDelay 150 gives 1 - 150/300 = 0.5 and fills up as the
  // wait ends, while JobDelay 75 gives 75/300 = 0.25 and drains. An object of no known kind keeps
  // its fill.
  const struct {
    const char* name;
    const char* tag;
    std::function<void(PrefStore&, StreamController&)> state;
    float start;
    float expected;
  } cases[] = {
      {"1", "Skills",
       [](PrefStore& p, auto&) {
         p.setFloat("SkillEXP1", 30);
         p.setFloat("SkillNeedEXP1", 120);
       },
       0, 0.25F},
      // No experience is an empty bar, whatever the skill needs.
      {"2", "Skills",
       [](PrefStore& p, auto&) {
         p.setFloat("SkillEXP2", 0);
         p.setFloat("SkillNeedEXP2", 0);
       },
       0.6F, 0},
      {"Bar", "EXPBar",
       [](PrefStore& p, auto&) {
         p.setFloat("EXP", 50);
         p.setFloat("EXPMAX", 200);
       },
       0, 0.25F},
      {"Bar", "EXPBar", [](PrefStore& p, auto&) { p.setFloat("EXP", 0); }, 0.8F, 0},
      {"Bar", "BuffJob", [](PrefStore& p, auto&) { p.setFloat("X2MoneyBonusJob", 45); }, 0, 0.75F},
      {"Bar", "BuffJob", [](PrefStore& p, auto&) { p.setFloat("X2MoneyBonusJob", -0.01F); }, 1, 0},
      {"Bar", "StreamIco", [](auto&, StreamController& s) { s.StreamTime = 90; }, 0, 0.5F},
      {"Lock", "", [](PrefStore& p, auto&) { p.setFloat("StreamDelay", 150); }, 1, 0.5F},
      {"JobLock", "", [](PrefStore& p, auto&) { p.setFloat("JobDelay", 75); }, 0, 0.25F},
      // The tag decides before the name.
      {"Lock", "EXPBar",
       [](PrefStore& p, auto&) {
         p.setFloat("EXP", 10);
         p.setFloat("EXPMAX", 100);
       },
       0, 0.1F},
      {"Other", "", [](auto&, auto&) {}, 0.3F, 0.3F},
  };
  // The cases share one store and run in order, so values carry over. StreamDelay is still 150
  // when the Lock tagged EXPBar is checked. Going by name would give 0.5, so 0.1 proves that the
  // tag won.
  for (const auto& c : cases) {
    c.state(store, stream());
    ViewObject& o = barObject(c.name, c.tag, c.start);
    // Speed 1 times a step of 1 covers the whole distance, so a single call lands on the target.
    bar(o).Handle(1);
    EXPECT_FLOAT_EQ(o.image->fillAmount, c.expected) << c.tag << "/" << c.name;
  }
}

TEST_F(BarsTest, FillFollowsAtItsSpeed) {
  store.setFloat("EXP", 100);
  store.setFloat("EXPMAX", 100);
  const struct {
    // The fill moves by the fraction speed x dt of the remaining distance, held between 0 and 1.
    // From 0.2 towards 1, 4 x 0.125 = 0.5 gives 0.2 + 0.8 x 0.5 = 0.6. A factor of 10 stops at the
    // target and -3 does not move at all.
    float speed, dt, expected;
  } cases[] = {{0, 1, 0.2F}, {4, 0.125F, 0.6F}, {2, 0.5F, 1}, {10, 1, 1}, {-3, 1, 0.2F}};
  for (const auto& c : cases) {
    ViewObject& o = barObject("Bar", "EXPBar", 0.2F);
    bar(o, c.speed).Handle(c.dt);
    EXPECT_FLOAT_EQ(o.image->fillAmount, c.expected) << c.speed << " x " << c.dt;
  }
}

TEST_F(BarsTest, StreamLockReleasesOnceWhenTheCooldownEnds) {
  // The start button as the stream panel has it: caption, mark, lock overlay.
  ViewObject button("StartOrStopStream");
  button.button = Button{};
  button.addChild("Text").text = Label{};
  button.addChild("Mark");
  ViewObject& lock = button.addChild("Lock");
  lock.image = Image{};
  lock.image->filled = true;
  // The release reaches the caption and the button through these references, so they are pointed
  // at the local objects before the bar is handled.
  StreamRefs& refs = controller().liveStream().refs;
  refs.StartOrStopStream = &button;
  refs.StartCaption = &button.child(0);
  refs.StartLock = &lock;
  button.button->interactable = false;
  lock.image->fillAmount = 0.4F;
  // Just below zero, so the cooldown counts as over.
  store.setFloat("StreamDelay", -0.01F);
  Bars b = bar(lock);
  b.Handle(1);
  EXPECT_FLOAT_EQ(lock.image->fillAmount, 1) << "one last fill step to full";
  EXPECT_FALSE(lock.activeSelf());
  EXPECT_TRUE(button.button->interactable);
  EXPECT_EQ(button.child(0).text->text, lang->text("STARTSTREAM"));
  // With the overlay hidden nothing more happens, and the fill stays.
  button.child(0).text->text = "unchanged";
  lock.image->fillAmount = 0.7F;
  b.Handle(1);
  EXPECT_EQ(button.child(0).text->text, "unchanged");
  EXPECT_FLOAT_EQ(lock.image->fillAmount, 0.7F);
}

TEST_F(BarsTest, JobLockReleasesTheJobAreaOnce) {
  ViewObject area("JobWorkArea");
  // The release hides child 7, so the area needs at least eight children.
  for (int i = 0; i < 8; ++i) area.addChild(std::to_string(i));
  controller().JobWorkArea = &area;
  ViewObject& o = barObject("JobLock", "", 0.5F);
  // Exactly zero already counts as ended. JobBlocked is what makes the release happen once: it is
  // cleared together with the clicks, and later calls find it at 0.
  store.setFloat("JobDelay", 0);
  store.setInt("JobBlocked", 1);
  store.setInt("ClickJob", 250);
  bar(o).Handle(1);
  EXPECT_FLOAT_EQ(o.image->fillAmount, 0);
  EXPECT_EQ(store.getInt("ClickJob"), 0);
  EXPECT_EQ(store.getInt("JobBlocked"), 0);
  EXPECT_FALSE(area.child(7).activeSelf());
  // Not blocked: the lock only drains, the clicks stay.
  area.child(7).setActive(true);
  store.setInt("ClickJob", 12);
  o.image->fillAmount = 0.5F;
  // 2 x 0.25 = 0.5, so the fill covers half of the way from 0.5 to 0.
  bar(o, 2).Handle(0.25F);
  EXPECT_FLOAT_EQ(o.image->fillAmount, 0.25F);
  EXPECT_EQ(store.getInt("ClickJob"), 12);
  EXPECT_TRUE(area.child(7).activeSelf());
}

TEST_F(BarsTest, StreamTimeUpSettlesOnlyAStreamThatWonMoreThanOneFollower) {
  const struct {
    float followersPlus;
    int valuesUpdated;
    bool settles;
  } cases[] = {{1, 0, false}, {0.4F, 0, false}, {1.01F, 0, true}, {40, 1, false}};
  // Settling needs more than one follower won and ValuesUpdated still at 0. Exactly 1 is not
  // enough, 1.01 is, and 40 fails because that stream is already marked as booked.
  for (const auto& c : cases) {
    // Reset for each case, since a settlement changes all of these. StreamDelay starts at 0 so
    // that the 300 checked below can only come from settling.
    store.setFloat("Money", 100);
    store.setFloat("Followers", 2000);
    store.setFloat("StreamDelay", 0);
    store.setInt("ValuesUpdated", c.valuesUpdated);
    StreamController& s = stream();
    s.StartedStream = true;
    s.StreamTime = -0.5F;
    s.FollowersPlus = c.followersPlus;
    s.Money = 7.5F;
    ViewObject& o = barObject("Bar", "StreamIco", 0.2F);
    Bars b = bar(o);
    b.Handle(1);
    b.Handle(1);  // a second check books nothing more
    // The bar is full once the time is up, whether or not the stream settles.
    EXPECT_FLOAT_EQ(o.image->fillAmount, 1);
    EXPECT_EQ(s.StartedStream, !c.settles) << c.followersPlus;
    // Settling adds the stream's own money to the balance, 100 + 7.5. Had the second call booked
    // again, this would read 115.
    EXPECT_FLOAT_EQ(store.getFloat("Money"), c.settles ? 107.5F : 100) << c.followersPlus;
    EXPECT_FLOAT_EQ(store.getFloat("Followers"), c.settles ? 2000 + c.followersPlus : 2000)
        << c.followersPlus;
    EXPECT_FLOAT_EQ(store.getFloat("StreamDelay"), c.settles ? 300 : 0) << c.followersPlus;
    EXPECT_EQ(store.getInt("ValuesUpdated"), c.settles ? 1 : c.valuesUpdated) << c.followersPlus;
  }
}

}  // namespace
}  // namespace kv::test
