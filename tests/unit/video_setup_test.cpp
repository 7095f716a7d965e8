// SPDX-License-Identifier: MIT
// The video type and game choice, the hub's stream lock, the stream type chooser,
// the game details popup of the library, and the quality points and promotion.
#include "platform/Layout.h"
#include "support/VideoFixture.h"
#include "video/SelectTypeVideo.h"

namespace kv::test {
namespace {

class VideoSetup : public VideoFixture {
 protected:
  SelectTypeVideo& stv() { return *controller().selectTypeVideo; }
  ViewObject& gamePicture() { return *controller().production().setup.gamePicture; }
  bool createInteractable() { return obj("VideoPanel/CreateVideo").button->interactable; }
  // Library slot `slot` holds `game`, as a purchase leaves it.
  ViewObject& fillSlot(std::size_t slot, int game) {
    Controller& c = controller();
    c.libraryGames[slot].nameGame = c.gamesShops[static_cast<std::size_t>(game)].nameProduct;
    c.libraryGames[slot].idGame = game;
    c.libraryGames[slot].iconGame->image->enabled = true;
    return obj("LibraryPanel/Slots/Content/" + std::to_string(slot));
  }
};

TEST_F(VideoSetup, TypeAndGameInterplay) {
  Controller& c = controller();
  // Type 3 then 9: the chooser opens and the game is cleared, the picture stays until a choice.
  // A type without a game shows its own picture, not the no-game entry's.
  stv().Dropdown_indexChanged(3);
  EXPECT_EQ(c.selectedGame, 50);
  EXPECT_TRUE(obj("GameCover").activeSelf());
  EXPECT_EQ(gamePicture().image->sprite, "type_3");
  stv().Dropdown_indexChanged(9);
  EXPECT_EQ(c.selectedGame, 100);
  EXPECT_FALSE(obj("GameCover").activeSelf());
  EXPECT_FALSE(obj("QualitiesCover").activeSelf());
  EXPECT_EQ(gamePicture().image->sprite, "type_3");
  EXPECT_TRUE(createInteractable());
  c.CreateVideoBTN();
  EXPECT_EQ(popupText(), c.Notifications[6]);
  EXPECT_EQ(store.getInt("VideoRecording"), 0);
  // A game, then type 4: the game is forgotten.
  c.selectedGame = 7;
  stv().Dropdown_indexChanged(4);
  EXPECT_EQ(c.selectedGame, 50);
  // Type 9 with a game, then 0: covered and not creatable, but the game is kept.
  stv().Dropdown_indexChanged(9);
  c.selectedGame = 7;
  stv().Dropdown_indexChanged(0);
  EXPECT_EQ(c.selectedGame, 7);
  EXPECT_FALSE(createInteractable());
  EXPECT_TRUE(obj("GameCover").activeSelf() && obj("QualitiesCover").activeSelf());
  EXPECT_EQ(store.getInt("index"), 0);
}

// The recording panel and the confirmed stream name a type without a game by the
// type and show its picture; a game keeps its own.
TEST_F(VideoSetup, ATypeWithoutAGameShowsItsOwnNameAndPicture) {
  Controller& c = controller();
  VideoProduction& v = c.production();
  for (int type = 1; type <= 8; ++type) {
    EXPECT_EQ(v.shownPicture(50, type), "type_" + std::to_string(type));
    EXPECT_EQ(v.shownName(50, type), lang->text("DROPDOWN" + std::to_string(type)));
  }
  EXPECT_EQ(v.shownName(7, 9), c.gamesShops[7].nameProduct);
  EXPECT_EQ(v.shownPicture(7, 9), c.gamesShops[7].img);
  EXPECT_EQ(v.shownPicture(100, 0), c.nonePicked);

  stv().Dropdown_indexChanged(2);
  v.OpenRecordingPanel();
  EXPECT_EQ(v.recording.gameName->text->text, "Tech review");
  EXPECT_EQ(v.recording.gamePicture->image->sprite, "type_2");

  stv().DropDown_StreamIndexChanged(6);
  stv().Do("SelectedType");
  EXPECT_EQ(stv().SelectedTypeOrGameOfStream->image->sprite, "type_6");
}

TEST_F(VideoSetup, StreamEntryOpensAtAThousandFollowers) {
  for (const auto& [followers, open] : {std::pair{999.0F, false}, std::pair{1000.0F, true}}) {
    store.setFloat("Followers", followers);
    controller().ButtonsCall("SelectTypeVideo");
    run(0.6);
    ViewObject& entry = obj("SelectTypeVideo/StreamPanelJoinBtn");
    EXPECT_EQ(&entry, &controller().SelectTypeVideo->child(1));
    EXPECT_EQ(entry.child(2).activeSelf(), !open) << followers;
    EXPECT_EQ(entry.button->interactable, open) << followers;
    run(0.6);
  }
}

TEST_F(VideoSetup, StreamTypeChooser) {
  Controller& c = controller();
  stv().DropDown_StreamIndexChanged(5);
  EXPECT_EQ(c.selectedGameToStream, 50);
  EXPECT_TRUE(stv().Galka->activeSelf());
  EXPECT_FALSE(stv().SelectGame->activeSelf());
  stv().DropDown_StreamIndexChanged(9);
  EXPECT_EQ(c.selectedGameToStream, 100);
  EXPECT_EQ(stv().SelectGame->child(0).image->sprite, c.nonePicked);
  EXPECT_FALSE(stv().Galka->activeSelf());
  EXPECT_TRUE(stv().SelectGame->activeSelf());
  stv().Do("SelectedType");
  EXPECT_EQ(popupText(), c.Notifications[18]);
  EXPECT_TRUE(stv().SelectType->activeSelf());
  stv().Do("Other");  // only "SelectedType" confirms
  EXPECT_TRUE(stv().SelectType->activeSelf());
  c.selectedGameToStream = 3;
  stv().Do("SelectedType");
  EXPECT_FALSE(stv().SelectType->activeSelf());
  EXPECT_EQ(stv().SelectedTypeOrGameOfStream->image->sprite, c.gamesShops[3].img);
  EXPECT_EQ(c.index2, 9);
}

TEST_F(VideoSetup, DetailsPopupChecksHardwareAndChoosesForVideoOrStream) {
  Controller& c = controller();
  // Processor level 1 meets a recommended processor 0 (game 0), not 1 (game 3).
  ViewObject& slot0 = fillSlot(0, 0);
  ViewObject& slot1 = fillSlot(1, 3);
  ViewObject& cpuStatus = *c.production().picker.statusIcons[0];
  c.BuyBTN(slot0);
  EXPECT_TRUE(c.PanelSelectGameOBJ->activeSelf());
  EXPECT_EQ(c.production().picker.gameName->text->text, c.gamesShops[0].nameProduct);
  EXPECT_EQ(cpuStatus.image->sprite, c.states[0]);
  EXPECT_EQ(c.production().picker.productNames[0]->text->text, c.ShopStruct[0].dateProduct[0].name);
  c.BuyBTN(slot1);
  EXPECT_EQ(cpuStatus.image->sprite, c.states[1]);
  EXPECT_EQ(c.production().picker.productNames[0]->text->text, c.ShopStruct[0].dateProduct[1].name);
  EXPECT_EQ(c.production().picker.productNames[1]->text->text, c.ShopStruct[2].dateProduct[0].name);
  EXPECT_EQ(c.production().picker.productNames[2]->text->text, c.ShopStruct[3].dateProduct[0].name);
  // Not met does not block the choice.
  c.BuyBTN(obj("AcceptSelectGame"));
  EXPECT_EQ(c.selectedGame, 3);
  EXPECT_EQ(gamePicture().image->sprite, c.gamesShops[3].img);
  EXPECT_TRUE(sameColour(slot1.child(0).image->color, c.clrs[1]));
  EXPECT_TRUE(sameColour(slot0.child(0).image->color, c.clrs[0]));
  run(0.6);
  EXPECT_FALSE(c.PanelSelectGameOBJ->activeSelf());
  // From the stream panel only the stream's game changes.
  c.stream = true;
  c.BuyBTN(slot0);
  c.BuyBTN(obj("AcceptSelectGame"));
  EXPECT_EQ(c.selectedGameToStream, 0);
  EXPECT_EQ(c.selectedGame, 3);
  EXPECT_TRUE(stv().Galka->activeSelf());
  run(0.6);
  // An empty slot opens nothing; declining closes half a second later.
  c.BuyBTN(obj("LibraryPanel/Slots/Content/5"));
  EXPECT_FALSE(c.PanelSelectGameOBJ->activeSelf());
  c.BuyBTN(slot0);
  c.BuyBTN(obj("DeclineSelectGame"));
  run(0.4);
  EXPECT_TRUE(c.PanelSelectGameOBJ->activeSelf());
  run(0.2);
  EXPECT_FALSE(c.PanelSelectGameOBJ->activeSelf());
}

class QualityPoints : public VideoSetup {
 protected:
  void press(const std::string& row, const std::string& which) {
    controller().QualityPointsDistribution(obj(row + "/" + which));
  }
};

TEST_F(QualityPoints, PoolsEmptyRowByRowAndRefuseWhenSpent) {
  Controller& c = controller();
  ASSERT_EQ(c.pointsQuality, 13);
  const char* rows[] = {"Camera", "Montage", "Voice", "Quality", "Background", "Music"};
  for (int i = 0; i < 13; ++i) press(rows[i % 6], "Plus");
  EXPECT_EQ(c.pointsQuality, 0);
  EXPECT_EQ(c.cameraPoints, 3);
  EXPECT_EQ(shownText("Camera/Count/Value"), "3");
  EXPECT_EQ(shownText("QualityLeft"), "0 <sprite=0>");
  press("Montage", "Plus");
  EXPECT_EQ(popupText(), c.Notifications[3]);
  EXPECT_EQ(c.montagePoints, 2);
  EXPECT_EQ(c.pointsSkill, 3);  // the skill pool is apart
  press("Lamp", "Plus");
  EXPECT_EQ(c.LampPoints, 1);
  EXPECT_EQ(shownText("SkillLeft"), "2 <sprite=0>");
  // Minus on a row showing 0 does nothing and says nothing.
  clearPopup();
  press("Humor", "Minus");
  EXPECT_EQ(c.HumorPoints, 0);
  EXPECT_EQ(c.pointsSkill, 2);
  EXPECT_EQ(popupText(), "");
  press("Camera", "Minus");
  EXPECT_EQ(c.cameraPoints, 2);
  EXPECT_EQ(c.pointsQuality, 1);
}

// Plus and Minus repeat while held, each repeat the same step, from 0.45 s on
// every 0.08 s; letting go stops them.
TEST_F(QualityPoints, PlusAndMinusRepeatWhileHeld) {
  Controller& c = controller();
  c.VideoPanel->setActive(true);  // a held button repeats while it is on screen
  ViewObject& plus = obj("Camera/Plus");
  ViewObject& minus = obj("Camera/Minus");
  plus.pointer->onDown(plus);
  run(1.0);  // repeats at 0.45, 0.53 ... 0.93 s
  plus.pointer->onUp(plus);
  EXPECT_EQ(c.cameraPoints, 7);
  EXPECT_EQ(c.pointsQuality, 6);
  run(1.0);
  EXPECT_EQ(c.cameraPoints, 7);
  // Held past the empty pool: the refusal's popup stays up, and says it once.
  plus.pointer->onDown(plus);
  const int vibrations = device.vibrations;
  run(1.5);
  plus.pointer->onUp(plus);
  EXPECT_EQ(c.pointsQuality, 0);
  EXPECT_EQ(c.cameraPoints, 13);
  EXPECT_EQ(device.vibrations, vibrations + 1);
  minus.pointer->onDown(minus);
  run(0.6);
  minus.pointer->onUp(minus);
  EXPECT_EQ(c.cameraPoints, 11);
}

// The steppers follow the stored choices: with both, a tap on Plus steps once
// and latches a repeat of 5 a second that stops at the empty pool, saying so
// once; the promotion's Minus latched stops at 0 and says nothing.
TEST_F(QualityPoints, LatchedSteppersStopAtTheEmptyPoolSayingItOnce) {
  Controller& c = controller();
  c.VideoPanel->setActive(true);
  store.setInt("HoldRepeatsTaps", 1);
  store.setInt("ToggleInsteadOfHold", 1);
  auto tap = [](ViewObject& o) {
    o.pointer->onDown(o);
    o.pointer->onUp(o);
    o.button->onClick(o);
  };
  ViewObject& plus = obj("Camera/Plus");
  tap(plus);
  run(1.0);  // the tap, then repeats at 0.45, 0.65, 0.85 s
  EXPECT_EQ(c.cameraPoints, 4);
  const int vibrations = device.vibrations;
  run(3.0);
  EXPECT_EQ(c.cameraPoints, 13);
  EXPECT_EQ(c.pointsQuality, 0);
  EXPECT_EQ(popupText(), c.Notifications[3]);
  EXPECT_EQ(device.vibrations, vibrations + 1);
  store.setFloat("Money", 100);
  c.sponsoredToVideo = 2;
  clearPopup();
  tap(obj("Sponsored/Minus"));
  run(1.5);
  EXPECT_EQ(c.sponsoredToVideo, 0);
  EXPECT_EQ(popupText(), "");
}

// A component bought while a video is set up adds only its new points to the
// pool: what was given stays given, and the total never passes the budget.
TEST_F(QualityPoints, APurchaseDuringSetUpAddsOnlyTheNewPoints) {
  Controller& c = controller();
  ASSERT_EQ(c.pointsQuality, 13);
  for (int i = 0; i < 13; ++i) press("Camera", "Plus");
  ASSERT_EQ(c.pointsQuality, 0);
  store.setFloat("Money", 100000);
  const int kind = 4;  // storage: a kind that starts at level zero
  const int gained = c.ShopStruct[kind].dateProduct[0].Points;
  ASSERT_GT(gained, 0);
  c.BuyBTN(obj("PanelShop/Components/Content/" + std::to_string(kind)));
  EXPECT_EQ(c.pointsToDistribute, 13 + gained);
  EXPECT_EQ(c.pointsQuality, gained);
  EXPECT_EQ(c.cameraPoints, 13);
  EXPECT_EQ(shownText("QualityLeft"), std::to_string(gained) + " <sprite=0>");
}

// The promotion by Plus never goes past what the money covers whole: recording
// takes it from the money, which must not end below 0.
TEST_F(QualityPoints, PromotionByPlusStopsAtTheMoneyAndTheLimit) {
  Controller& c = controller();
  struct Case {
    float money;
    int from, reached;
  };
  for (const Case& k :
       {Case{5.0F, 0, 5}, Case{5.5F, 0, 5}, Case{0.9F, 0, 0}, Case{20000.0F, 9990, 10000}}) {
    store.setFloat("Money", k.money);
    c.sponsoredToVideo = k.from;
    clearPopup();
    for (int i = k.from; i < k.reached; ++i) press("Sponsored", "Plus");
    EXPECT_EQ(c.sponsoredToVideo, k.reached) << k.money;
    EXPECT_EQ(popupText(), "") << k.money;
    press("Sponsored", "Plus");
    EXPECT_EQ(c.sponsoredToVideo, k.reached) << k.money;
    EXPECT_EQ(popupText(), c.Notifications[5]) << k.money;
    EXPECT_EQ(shownText("SponsoredInput"), std::to_string(k.reached));
  }
  press("Sponsored", "Minus");
  EXPECT_EQ(c.sponsoredToVideo, 9999);
  c.sponsoredToVideo = 0;
  press("Sponsored", "Minus");
  EXPECT_EQ(c.sponsoredToVideo, 0);
}

TEST_F(QualityPoints, TypedPromotionIsCappedByTheMoneyOnly) {
  Controller& c = controller();
  struct Case {
    float money;
    const char* typed;
    int amount;
  };
  c.sponsoredToVideo = 7;
  for (const Case& k :
       {Case{20000, "15000", 15000}, Case{120.7F, "250", 120}, Case{100, "0", 0},
        Case{100, "-5", 0}, Case{100, "40", 40}, Case{100, "abc", 40}, Case{100, "2.5", 40}}) {
    store.setFloat("Money", k.money);
    ViewObject& input = obj("SponsoredInput");
    input.input->text = k.typed;
    c.SponsoredVideo(input);
    EXPECT_EQ(c.sponsoredToVideo, k.amount) << k.typed;
    const bool refused = std::string(k.typed) == "abc" || std::string(k.typed) == "2.5";
    EXPECT_EQ(input.input->text, refused ? std::string(k.typed) : std::to_string(k.amount));
  }
}

// At a larger text size the set-up's steppers grow and the card scrolls, while
// the points left and the create button stay outside the scroll, on screen;
// back at the normal size every box is where it was.
TEST_F(VideoSetup, TheSetupGrowsWithTheTextSizeAndComesBackWhole) {
  const float w = Runtime::kScreenWidth;
  const float h = Runtime::kScreenHeight;
  const char* watched[] = {"Camera/Plus", "Lamp/Caption", "Sponsored/SponsoredInput",
                           "QualityLeft", "SkillLeft",    "VideoPanel/CreateVideo"};
  std::vector<Rect> normal;
  for (const char* path : watched) normal.push_back(screenRect(obj(path), w, h));
  ViewObject& area = obj("VideoPanel/Setup");
  EXPECT_EQ(scrollRange(area, w, h), 0) << "the normal size fits without scrolling";

  rt->setTextScale(1.5F);
  const Rect plus = screenRect(obj("Camera/Plus"), w, h);
  EXPECT_GE(plus.w, normal[0].w * 1.4F);
  EXPECT_GE(plus.h, normal[0].h * 1.4F);
  EXPECT_GT(scrollRange(area, w, h), 0);
  const Rect view = screenRect(area, w, h);
  for (const char* path : {"QualityLeft", "SkillLeft", "VideoPanel/CreateVideo"}) {
    ViewObject& o = obj(path);
    EXPECT_TRUE(scrollAreasAround(o).empty()) << path << " scrolls away";
    const Rect r = screenRect(o, w, h);
    EXPECT_GE(r.y, view.y + view.h) << path << " lies under the scroll area";
    EXPECT_LE(r.y + r.h, h) << path;
  }

  rt->setTextScale(1);
  for (std::size_t i = 0; i < std::size(watched); ++i) {
    const Rect r = screenRect(obj(watched[i]), w, h);
    EXPECT_TRUE(r.x == normal[i].x && r.y == normal[i].y && r.w == normal[i].w &&
                r.h == normal[i].h)
        << watched[i];
  }
  EXPECT_EQ(scrollRange(area, w, h), 0);
}

}  // namespace
}  // namespace kv::test
