// SPDX-License-Identifier: MIT
// The automatic video loop: one cycle of nine steps every 2 s on a fresh game,
// the refused creation when library slot 0 is empty, and the manual next step.
#include "controller/AutoPlay.h"
#include "support/MainSceneFixture.h"

namespace kv::test {
namespace {

class AutoPlay : public MainSceneFixture {
 protected:
  // A fresh game whose channel and character exist, with game 5 bought into slot 0 when asked.
  void launchAutoplay(bool gameInSlot0) {
    store.setInt("CreatedChannel", 1);
    store.setInt("CreatedCharacter", 1);
    store.setInt("SelectedLanguage", 0);
    store.setInt("educationStep", 40);  // past the tutorial
    if (gameInSlot0) {
      store.setInt("Shop15", 1);
      store.setInt("AllBuyedGames", 1);
      store.setInt("PositionInLibrary0", 5);
    }
    lang = std::make_unique<LanguagesManager>(store, testResources(), log);
    services = std::make_unique<MainSceneServices>(
        MainSceneServices{*lang, games, ads, testContent(), testNicknames()});
    rt = std::make_unique<Runtime>(
        RuntimeServices{store, *random, log, testResources(), audio, device}, testClips());
    rt->registerScene("Main", [this](Runtime& r) {
      auto scene = buildMainScene(r, *services);
      autoplay = &placeAutoCreateVideo(*scene);
      return scene;
    });
    rt->loadScene("Main");
  }

  AutoCreateVideo* autoplay = nullptr;
};

TEST_F(AutoPlay, OneCycleMakesAndBooksAVideoOfTypeNine) {
  launchAutoplay(true);
  EXPECT_EQ(autoplay->step, -1);
  run(17.5);  // steps 0 to 7 have run (at about 2, 4, ... 16 s)
  EXPECT_EQ(autoplay->step, 7);
  EXPECT_EQ(store.getInt("VideoRecording"), 1);
  EXPECT_EQ(store.getString("NameVideo"), "1");
  EXPECT_EQ(store.getInt("GameSelected"), 5);
  EXPECT_EQ(controller().index, 9);
  for (const char* key :
       {"CameraPoints", "MontagePoints", "VoicePoints", "BackgroundPoints", "MusicPoints"}) {
    EXPECT_EQ(store.getInt(key), 2) << key;
  }
  EXPECT_EQ(store.getInt("QualityPoints"), 3);
  EXPECT_EQ(store.getInt("HumorPoints"), 3);
  EXPECT_EQ(store.getInt("CreativityPoints") + store.getInt("LampPoints"), 0);
  const float followersBefore = store.getFloat("Followers");
  run(2.5);  // step 8 books the results and the loop starts over
  EXPECT_EQ(autoplay->step, -1);
  EXPECT_EQ(store.getInt("VideoRecording"), 0);
  EXPECT_EQ(store.getInt("AllVideos"), 1);
  EXPECT_GE(store.getFloat("Followers"), followersBefore);
  run(2);
  EXPECT_EQ(autoplay->step, 0) << "the next cycle begins";
}

TEST_F(AutoPlay, EmptySlotZeroIsRefusedAndTheCycleGoesOn) {
  launchAutoplay(false);
  run(14.5);  // step 6 (at about 14 s: each step waits 2 s after the frame of the last) tried to
              // create
  EXPECT_EQ(controller().selectedGame, 100);
  EXPECT_EQ(controller().NotificationText->text->text, controller().Notifications[6]);
  EXPECT_EQ(store.getInt("VideoRecording"), 0);
  run(5);  // steps 7 and 8 still run
  EXPECT_EQ(autoplay->step, -1);
}

TEST_F(AutoPlay, NextStepTwiceWithinTwoSecondsTakesTwoSteps) {
  launchAutoplay(true);
  run(0.5);
  const float timer = autoplay->time;
  autoplay->NextStep();
  autoplay->NextStep();
  EXPECT_EQ(autoplay->step, 1);
  EXPECT_FLOAT_EQ(autoplay->time, timer) << "the timer keeps its own count";
  run(1.2);  // both steps ran: the hub was opened and then the video setup
  EXPECT_TRUE(controller().VideoPanel->shown());
  run(0.4);  // the timer reaches 2 s and takes step 2
  EXPECT_EQ(autoplay->step, 2);
}

}  // namespace
}  // namespace kv::test
