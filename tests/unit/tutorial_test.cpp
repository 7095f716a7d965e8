// SPDX-License-Identifier: MIT
// The tutorial: which event shows which step, a dialogue from its first line to
// its end, pictures in the guide's place, the end of the tutorial with its
// achievement, and a dialogue interrupted by closing the game.
#include <functional>

#include "platform/Layout.h"
#include "support/MainSceneFixture.h"
#include "video/SelectTypeVideo.h"

namespace kv::test {
namespace {

class Tutorial : public MainSceneFixture {
 protected:
  void SetUp() override { fresh(); }
  // A new player's store (the language already chosen).
  void fresh() {
    store = PrefStore{};
    store.setInt("SelectedLanguage", 0);
  }

  // Launches with the channel and the character made (or not) at `step`.
  void launchAt(int step, bool created) {
    store.setInt("CreatedChannel", created ? 1 : 0);
    store.setInt("CreatedCharacter", created ? 1 : 0);
    store.setInt("educationStep", step);
    launch();
    run(0.1);
  }

  Controller& c() { return controller(); }
  ViewObject& panel() { return *c().TutorialPanel; }
  ViewObject& part(std::size_t i) { return *c().TutorialOBJS.all().at(i); }
  bool inDialogue() { return panel().activeSelf() && panel().button->enabled; }
  const std::string& line() { return part(3).text->text; }
  const std::string& dialog(int step) {
    return c().TutorialTexts_.at(static_cast<std::size_t>(step)).Dialog;
  }

