// SPDX-License-Identifier: MIT
// The pause menu holds the game clock: every countdown, the stream's cooldown,
// the job break, a recording and a screen change under way stand still until
// Resume, and the game's frame moves only the device's clock (an ad's countdown
// waits too). Opening it and
// Quit flush the store; Quit asks the host to close.
#include <stdlib.h>

#include <filesystem>

#include "app/game/Game.h"
#include "app/game/Headless.h"
#include "onboarding/PauseMenu.h"
#include "platform/KeyInput.h"
#include "platform/Layout.h"
#include "services/HouseAds.h"
#include "support/MainSceneFixture.h"

namespace kv::test {
namespace {

class PauseMenuTest : public MainSceneFixture {
 protected:
  void SetUp() override {
    store.setInt("FirstLoad", 1);
    launch();
  }
  PauseMenu& pause() { return *controller().screen<PauseMenu>(); }
  bool pauseKey() { return rt->scene()->pauseRequested(); }
  void press(const std::string& path) {
    ViewObject& o = obj(path);
    o.button->onClick(o);
  }
};

TEST_F(PauseMenuTest, EveryCountdownStandsStillUntilResume) {
  store.setFloat("TimeRecording", 100);
  store.setFloat("StreamDelay", 200);
  store.setFloat("JobDelay", 300);
  const float played = store.getFloat("TimeInGame");
  controller().ButtonsCall("Skills");  // a screen change under the fade, half a second long
  run(0.1);
  const float recording = store.getFloat("TimeRecording");
  const float cooldown = store.getFloat("StreamDelay");
  const float jobBreak = store.getFloat("JobDelay");
  ASSERT_LT(recording, 100);
  ASSERT_LT(cooldown, 200);
  ASSERT_LT(jobBreak, 300);

  ASSERT_TRUE(pauseKey());
  EXPECT_TRUE(obj("PausePanel").activeSelf());
  EXPECT_TRUE(rt->clockHeld());
  const double clock = rt->time();
  run(5);
  EXPECT_EQ(rt->time(), clock);
  EXPECT_EQ(store.getFloat("TimeRecording"), recording);
  EXPECT_EQ(store.getFloat("StreamDelay"), cooldown);
  EXPECT_EQ(store.getFloat("JobDelay"), jobBreak);
  EXPECT_FLOAT_EQ(store.getFloat("TimeInGame"), played + 0.1F);
  EXPECT_FALSE(obj("SkillsPanel").activeSelf()) << "the screen change waits under the menu";

  // A controller's Start toggles: the menu closes and everything runs on from where it stood.
  ASSERT_TRUE(pauseKey());
  EXPECT_FALSE(obj("PausePanel").activeSelf());
  EXPECT_FALSE(rt->clockHeld());
  run(1);
  EXPECT_LT(store.getFloat("TimeRecording"), recording);
  EXPECT_LT(store.getFloat("StreamDelay"), cooldown);
  EXPECT_LT(store.getFloat("JobDelay"), jobBreak);
  EXPECT_TRUE(obj("SkillsPanel").activeSelf());
}

TEST_F(PauseMenuTest, ResumeClosesTheKeysScreenOpenedOverIt) {
  ASSERT_TRUE(pauseKey());
  press("PauseKeysBtn");
  EXPECT_TRUE(obj("KeysPanel").activeSelf());
  EXPECT_TRUE(rt->clockHeld()) << "the pause menu is still up beneath it";
  pause().Resume();
  EXPECT_FALSE(obj("KeysPanel").activeSelf());
  EXPECT_FALSE(rt->clockHeld());
}

TEST_F(PauseMenuTest, TheHintFollowsTheDeviceUsedLast) {
  ASSERT_TRUE(pauseKey());
  const std::string keyboard = lang->text("UI_PAUSE_HINT_KEYS");
  const std::string controllerHint = lang->text("UI_PAUSE_HINT_PAD");
  ASSERT_NE(keyboard, controllerHint);
  EXPECT_EQ(obj("PausePanel/Card/Hint").text->text, keyboard);
  rt->scene()->inputDeviceUsed(InputDevice::Pad);
  EXPECT_EQ(obj("PausePanel/Card/Hint").text->text, controllerHint);
  press("PauseKeysBtn");
  EXPECT_EQ(obj("KeysPanel/Card/Hint").text->text, lang->text("UI_KEYS_HINT_PAD"));
  rt->scene()->inputDeviceUsed(InputDevice::Keyboard);
  EXPECT_EQ(obj("KeysPanel/Card/Hint").text->text, lang->text("UI_KEYS_HINT_KEYS"));
}

// At a larger text size the keys list scrolls, and a player who has only the
// keys reaches every row of it: each is a stop of the focus, scrolled into view
// when reached. At the normal size the list shows whole and the focus goes
// straight to the close button, as it always did.
TEST_F(PauseMenuTest, EveryRowOfTheKeysListIsReachedByTheFocusWhereTheListScrolls) {
  constexpr float kW = Runtime::kScreenWidth;
  constexpr float kH = Runtime::kScreenHeight;
  ASSERT_TRUE(pauseKey());
  press("PauseKeysBtn");
  ViewObject& rows = obj("KeysPanel/Card/Rows");
  auto stops = [&] {
    std::size_t n = 0;
    for (ViewObject* o : focusOrder(rt->scene()->root(), kW, kH))
      n += o->parent() == &rows.child(0);
    return n;
  };
  EXPECT_EQ(stops(), 0U);
  EXPECT_FALSE(rows.scrolls);
  rt->setTextScale(1.5F);
  ASSERT_GT(scrollRange(rows, kW, kH), 0);
  EXPECT_EQ(stops(), rows.child(0).childCount());
  ViewObject& last = rows.child(0).child(rows.child(0).childCount() - 1);
  ASSERT_TRUE(scrollIntoView(last, kW, kH));
  EXPECT_EQ(areaHiding(last, kW, kH), nullptr);
  rt->setTextScale(1);
  EXPECT_EQ(stops(), 0U);
  EXPECT_FLOAT_EQ(rows.child(0).localPosition.y, 0) << "the whole list shows again";
}

namespace fs = std::filesystem;

// On a real store: what the player did before the menu is on disk once it is up,
// the ad network waits with the game,
// and Quit writes what changed since and asks the host to close.
TEST(PauseMenuGame, OpeningFlushesAndHoldsTheAdClockAndQuitFlushesAndCloses) {
  std::string pattern = (fs::temp_directory_path() / "kelvane-pause-XXXXXX").string();
  const fs::path dir = mkdtemp(pattern.data());
  {
    GameOptions options;
    options.dataDir = dir;
    options.resources = KELVANE_RESOURCE_DIR;
    options.seed = 1;
    auto now = PersistentStore::WallClock::now();
    options.wallClock = [&] { return now; };  // the flush delay never passes on its own
    Log log;
    SilentAudio audio;
    LoggingDevice device(log);
    Game game(options, log, audio, device);
    HeadlessHost host(game);
    ScriptDriver driver(host, std::cout);
    for (const char* line : {"press onYesClickBtn", "press onCloseClickBtn", "wait 0.1"}) {
      ASSERT_TRUE(driver.runLine(line)) << line;
    }
    ASSERT_EQ(game.runtime().scene()->name(), "Main");
    PrefStore& p = game.store().prefs();
    game.frame(1.0F / 60);
    // An ad on screen: its countdown runs on the game's clock, so it waits under the menu.
    HouseAds& ads = game.ads();
    for (int i = 0; i < 60 * 30 && !ads.isLoadedFor(AdKind::RewardedVideo, "Money"); ++i)
      game.frame(1.0F / 60);
    ASSERT_TRUE(ads.isLoadedFor(AdKind::RewardedVideo, "Money"));
    ads.showFor(AdKind::RewardedVideo, "Money");
    game.frame(1.0F / 60);
    ASSERT_TRUE(ads.onScreen().has_value());
    p.setInt("Points", 21);
    ASSERT_TRUE(p.hasDirty());
    ASSERT_TRUE(game.runtime().scene()->pauseRequested());
    EXPECT_FALSE(p.hasDirty()) << "opening the menu flushes";
    const double adLeft = ads.onScreen()->secondsLeft;
    for (int i = 0; i < 120; ++i) game.frame(1.0F / 60);
    EXPECT_EQ(ads.onScreen()->secondsLeft, adLeft);

    p.setInt("Points", 22);
    ViewObject& quit = *ScriptDriver::match(game.runtime().scene()->root(), "QuitGameBtn").at(0);
    quit.button->onClick(quit);
    EXPECT_FALSE(p.hasDirty()) << "Quit flushes";
    EXPECT_TRUE(game.quitRequested());
    EXPECT_TRUE(host.quitRequested());
  }
  std::error_code ec;
  fs::remove_all(dir, ec);
}

}  // namespace
}  // namespace kv::test
