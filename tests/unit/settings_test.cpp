// SPDX-License-Identifier: MIT
// The settings panel: opening and closing through the purchase handler, the
// sound and music switches (stored inverted: 1 = muted) applied to the sources
// and kept across launches, and the links.
#include "platform/KeyInput.h"
#include "platform/Layout.h"
#include "support/MainSceneFixture.h"

namespace kv::test {

namespace {

// Presses the settings controls through their click handlers and checks the effect on the stored
// keys, the sound sources and the look of the panel. A switch writes its key and changes the
// sources and colours at once, and a launch derives the same state from the key, so tests either
// press a switch or write the key and relaunch. The panel's parts are reached by their index in
// the controller's settingsPanel.
class SettingsPanelTest : public MainSceneFixture {
 protected:
  void SetUp() override { launch(); }

  // Calls the handler directly, without a hit test, so it works whether or not the control is on
  // screen.
  void press(const std::string& path) {
    ViewObject& o = obj(path);
    o.button->onClick(o);
  }
  Controller& c() { return controller(); }
  // Leaves out alpha, which the panel's fade changes independently of the switch state.
  bool sameColour(const Color& a, const Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
  // Icon (image) and caption (label) of a switch in entry `look` of the colour
  // table; a muted one's icon (entry 5) is struck through as well.
  void expectLook(std::size_t icon, std::size_t caption, std::size_t look) {
    EXPECT_TRUE(sameColour(c().settingsPanel[icon]->image->color, c().clrs[look]))
        << "icon " << icon;
    EXPECT_EQ(c().settingsPanel[icon]->image->sprite.ends_with("_muted"), look == 5)
        << "icon " << icon << ": " << c().settingsPanel[icon]->image->sprite;
    EXPECT_TRUE(sameColour(c().settingsPanel[caption]->text->color, c().clrs[look]))
        << "caption " << caption;
  }
  // all and any agree only when the sources are in the same state: with one of three off, all is
  // false and any is true, and the check fails.
  bool effectsEnabled() {
    bool all = true;
    bool any = false;
    for (ViewObject* s : c().sources) {
      all = all && s->sound->enabled;
      any = any || s->sound->enabled;
    }
    EXPECT_EQ(all, any) << "the three effects switch together";
    return all;
  }
  bool musicEnabled() { return obj("Audio/Music").sound->enabled; }
};

TEST_F(SettingsPanelTest, OpensFromDesktopAndRoomClosesWithFadeThenHides) {
  for (const char* opener : {"Apps/Settings", "MainRoom/Settings"}) {
    const int clicks = audio.played;
    press(opener);
    EXPECT_EQ(audio.played, clicks + 1) << "the click sound";
    ASSERT_TRUE(obj("SettingsPanel").shown()) << opener;
    EXPECT_EQ(obj("SettingsPanel/Card").image->color.a, 1.0F);

    press("ExitBTN");
    // 0.3 s falls inside the 0.5 s before the panel hides; the 0.25 s run further down brings it
    // to 0.55 s, just past it.
    run(0.3);
    EXPECT_TRUE(obj("SettingsPanel").shown()) << "still fading out";
    EXPECT_LT(obj("SettingsPanel/Card").image->color.a, 0.6F);
    EXPECT_LT(c().settingsPanel[10]->text->color.a, 0.6F) << "captions fade too";
    for (ViewObject* o : c().settingsPanel) {
      if (o == nullptr || !o->shown()) continue;  // a switch's other state word is hidden
      // An object with neither image nor text counts as 0, since it has nothing to fade.
      const float a = o->image ? o->image->color.a : o->text ? o->text->color.a : 0;
      EXPECT_LT(a, 0.6F) << o->path() << " does not fade";
    }
    run(0.25);
    EXPECT_FALSE(obj("SettingsPanel").shown()) << "hidden 0.5 s after the close";
  }
  // Opened a second time, everything shows again.
  press("Apps/Settings");
  run(0.1);
  EXPECT_EQ(obj("SettingsPanel/Card").image->color.a, 1.0F);
  EXPECT_EQ(c().settingsPanel[10]->text->color.a, 1.0F);
  EXPECT_EQ(c().settingsPanel[5]->image->color.a, 1.0F) << "a link button";
}

// At the largest text size the card stays on the screen and its controls
// scroll under the title, each of them reachable; back at the normal size every
// control is where it always was.
TEST_F(SettingsPanelTest, AtTheLargestTextSizeTheControlsScrollAndTheNormalSizeKeepsItsBoxes) {
  constexpr float kW = Runtime::kScreenWidth;
  constexpr float kH = Runtime::kScreenHeight;
  press("Apps/Settings");
  ViewObject& content = obj("SettingsPanel/Card/Body/Content");
  // Keeps pointers along with the boxes, so the same objects are compared after both changes of
  // scale; the text size must not rebuild the content.
  std::vector<std::pair<ViewObject*, Rect>> normal;
  for (const auto& o : content.children()) normal.emplace_back(o.get(), screenRect(*o, kW, kH));
  ASSERT_GE(normal.size(), 16U);

  rt->setTextScale(1.5F);
  const Rect card = screenRect(obj("SettingsPanel/Card"), kW, kH);
  EXPECT_GE(card.y, 0);
  EXPECT_LE(card.y + card.h, kH);
  EXPECT_GT(scrollRange(obj("SettingsPanel/Card/Body"), kW, kH), 0);
  for (const auto& [o, rect] : normal) {
    // Only what can be pressed has to be reachable; captions and state words are passed over.
    if (!o->button) continue;
    EXPECT_TRUE(scrollIntoView(*o, kW, kH)) << o->name;
    EXPECT_EQ(areaHiding(*o, kW, kH), nullptr) << o->name;
  }

  rt->setTextScale(1);
  for (const auto& [o, rect] : normal) {
    const Rect now = screenRect(*o, kW, kH);
    // Exact comparison on purpose: the normal boxes must be restored, not approximated, or
    // repeated changes of size could make them drift.
    EXPECT_TRUE(now.x == rect.x && now.y == rect.y && now.w == rect.w && now.h == rect.h)
        << o->name;
  }
}

TEST_F(SettingsPanelTest, MutedSoundStaysMutedAfterARestart) {
  ASSERT_TRUE(effectsEnabled());
  // Icon 1 and caption 10 belong to the sound switch, icon 2 and caption 11 to the music; look 6
  // is on and 5 is muted.
  expectLook(1, 10, 6);
  press("SoundSwitch");
  EXPECT_EQ(store.getInt("SoundOn"), 1);
  EXPECT_FALSE(effectsEnabled());
  expectLook(1, 10, 5);
  const int played = audio.played;
  c().PlaySound(2);
  EXPECT_EQ(audio.played, played) << "a muted effect plays nothing";
  EXPECT_TRUE(musicEnabled()) << "the music is not touched";

  relaunch();
  EXPECT_FALSE(effectsEnabled());
  expectLook(1, 10, 5);
  // The music switch still looks on after the restart, so the muted sound was not applied to both.
  expectLook(2, 11, 6);
  press("SoundSwitch");
  EXPECT_EQ(store.getInt("SoundOn"), 0);
  EXPECT_TRUE(effectsEnabled());
  expectLook(1, 10, 6);
}

TEST_F(SettingsPanelTest, MusicMutedThenUnmutedIsEnabledAgain) {
  press("MusicSwitch");
  EXPECT_EQ(store.getInt("MusicOn"), 1);
  EXPECT_FALSE(musicEnabled());
  expectLook(2, 11, 5);
  EXPECT_TRUE(effectsEnabled());
  press("MusicSwitch");
  EXPECT_EQ(store.getInt("MusicOn"), 0);
  EXPECT_TRUE(musicEnabled());
  expectLook(2, 11, 6);

  // Written without pressing the switch, so the muted music after relaunch can only come from the
  // stored key.
  store.setInt("MusicOn", 1);
  relaunch();
  EXPECT_FALSE(musicEnabled());
  expectLook(2, 11, 5);
}

TEST_F(SettingsPanelTest, AnUntaggedControlChangesNothing) {
  // Stands outside the scene and carries a tag that matches neither switch, so only the tag can
  // decide what Settings does.
  ViewObject other("Other");
  other.tag = "Vibration";
  c().Settings(other);
  // Asks for the key itself, because a missing key also reads as 0 and getInt could not tell it
  // from a stored one.
  EXPECT_FALSE(store.hasKey("SoundOn"));
  EXPECT_FALSE(store.hasKey("MusicOn"));
  EXPECT_TRUE(effectsEnabled());
  EXPECT_TRUE(musicEnabled());
}

TEST_F(SettingsPanelTest, LinksOpenTheirPagesAnUnknownTypeNothing) {
  const auto& links = testContent().links.byType;
  for (const char* type : {"Icon8", "Privacy", "VK", "Site"}) {
    // Emptied for each link, so that exactly one address per press can be checked.
    device.urls.clear();
    press(std::string(type) + "Btn");
    ASSERT_EQ(device.urls.size(), 1U) << type;
    EXPECT_EQ(device.urls[0], links.at(type));
  }
  device.urls.clear();
  c().Links("Telegram");
  c().Links("");
  EXPECT_TRUE(device.urls.empty());
}

}  // namespace

}  // namespace kv::test