  // A video of type 3 ready to be created: all points spent, a title typed.
  void completeVideo() {
    c().selectTypeVideo->Dropdown_indexChanged(3);
    c().cameraPoints = 13;
    c().pointsQuality = 0;
    c().HumorPoints = 3;
    c().pointsSkill = 0;
    ViewObject& input = obj("VideoName");
    input.input->text = "Clip";
    input.input->onEndEdit(input, "Clip");
  }
  // A video in production whose rendering has just run out.
  void finishedVideo() {
    completeVideo();
    c().CreateVideoBTN();
    run(0.7);
    store.setInt("VideoRecording", 2);
    store.setFloat("TimeRecording", 0);
  }
};

TEST_F(Tutorial, AtStartTheStoredStepComesBackUnlessAnEventShowsIt) {
  const struct {
    int step;
    bool created;
    bool shown;
  } cases[] = {
      {0, true, true},
      {12, true, true},
      {24, true, true},
      {26, true, true},
      {25, true, false},
      {27, true, false},
      {29, true, false},
      {32, true, false},
      {33, true, false},
      {43, true, false},
      {0, false, false},
      // Closed in the middle of a dialogue: no event would show these lines again.
      {28, true, true},
      {30, true, true},
      {36, true, true},
      {42, true, true},
  };
  for (const auto& k : cases) {
    launchAt(k.step, k.created);
    EXPECT_EQ(inDialogue(), k.shown) << "step " << k.step << (k.created ? "" : ", nothing created");
    if (k.shown) {
      EXPECT_EQ(line(), dialog(k.step)) << k.step;
    }
  }
}

TEST_F(Tutorial, EachEventShowsOnlyTheStepItWaitsFor) {
  struct Hook {
    const char* event;
    int step;
    std::function<void()> happen;
  };
  const Hook hooks[] = {
      {"games shop opened with a game", 25,
       [&] {
         store.setInt("AllBuyedGames", 1);
         c().ButtonsCall("GamesShop");
         run(0.6);
       }},
      {"game bought", 25, [&] { c().BuyGame(obj("PanelShopGames/Games/Content/5")); }},
      {"games shop left", 26,
       [&] {
         c().ButtonsCall("ExitGamesShop");
         run(0.6);
       }},
      {"video set-up opened", 27,
       [&] {
         c().ButtonsCall("Video");
         run(0.6);
       }},
      {"recording started", 29,
       [&] {
         completeVideo();
         c().CreateVideoBTN();
       }},
      {"rendering finished", 32,
       [&] {
         finishedVideo();
         run(0.1);
       }},
      {"results opened", 33,
       [&] {
         // Finished while the recording panel was closed, so the end of
         // rendering shows nothing on the way.
         completeVideo();
         c().CreateVideoBTN();
         run(0.7);
         c().ButtonsCall("ExitRecordingPanel");
         run(0.6);
         store.setInt("VideoRecording", 2);
         store.setFloat("TimeRecording", 0);
         c().ButtonsCall("ResultsVideo");
         run(0.6);
       }},
      {"continue after creation", 33,
       [&] {
         c().ButtonsCall("ResumeGame");
         run(0.6);
       }},
  };
  for (const Hook& h : hooks) {
    for (int step : {h.step - 1, h.step, h.step + 1}) {
      // On the way to the results the end of rendering shows its own step.
      if (std::string(h.event) == "results opened" && step == 32) continue;
      fresh();
      launchAt(step, false);  // nothing is shown at start without a channel
      ASSERT_FALSE(inDialogue());
      h.happen();
      const bool expected = step == h.step || std::string(h.event) == "continue after creation";
      EXPECT_EQ(inDialogue(), expected) << h.event << " at step " << step;
      if (expected) {
        EXPECT_EQ(line(), dialog(step)) << h.event;
      }
    }
  }
}

TEST_F(Tutorial, TheGamesShopAt25WaitsForAGame) {
  launchAt(25, true);
  c().ButtonsCall("GamesShop");
  run(0.6);
  EXPECT_FALSE(inDialogue()) << "no game owned yet";
  c().BuyGame(obj("PanelShopGames/Games/Content/5"));
  EXPECT_TRUE(inDialogue());
  EXPECT_EQ(line(), dialog(25));
}

// While a line is up nothing under the panel takes a tap (a game's buy dialog
// opened meanwhile would sit under the bubble); the panel itself goes on, and
// once the dialogue ends the screen under it answers again.
TEST_F(Tutorial, NothingUnderTheGuideTakesATapWhileALineIsUp) {
  launchAt(25, true);
  store.setInt("AllBuyedGames", 1);
  c().ButtonsCall("GamesShop");
  run(1.2);  // the screen change's overlay is gone
  ASSERT_TRUE(inDialogue());
  ViewObject& game = obj("PanelShopGames/Games/Content/5");
  auto topAt = [&](const ViewObject& o) {
    const Rect r = screenRect(o, 540, 960);
    return hitTest(rt->scene()->root(), 540, 960, r.x + r.w / 2, r.y + r.h / 2);
  };
  for (const char* path : {"PanelShopGames/Games/Content/5", "ExitGamesShopBtn", "HUD"}) {
    ViewObject* top = topAt(obj(path));
    ASSERT_NE(top, nullptr) << path;
    EXPECT_TRUE(top->name == "TutorialBlocker" || top == &panel()) << path << ": " << top->path();
  }
  EXPECT_EQ(topAt(panel()), &panel()) << "the panel takes the tap that goes on";
  while (inDialogue()) c().NextStep();
  EXPECT_EQ(topAt(game), &game) << "free again as soon as the dialogue ends";
}

TEST_F(Tutorial, TapsRunADialogueToItsEndAndThePanelCloses) {
  launchAt(33, true);
  c().ShowStep(33);
  // Row 33 shows a picture in the guide's place.
  EXPECT_FALSE(part(1).activeSelf());
  EXPECT_TRUE(part(5).activeSelf());
  EXPECT_EQ(part(5).child(0).image->sprite, c().TutorialTexts_[33].spriteOfStepTutorial);
  c().NextStep();
  run(0.5);
  // A plain line after a picture: the guide comes back and the frame goes.
  EXPECT_EQ(store.getInt("educationStep"), 34);
  EXPECT_EQ(line(), dialog(34));
  EXPECT_TRUE(part(1).activeSelf());
  EXPECT_FALSE(part(5).activeSelf());
  // Two plain lines: the guide stays, nods, and the frame stays hidden.
  c().NextStep();
  EXPECT_EQ(line(), dialog(35));
  EXPECT_TRUE(part(1).activeSelf());
  EXPECT_FALSE(part(5).activeSelf());
  EXPECT_EQ(part(1).animation->clip, "man_nextstep");
  EXPECT_TRUE(part(1).animation->playing);
  while (store.getInt("educationStep") < 42) c().NextStep();
  EXPECT_TRUE(inDialogue());
  c().NextStep();  // row 42 ends the last dialogue
  EXPECT_EQ(store.getInt("educationStep"), 43);
  EXPECT_FALSE(panel().button->enabled);
  EXPECT_EQ(part(3).animation->clip, "text_color_fade_down");
  EXPECT_EQ(part(1).animation->clip, "FadeDown_img_color");
  run(0.6);
  EXPECT_FALSE(panel().activeSelf());
}

TEST_F(Tutorial, TheLastRowReportsTheAchievementOnce) {
  for (const int earned : {0, 1}) {
    fresh();
    store.setInt("ach13", earned);
    launchAt(42, true);
    ASSERT_TRUE(inDialogue());
    games.poll();         // the sign-in at start sends earned achievements again,
    (void)log.takeNew();  // answered a frame later
    c().NextStep();
    EXPECT_EQ(store.getInt("educationStep"), 43);
    EXPECT_EQ(store.getInt("education"), earned == 1 ? 1 : 2) << "ach13 " << earned;
    EXPECT_EQ(store.getInt("ach13"), 1);
    games.poll();
    bool reported = false;
    for (const LogLine& l : log.takeNew())
      reported |= l.text == "Ach granted: " + c().Achievements[13];
    EXPECT_EQ(reported, earned == 0) << "ach13 " << earned;
  }
}

TEST_F(Tutorial, TheEndOfRenderingAskedOnEveryTickHoldsStill) {
  launchAt(32, false);
  finishedVideo();
  run(0.1);
  ASSERT_TRUE(inDialogue());
  run(0.5);  // the line has faded in
  for (int tick = 0; tick < 50; ++tick) {
    c().RecordingPanel("OnResults");
    run(0.02);
    ASSERT_EQ(part(3).text->color.a, 1.0F) << "tick " << tick;
    ASSERT_EQ(line(), dialog(32));
  }
}

TEST_F(Tutorial, ANewDialogueStartsFromTheRestingLook) {
  launchAt(28, true);  // the last line of the set-up dialogue, with its picture
  c().NextStep();
  // A recording is started at once, before the panel's fade-out is over.
  run(0.2);
  c().ShowStep(29);
  run(0.6);
  EXPECT_TRUE(inDialogue()) << "the pending hide must not close the new dialogue";
  EXPECT_EQ(line(), dialog(29));
  EXPECT_TRUE(part(1).activeSelf());
  EXPECT_FALSE(part(5).activeSelf());
  for (std::size_t i : {1U, 2U, 7U}) EXPECT_EQ(part(i).image->color.a, 1.0F) << "part " << i;
  EXPECT_EQ(part(3).text->color.a, 1.0F);
}

}  // namespace
}  // namespace kv::test
