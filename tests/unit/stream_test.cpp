// SPDX-License-Identifier: MIT
// The live stream: the scoring step's zones and draws, donations and chat, the
// knob and its press areas, start, stop, the end-of-stream settlement and the
// cooldown lock.
#include "core/Denomination.h"
#include "localization/LanguagesManager.h"
#include "stream/ObjectScaleChangeOnClick.h"
#include "stream/StreamController.h"
#include "support/MainSceneFixture.h"

namespace kv::test {
namespace {

class StreamTest : public MainSceneFixture {
 protected:
  void SetUp() override {
    store.setInt("FirstLoad", 1);
    store.setInt("CreatedChannel", 1);
    store.setInt("CreatedCharacter", 1);
  }
  StreamController& stream() { return *controller().streamController; }
  std::string textOf(const ViewObject* o) { return o->text ? o->text->text : "(no label)"; }
  std::string chatLine(std::size_t i) { return textOf(&stream().chatPanel[i]->child(0)); }
  std::string banner() { return textOf(&stream().DonatePanel->child(1).child(0)); }
  void openPanel() {
    controller().ButtonsCall("StreamPanelJoin");
    run(1.1);
  }
};

// Scoring steps on the scripted random source: 6000 followers (maxViewers 600),
// the cap drawn as 6000 / 10 = 600.
class ScoringStep : public StreamTest {
 protected:
  void SetUp() override {
    StreamTest::SetUp();
    useScriptedRandom();
    for (int v : {1, 2, 3, 4, 0, 0}) scripted->pushInt(v);  // the first newspaper edition
    launch();
    ASSERT_TRUE(scripted->empty());
    scripted->pushInt(60);  // the start's divisor: 6000 / 60 viewers
    store.setFloat("Followers", 6000);
    stream().Do("StartStream");
    ASSERT_TRUE(stream().StartedStream);
    ASSERT_FLOAT_EQ(stream().maxViewers, 600);
    ASSERT_FLOAT_EQ(stream().viewersStream, 100);
  }
  // Puts the knob in the centre and queues a gain there: cap 600, r 15, followers
  // 15 / 5, likes by 30 (100 viewers become 115).
  void pushCentreGain() {
    stream().Polzunok->localPosition = {0, 0};
    scripted->pushInt(10);
    scripted->pushFloat(15);
    scripted->pushInt(5);
    scripted->pushInt(30);
  }
  // Queues the drift, no donation (drawn only when the viewers reach a tenth of
  // the cap) and one chat line (posted only while someone watches).
  void pushQuietTail(float viewersAfter) {
    scripted->pushInt(0);
    if (viewersAfter >= 60) scripted->pushInt(0);
    pushChat(viewersAfter);
  }
  void pushChat(float viewersAfter) {
    scripted->pushInt(0);  // one line
    if (viewersAfter <= 0) return;
    scripted->pushInt(4);  // by nickname 4
    scripted->pushInt(0);  // saying chat text 0
  }
};

TEST_F(ScoringStep, ZonesByKnobPosition) {
  const struct {
    float x;   // knob position before the step (150 is clamped to 120 first)
    float v;   // viewers before the step
    float r;   // the viewer change drawn
    int n, m;  // divisors drawn (m = 0: a losing zone draws none)
    float viewers, followers, likes, dislikes;
  } cases[] = {
      {0, 100, 15, 5, 30, 115, 3, 115.0F / 30, 0},
      {20, 100, 15, 5, 30, 115, 3, 115.0F / 30, 0},  // the border belongs to the centre
      {-20, 100, 15, 5, 30, 115, 3, 115.0F / 30, 0},
      {25, 100, 10, 10, 40, 110, 1, 110.0F / 40, 0},
      {30, 100, 10, 10, 40, 110, 1, 110.0F / 40, 0},  // 20 to 30
      {-45, 100, 8, 20, 50, 108, 0.4F, 108.0F / 50, 0},
      {60, 100, 8, 20, 50, 108, 0.4F, 108.0F / 50, 0},  // 30 to 60
      {61, 100, 8, 45, 0, 92, 0, 0, 92.0F / 45},
      {90, 100, 8, 45, 0, 92, 0, 0, 92.0F / 45},  // 60 to 90
      {-91, 100, 15, 30, 0, 85, 0, 0, 85.0F / 30},
      {150, 100, 15, 30, 0, 85, 0, 0, 85.0F / 30},  // clamped to the end: outermost
      {110, 5, 15, 30, 0, 0, 0, 0, 0},              // a loss stops at no viewers
      {70, 900, 8, 45, 0, 600, 0, 0, 600.0F / 45},  // ... and is then held to the cap
      {0, 700, 15, 5, 30, 600, 3, 20, 0},           // a gain never passes the cap
  };
  for (const auto& c : cases) {
    StreamController& s = stream();
    s.FollowersPlus = s.Likes = s.Dislikes = 0;
    s.viewersStream = c.v;
    s.direction = {0, 0};
    s.Polzunok->localPosition = {c.x, 0};
    s.update(0);  // the knob's clamp
    scripted->pushInt(10);
    scripted->pushFloat(c.r);
    scripted->pushInt(c.n);
    if (c.m != 0) scripted->pushInt(c.m);
    pushQuietTail(c.viewers);
    s.CheckPositionPolzunok();
    EXPECT_TRUE(scripted->empty()) << c.x << ": " << scripted->pending() << " draws left";
    EXPECT_FLOAT_EQ(s.viewersStream, c.viewers) << c.x;
    EXPECT_FLOAT_EQ(s.FollowersPlus, c.followers) << c.x;
    EXPECT_FLOAT_EQ(s.Likes, c.likes) << c.x;
    EXPECT_FLOAT_EQ(s.Dislikes, c.dislikes) << c.x;
    if (c.m != 0) {
      EXPECT_FLOAT_EQ(s.viewersStreamToFollow, c.r) << c.x;
    }
  }
}

TEST_F(ScoringStep, CountersDriftAndChatLines) {
  StreamController& s = stream();
  pushCentreGain();
  scripted->pushInt(-2);  // the drift leans left
  scripted->pushInt(0);   // no donation
  scripted->pushInt(2);   // three chat lines
  for (int line = 0; line < 3; ++line) {
    scripted->pushInt(line);  // nickname
    scripted->pushInt(line);  // chat text
  }
  s.CheckPositionPolzunok();
  EXPECT_EQ(s.xDirection, -2);
  EXPECT_FLOAT_EQ(s.direction.x, -2);
  const char* shown[] = {"115.0", "3.0", "0.0", "3.8", "0.0"};
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(textOf(s.values[i]), shown[i]) << i;
  const auto& nicks = s.nicknamesData->nicks;
  for (std::size_t line = 0; line < 3; ++line) {
    EXPECT_EQ(chatLine(line), "[" + nicks[line] + "] " + s.chatTexts[line]) << line;
    EXPECT_TRUE(s.chatPanel[line]->animation->playing) << line;
  }
}

TEST_F(ScoringStep, NoFollowersMeansNoAudienceButADonationOfNothing) {
  StreamController& s = stream();
  s.Do("StartStream");  // stop, then start again with no followers
  store.setFloat("Followers", 0);
  scripted->pushInt(50);
  s.Do("StartStream");
  s.Polzunok->localPosition = {0, 0};
  s.chatPanel[0]->child(0).text->text = "earlier line";
  scripted->pushInt(7);
  scripted->pushFloat(0);  // every r is 0
  scripted->pushInt(5);
  scripted->pushInt(30);
  scripted->pushInt(1);  // drift
  scripted->pushInt(1);  // 0 viewers reach a cap of 0: the donation draw comes up
  scripted->pushInt(11);
  scripted->pushInt(40);
  scripted->pushFloat(0);  // the amount from a base gain of 0
  scripted->pushInt(9);    // donor
  scripted->pushInt(3);    // message
  scripted->pushInt(2);    // three chat lines would come, but nobody watches
  s.CheckPositionPolzunok();
  EXPECT_TRUE(scripted->empty());
  EXPECT_FLOAT_EQ(s.viewersStream, 0);
  EXPECT_FLOAT_EQ(s.FollowersPlus, 0);
  EXPECT_FLOAT_EQ(s.Money, 0);
  EXPECT_EQ(banner(), "[" + s.nicknamesData->nicks[9] + "] " + s.DonateTexts[3] + " - 0.0");
  EXPECT_EQ(chatLine(0), "earlier line");
}

TEST_F(ScoringStep, DonationAfterALosingStepUsesTheLastGain) {
  StreamController& s = stream();
  pushCentreGain();
  pushQuietTail(115);
  s.CheckPositionPolzunok();
  ASSERT_FLOAT_EQ(s.viewersStreamToFollow, 15);
  s.Polzunok->localPosition = {-100, 0};
  scripted->pushInt(10);
  scripted->pushFloat(12);
  scripted->pushInt(30);
  scripted->pushInt(0);   // drift
  scripted->pushInt(1);   // a donation...
  scripted->pushInt(15);  // a: at most 15 / 15
  scripted->pushInt(50);  // b: at least 15 / 50
  scripted->pushFloat(0.96F);
  scripted->pushInt(0);  // donor
  scripted->pushInt(0);  // message
  pushChat(103);
  s.CheckPositionPolzunok();
  EXPECT_TRUE(scripted->empty());
  EXPECT_FLOAT_EQ(s.viewersStreamToFollow, 15) << "a losing step keeps the last gain";
  EXPECT_FLOAT_EQ(s.RevenueDonate, 0.96F);
  EXPECT_FLOAT_EQ(s.Money, 0.96F);
  EXPECT_EQ(banner(), "[" + s.nicknamesData->nicks[0] + "] " + s.DonateTexts[0] + " - 1.0");
}

TEST_F(ScoringStep, DonationTextKeepsBracketsAndOneDecimal) {
  StreamController& s = stream();
  s.nicknamesData->nicks[5] = "[TAG]Rex";
  s.DonateTexts[1] = "for [reasons]";
  scripted->pushInt(5);
  scripted->pushInt(1);
  s.NewDonate(12.34F);
  EXPECT_EQ(banner(), "[[TAG]Rex] for [reasons] - 12.3");
  EXPECT_TRUE(s.DonatePanel->child(1).animation->playing);
}

class StreamPlay : public StreamTest {
 protected:
  void SetUp() override {
    StreamTest::SetUp();
    store.setFloat("Followers", 5000);
    store.setFloat("Money", 100);
    launch();
  }
  ViewObject& lock() { return stream().StartOrStopStream->child(2); }
  std::string caption() { return textOf(&stream().StartOrStopStream->child(0)); }
};

TEST_F(StreamPlay, KnobPressAreasAndDrift) {
  openPanel();
  StreamController& s = stream();
  s.Do("StartStream");
  ViewObject& left = *s.LeftSide;
  ViewObject& right = *s.RightSide;
  ASSERT_TRUE(left.shown() && right.shown());
  s.xDirection = -2;
  s.direction = {-2, 0};
  s.speed = 10;
  s.Polzunok->localPosition = {0, 0};
  left.pointer->onDown(left);
  right.pointer->onDown(right);
  s.update(0.5F);  // both held: right wins, at -2 + 3
  EXPECT_FLOAT_EQ(s.Polzunok->localPosition.x, 5);
  EXPECT_FALSE(s.LeftMove);
  left.pointer->onDown(left);
  left.pointer->onUp(left);  // a release clears only its own flag
  EXPECT_TRUE(s.RightMove);
  EXPECT_FALSE(s.LeftMove);
  right.pointer->onUp(right);
  left.pointer->onDown(left);
  s.update(0.5F);  // -2 - 3
  EXPECT_FLOAT_EQ(s.Polzunok->localPosition.x, -20);
  left.pointer->onUp(left);
  s.update(1);  // the drift alone
  EXPECT_FLOAT_EQ(s.Polzunok->localPosition.x, -40);
  s.update(100);
  EXPECT_FLOAT_EQ(s.Polzunok->localPosition.x, -120);
  // The commands set a flag that stays until the other side clears it.
  s.Do("ToRight");
  s.Do("Elsewhere");
  EXPECT_TRUE(s.RightMove);
  s.Do("ToLeft");
  EXPECT_TRUE(s.LeftMove);

  ViewObject job("Work");
  job.tag = "Job";
  ObjectScaleChangeOnClick press(job, &s);
  job.pointer->onDown(job);
  EXPECT_FLOAT_EQ(job.scale.x, 1.02F);
  job.pointer->onUp(job);
  EXPECT_FLOAT_EQ(job.scale.y, 1);
}

TEST_F(StreamPlay, TimeUpSettlesOnceOnlyPastOneFollower) {
  openPanel();
  StreamController& s = stream();
  EXPECT_FALSE(s.StartedStream) << "the first press starts a stream";
  s.Do("StartStream");
  EXPECT_EQ(caption(), lang->text("STOPSTREAM"));
  EXPECT_FALSE(s.ExitStream->activeSelf());
  s.StreamTime = 0.05F;
  s.time = 0;
  s.FollowersPlus = 1;
  s.Money = 20;
  run(0.5);
  EXPECT_LT(s.StreamTime, 0) << "overtime";
  EXPECT_TRUE(s.StartedStream);
  EXPECT_EQ(store.getInt("ValuesUpdated"), 0);
  s.FollowersPlus = 1.5F;
  run(0.1);
  EXPECT_FALSE(s.StartedStream);
  EXPECT_EQ(store.getInt("ValuesUpdated"), 1);
  EXPECT_FLOAT_EQ(store.getFloat("Money"), 120);
  EXPECT_FLOAT_EQ(store.getFloat("Followers"), 5001.5F);
  EXPECT_TRUE(lock().activeSelf());
  EXPECT_FALSE(s.LeftSide->activeSelf() || s.RightSide->activeSelf());
  EXPECT_TRUE(s.ExitStream->activeSelf());
  run(2);
  EXPECT_FLOAT_EQ(store.getFloat("Money"), 120) << "booked once";
  EXPECT_NEAR(store.getFloat("StreamDelay"), 300 - 2.1F, 0.05F);
}

TEST_F(StreamPlay, StopSettlesOnTheNextFrameOrLeavesTheButtonUsable) {
  openPanel();
  StreamController& s = stream();
  for (const float won : {3.0F, 1.0F}) {
    store.setFloat("StreamDelay", 0);
    lock().setActive(false);
    s.Do("StartStream");
    s.FollowersPlus = won;
    s.Money = 4;
    s.Do("StartStream");
    EXPECT_FALSE(s.StartedStream);
    EXPECT_FLOAT_EQ(s.StreamTime, 0);
    EXPECT_FLOAT_EQ(store.getFloat("StreamDelay"), 300);
    const float followers = store.getFloat("Followers");
    run(1.0 / 60);
    const bool settled = won > 1;
    EXPECT_EQ(store.getFloat("Followers"), followers + (settled ? won : 0)) << won;
    EXPECT_EQ(lock().activeSelf(), settled) << won;
    EXPECT_TRUE(s.StartOrStopStream->button->interactable) << won;
  }
}

TEST_F(StreamPlay, ASecondStreamStartsFromZero) {
  openPanel();
  StreamController& s = stream();
  s.Do("StartStream");
  s.FollowersPlus = 40;
  s.Money = 12;
  s.Likes = 9;
  s.Dislikes = 3;
  s.viewersStreamToFollow = 8;
  s.RevenueDonate = 2;
  s.StreamTime = 0;
  run(0.1);
  ASSERT_FLOAT_EQ(store.getFloat("Followers"), 5040);
  s.Do("StartStream");
  for (float v :
       {s.FollowersPlus, s.Money, s.Likes, s.Dislikes, s.viewersStreamToFollow, s.RevenueDonate}) {
    EXPECT_FLOAT_EQ(v, 0);
  }
  EXPECT_EQ(textOf(s.values[1]), "0.0");
  EXPECT_EQ(store.getInt("ValuesUpdated"), 0);
  s.Do("StartStream");  // stopped at once: nothing to book
  run(0.5);
  EXPECT_FLOAT_EQ(store.getFloat("Followers"), 5040);
  EXPECT_FLOAT_EQ(store.getFloat("Money"), 112);
}

TEST_F(StreamPlay, CooldownLocksTheButtonAcrossARestartAndRunsWithThePanelClosed) {
  store.setFloat("StreamDelay", 150);
  relaunch();
  openPanel();
  EXPECT_TRUE(lock().activeSelf());
  EXPECT_FALSE(stream().StartOrStopStream->button->interactable);
  EXPECT_NEAR(lock().image->fillAmount, 0.5F, 0.03F);
  controller().ButtonsCall("ExitStreamPanel");
  run(1.1);
  ASSERT_FALSE(controller().StreamPan->activeSelf());
  store.setFloat("StreamDelay", 2);
  run(2.1);
  EXPECT_LE(store.getFloat("StreamDelay"), 0) << "the cooldown counts with the panel closed";
  openPanel();
  EXPECT_FALSE(lock().activeSelf());
  EXPECT_TRUE(stream().StartOrStopStream->button->interactable);
  EXPECT_EQ(caption(), lang->text("STARTSTREAM"));
}

// A settled stream says what it earned and how long the rest lasts; the panel opened
// again later starts clean, with no figures or chat of the stream that is over.
TEST_F(StreamPlay, SettlementShowsWhatItEarnedAndReopeningStartsClean) {
  openPanel();
  StreamController& s = stream();
  StreamRefs& refs = s.stream().refs;
  s.Do("StartStream");
  s.FollowersPlus = 7.6F;
  s.Money = 2.345F;
  s.stream().donations = 3;
  refs.chatLabels[0]->text->text = "[nick] hello";
  refs.DonateLabel->text->text = "[nick] for you - 2.3";
  s.StreamTime = 0;
  run(0.1);
  ASSERT_EQ(store.getInt("ValuesUpdated"), 1);
  ASSERT_TRUE(refs.Summary->shown());
  EXPECT_EQ(refs.SummaryFollowers->richText->text, "+8");
  EXPECT_EQ(refs.SummaryMoney->richText->text, "+2.35 <sprite=0>");
  EXPECT_EQ(refs.SummaryDonations->richText->text, "3");
  EXPECT_EQ(textOf(refs.CooldownLeft), "5:00 left");
  run(61);
  EXPECT_EQ(textOf(refs.CooldownLeft), "3:59 left") << "minutes and seconds, rounded up";

  controller().ButtonsCall("ExitStreamPanel");
  run(1.1);
  openPanel();
  EXPECT_FALSE(refs.Summary->activeSelf());
  for (const ViewObject* value : refs.values) EXPECT_EQ(textOf(value), "0.0");
  for (const ViewObject* line : refs.chatLabels) EXPECT_EQ(textOf(line), "");
  EXPECT_EQ(textOf(refs.DonateLabel), "");
  EXPECT_TRUE(lock().activeSelf()) << "the cooldown itself goes on";
  EXPECT_FLOAT_EQ(store.getFloat("Followers"), 5007.6F) << "clearing the panel books nothing";

  // The next stream starts without the summary.
  store.setFloat("StreamDelay", 0);
  run(0.5);
  s.Do("StartStream");
  EXPECT_FALSE(refs.Summary->activeSelf());
  EXPECT_EQ(s.stream().donations, 0);
}

TEST(CountdownClock, MinutesAndSecondsRoundedUp) {
  const std::pair<float, const char*> cases[] = {{300, "5:00"},    {299.2F, "5:00"}, {61, "1:01"},
                                                 {59.01F, "1:00"}, {9, "0:09"},      {0.2F, "0:01"},
                                                 {0, "0:00"},      {-0.4F, "0:00"}};
  for (const auto& [seconds, shown] : cases) EXPECT_EQ(CountdownClock(seconds), shown) << seconds;
}

TEST_F(StreamPlay, LockReleasesOnThePanelWhenTheCooldownEnds) {
  openPanel();
  StreamController& s = stream();
  s.Do("StartStream");
  s.FollowersPlus = 2;
  s.StreamTime = 0;
  run(0.1);
  ASSERT_TRUE(lock().activeSelf());
  EXPECT_EQ(caption(), lang->text("STOPSTREAM"));
  store.setFloat("StreamDelay", 0.5F);
  run(0.6);
  EXPECT_FALSE(lock().activeSelf());
  EXPECT_TRUE(s.StartOrStopStream->button->interactable);
  EXPECT_EQ(caption(), lang->text("STARTSTREAM"));
}

}  // namespace
}  // namespace kv::test
