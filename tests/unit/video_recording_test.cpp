// SPDX-License-Identifier: MIT
// Creating a video: the checks in order, what is frozen into the store, the
// recording and rendering times, the two looks of the recording panel, and a
// video in production surviving a restart.
#include "support/VideoFixture.h"
#include "video/SelectTypeVideo.h"

namespace kv::test {
namespace {

class Recording : public VideoFixture {
 protected:
  // A complete video of type 3 named "Clip", all points spent.
  void completeVideo() {
    Controller& c = controller();
    c.selectTypeVideo->Dropdown_indexChanged(3);
    c.cameraPoints = 13;
    c.pointsQuality = 0;
    c.HumorPoints = 3;
    c.pointsSkill = 0;
    name("Clip");
  }
  void name(const std::string& text) {
    ViewObject& input = obj("VideoName");
    input.input->text = text;
    input.input->onEndEdit(input, text);
  }
  RecordingPanelRefs& rec() { return controller().production().recording; }
};

TEST_F(Recording, ChecksRunInOrderAndARefusalStoresNothing) {
  Controller& c = controller();
  struct Step {
    const char* what;
    int popup;
    std::function<void()> mend;
  };
  completeVideo();
  c.selectedGame = 100;
  c.sponsoredToVideo = 30;
  const Step steps[] = {
      {"no game", 6, [&] { c.selectedGame = 50; }},
      {"no name", 7, [&] { name("Clip"); }},
      {"quality points left", 8, [&] { c.pointsQuality = 0; }},
      {"skill points left", 9, [&] { c.pointsSkill = 0; }},
  };
  name("");
  c.pointsQuality = 1;
  c.pointsSkill = 2;
  for (const Step& s : steps) {
    clearPopup();
    c.CreateVideoBTN();
    EXPECT_EQ(popupText(), c.Notifications[static_cast<std::size_t>(s.popup)]) << s.what;
    EXPECT_EQ(store.getInt("VideoRecording"), 0) << s.what;
    EXPECT_FALSE(store.hasKey("NameVideo")) << s.what;
    EXPECT_EQ(store.getFloat("Money"), 100) << s.what;
    s.mend();
  }
  ints({30});
  c.CreateVideoBTN();
  EXPECT_EQ(store.getInt("VideoRecording"), 1);
  EXPECT_EQ(store.getFloat("Money"), 70);
  EXPECT_EQ(store.getFloat("SponsoredToVideo"), 30);
  EXPECT_EQ(store.getString("NameVideo"), "Clip");
  EXPECT_EQ(store.getInt("CameraPoints"), 13);
  EXPECT_EQ(store.getInt("HumorPoints"), 3);
  EXPECT_EQ(store.getInt("GameSelected"), 50);
  EXPECT_EQ(store.getInt("ADSelected"), 100);
  EXPECT_EQ(store.getFloat("TimeRecording"), 24)
      << "30 less 2 for each of the three first-start levels";
  EXPECT_FALSE(c.VideoPanel->activeSelf());
  EXPECT_EQ(rec().phase->text->text, "Recording video...");
  EXPECT_TRUE(rec().inProduction->activeSelf());
  EXPECT_FALSE(rec().resultsButton->activeSelf());
}

TEST_F(Recording, HardwareShortensRecordingAndRendering) {
  Controller& c = controller();
  struct Case {
    int cpu, gpu, ram, recordDraw;
    float recording;
    int renderDraw;
    float rendering;
  };
  for (const Case& k : {Case{1, 1, 1, 89, 83, 79, 74}, Case{8, 5, 4, 30, -4, 40, 0},
                        Case{5, 1, 1, 30, 16, 40, 15}}) {
    store.setInt("VideoRecording", 0);
    store.setInt("Shop00", k.cpu);
    store.setInt("Shop02", k.gpu);
    store.setInt("Shop03", k.ram);
    completeVideo();
    ints({k.recordDraw});
    c.CreateVideoBTN();
    EXPECT_EQ(store.getFloat("TimeRecording"), k.recording);
    // Recording ends (at once when it came out at 0 or below); rendering starts at the next tick.
    store.setFloat("TimeRecording", 0);
    ints({k.renderDraw});
    run(0.7);  // the navigator opens the recording panel, whose time-left label ticks
    EXPECT_EQ(store.getInt("VideoRecording"), 2);
    EXPECT_NEAR(store.getFloat("TimeRecording"), k.rendering, 0.7F);
    EXPECT_EQ(rec().phase->text->text, "Rendering video...");
    c.ButtonsCall("ExitRecordingPanel");
    run(1.1);
  }
}

TEST_F(Recording, FinishedLookAndReopeningKeepTheStoredVideo) {
  Controller& c = controller();
  completeVideo();
  ints({30});
  c.CreateVideoBTN();
  run(0.7);
  EXPECT_TRUE(c.RecordingPanelOBJ->activeSelf());
  // A video of a type without a game is named and drawn by its type.
  EXPECT_EQ(rec().gameName->text->text, lang->text("DROPDOWN3"));
  EXPECT_EQ(rec().gamePicture->image->sprite, "type_3");
  EXPECT_FALSE(rec().skipButton->activeSelf()) << "no interstitial is ready";
  EXPECT_TRUE(rec().gamePicture->animation->enabled);
  // The skip ad's effect: rendering with no time left is finished at the next tick.
  store.setInt("VideoRecording", 2);
  store.setFloat("TimeRecording", 0);
  run(0.05);
  EXPECT_TRUE(rec().resultsButton->activeSelf());
  EXPECT_FALSE(rec().inProduction->activeSelf());
  EXPECT_EQ(rec().recordBar->image->fillAmount, 1);
  EXPECT_EQ(rec().renderBar->image->fillAmount, 1);
  EXPECT_FALSE(rec().recordBar->animation->enabled || rec().renderBar->animation->enabled);
  // The type changed to the game type during production: the stand-in game.
  c.ButtonsCall("ExitRecordingPanel");
  run(1.1);
  c.selectTypeVideo->Dropdown_indexChanged(9);
  c.ButtonsCall("Video");
  run(0.6);
  EXPECT_FALSE(c.VideoPanel->activeSelf());
  EXPECT_TRUE(c.RecordingPanelOBJ->activeSelf());
  EXPECT_EQ(c.selectedGame, 47);
  EXPECT_EQ(store.getInt("GameSelected"), 47);
  EXPECT_EQ(rec().gameName->text->text, c.gamesShops[47].nameProduct);
  EXPECT_EQ(rec().phase->text->text, "Rendering video...");
}

TEST_F(Recording, ARestartInTheMiddleOfRecordingResumesTheCountdown) {
  Controller& c = controller();
  completeVideo();
  c.selectedGame = 3;
  c.sponsoredToVideo = 12;
  ints({60});
  c.CreateVideoBTN();
  run(0.7);
  const float left = store.getFloat("TimeRecording");
  EXPECT_NEAR(left, 54 - 0.7F, 0.05F);
  draws->scripting = false;
  relaunch();
  run(0.1);
  draws->scripting = true;
  Controller& again = controller();
  EXPECT_EQ(again.selectedGame, 3);
  EXPECT_EQ(again.NameVideo, "Clip");
  EXPECT_EQ(again.sponsoredToVideo, 12);
  EXPECT_EQ(again.cameraPoints, 13);
  again.ButtonsCall("SelectTypeVideo");
  run(1.1);
  again.ButtonsCall("Video");
  run(0.6);
  EXPECT_TRUE(again.RecordingPanelOBJ->activeSelf());
  EXPECT_EQ(again.production().recording.gameName->text->text, again.gamesShops[3].nameProduct);
  EXPECT_NEAR(store.getFloat("TimeRecording"), left - 1.8F, 0.05F);
  EXPECT_EQ(store.getInt("VideoRecording"), 1);
}

}  // namespace
}  // namespace kv::test
