// SPDX-License-Identifier: MIT
#include "support/MainSceneFixture.h"

namespace kv::test {
namespace {

// Drives the controller in the launched main scene and checks what its delayed tasks do over time.
// A ButtonsCall raises the overlay at once, switches panels after 0.5 s and hides the overlay
// after 1 s. Calls do not cancel each other, so overlapping ones meet in the single shared
// overlay. The later fixtures cover the popup panel and the animation helpers in the same way.
// Most waits stop 0.05 s before or after a due moment, so a changed delay in the controller breaks
// them.
class Navigator : public MainSceneFixture {
 protected:
  void SetUp() override {
    store.setInt("FirstLoad", 1);
    launch();
  }
  bool overlay() { return controller().Zastavka->activeSelf(); }
};

TEST_F(Navigator, PanelsSwitchHalfASecondLaterUnderTheOverlay) {
  Controller& c = controller();
  // Launching may already have played sounds, so the click is counted from here.
  const int clicks = audio.played;
  c.ButtonsCall("MonitorPanel");
  EXPECT_TRUE(overlay());
  EXPECT_EQ(audio.played, clicks + 1);
  run(0.45);
  EXPECT_FALSE(c.MonitorPanel->activeSelf());
  run(0.1);
  EXPECT_TRUE(c.MonitorPanel->activeSelf());
  EXPECT_FALSE(c.MainRoom->activeSelf());
  // The overlay outlasts the switch by half a second, so the change of panels happens beneath it.
  EXPECT_TRUE(overlay());
  run(0.5);
  EXPECT_FALSE(overlay());
}

TEST_F(Navigator, HouseAndUnknownNamesOnlyFade) {
  // The last name differs from a working one only in case, so names must match exactly.
  for (const char* name : {"House", "NoSuchPanel", "monitorpanel"}) {
    Controller& c = controller();
    c.ButtonsCall(name);
    EXPECT_TRUE(overlay()) << name;
    run(1.05);
    EXPECT_FALSE(overlay()) << name;
    EXPECT_TRUE(c.MainRoom->activeSelf()) << name;
    EXPECT_FALSE(c.MonitorPanel->activeSelf()) << name;
  }
}

// The second call comes at 0.1 s, so its switch is due at 0.6 s. It must close the MonitorPanel
// that the first call opened at 0.5 s, which holds only if the bodies run in call order.
TEST_F(Navigator, TwoCallsATenthApartBothRunInOrder) {
  Controller& c = controller();
  c.ButtonsCall("MonitorPanel");
  run(0.1);
  c.ButtonsCall("PanelSelectShop");
  run(0.45);  // 0.55 s: the first body ran, the second not yet
  EXPECT_TRUE(c.MonitorPanel->activeSelf());
  EXPECT_FALSE(c.PanelSelectShop->activeSelf());
  run(0.1);  // 0.65 s: the second body ran
  EXPECT_TRUE(c.PanelSelectShop->activeSelf());
  EXPECT_FALSE(c.MonitorPanel->activeSelf());
  run(0.4);  // 1.05 s: the first task hid the overlay
  EXPECT_FALSE(overlay());
}

// The second call comes at 0.7 s and switches at 1.2 s, but the first call's hide at 1.0 s takes
// the overlay away from both.
TEST_F(Navigator, ALaterCallSwitchesWithoutTheOverlayWhenTheEarlierOneHidIt) {
  Controller& c = controller();
  c.ButtonsCall("MonitorPanel");
  run(0.7);
  c.ButtonsCall("PanelSelectShop");
  EXPECT_TRUE(overlay());
  run(0.35);  // 1.05 s after the first call: its OffBackground hid the overlay
  EXPECT_FALSE(overlay());
  EXPECT_FALSE(c.PanelSelectShop->activeSelf());
  run(0.2);  // 1.25 s: the later switch happened, with no overlay
  EXPECT_TRUE(c.PanelSelectShop->activeSelf());
  EXPECT_FALSE(overlay());
}

TEST_F(Navigator, LibraryReturnsWhereItWasOpenedFrom) {
  for (bool streaming : {true, false}) {
    Controller& c = controller();
    // The flag decides where ExitLibrary leads: StreamPan when true, VideoPanel when false. The
    // matching panel is opened by hand so that the way in can be checked too.
    c.stream = streaming;
    ViewObject* from = streaming ? c.StreamPan : c.VideoPanel;
    from->setActive(true);
    c.ButtonsCall("LibraryGames");
    run(1.05);
    EXPECT_TRUE(c.LibraryPanel->activeSelf());
    EXPECT_FALSE(from->activeSelf());
    c.ButtonsCall("ExitLibrary");
    run(1.05);
    EXPECT_FALSE(c.LibraryPanel->activeSelf());
    EXPECT_TRUE(from->activeSelf()) << streaming;
    // Closed again so that the next round does not start with this panel open.
    from->setActive(false);
  }
}

// Leaving the stream leads to SelectTypeVideo, not to the desktop as the exits in the table
// further down do.
TEST_F(Navigator, StreamFlagFollowsJoinAndExit) {
  Controller& c = controller();
  c.ButtonsCall("StreamPanelJoin");
  run(1.05);
  EXPECT_TRUE(c.stream);
  EXPECT_TRUE(c.StreamPan->activeSelf());
  c.ButtonsCall("ExitStreamPanel");
  run(1.05);
  EXPECT_FALSE(c.stream);
  EXPECT_TRUE(c.SelectTypeVideo->activeSelf());
}

TEST_F(Navigator, MilestonesRevealByFollowers) {
  // The first threshold is inclusive: 99999 shows nothing, 100000 shows one. Between 499999 and
  // 1000000 two more appear. All these counts are exact as floats, so rounding cannot move a case
  // across a threshold.
  const struct {
    float followers;
    std::size_t shown;
  } cases[] = {{99999, 0}, {100000, 1}, {499999, 1}, {1000000, 3}, {100000000, 6}};
  for (const auto& c : cases) {
    // A new launch for each case keeps milestones revealed by the previous one out of the count.
    // The followers are stored after it, before the call that reveals them.
    launch();
    store.setFloat("Followers", c.followers);
    controller().ButtonsCall("KVButtons");
    run(0.55);
    std::size_t shown = 0;
    for (ViewObject* m : controller().KVBTNSOBJS) shown += m->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, c.shown) << c.followers;
    EXPECT_TRUE(controller().KVBTNSOBJS[0]->activeSelf() == (c.shown > 0));
  }
}

TEST_F(Navigator, LeavingTheSetupClearsPromotionButNotPoints) {
  Controller& c = controller();
  c.sponsoredToVideo = 25;
  c.cameraPoints = 4;
  c.VideoPanel->setActive(true);
  c.ButtonsCall("ExitCreateVideo");
  run(0.55);
  // Only the promotion is reset on the way out; the points set above must survive it.
  EXPECT_EQ(c.sponsoredToVideo, 0);
  EXPECT_EQ(c.cameraPoints, 4);
  EXPECT_TRUE(c.MonitorPanel->activeSelf());
}

// Every name of the vocabulary switches the panels it names.
TEST_F(Navigator, EveryExitReturnsToTheDesktop) {
  Controller& c = controller();
  const std::pair<const char*, ViewObject*> exits[] = {
      {"ExitCarShop", c.PanelCarShop},
      {"ExitKVButtons", c.KVBtnsPanel},
      {"ExitTop3Videos", c.PanelTop3Vids},
      {"ExitGamesShop", c.PanelShopGames},
      {"ExitRecordingPanel", c.RecordingPanelOBJ},
      {"ExitPartners", c.PartnersPanel},
      {"ExitNewsPaper", c.PanelNewsPaper},
      {"ExitSkills", c.SkillsPanel},
      {"ExitChannelInfo", c.InfoChannelPanel},
      {"ExitVideo", c.VideoPanel},
      {"SelectTypeExit", c.SelectTypeVideo},
      {"JobsSelectExit", c.JobsSelect},
      {"ExitPanelSelectShop", c.PanelSelectShop},
  };
  for (const auto& [name, panel] : exits) {
    panel->setActive(true);
    // The desktop starts hidden and the panel shown, so both checks below fail unless the call
    // really switches them.
    c.MonitorPanel->setActive(false);
    c.ButtonsCall(name);
    run(0.55);
    EXPECT_FALSE(panel->activeSelf()) << name;
    EXPECT_TRUE(c.MonitorPanel->activeSelf()) << name;
    // Brings the wait to 1.05 s, past this call's overlay hide, so its tasks do not run into the
    // next name.
    run(0.5);
  }
}

class Popup : public MainSceneFixture {
 protected:
  void SetUp() override {
    store.setInt("FirstLoad", 1);
    launch();
    // Three texts of the test's own, so ids 0 to 2 are valid and the checks do not depend on the
    // game's wording.
    controller().Notifications = {"zero", "one", "two"};
  }
};

// No frame runs between the calls. The second one sets the text, yet both vibrate and both leave
// tasks waiting; the pending count covers the whole runtime, so any other task started here would
// change it.
TEST_F(Popup, TwoCallsInOneFrameBothPassTheGuard) {
  Controller& c = controller();
  c.Notification(1);
  c.Notification(2);
  EXPECT_EQ(c.NotificationText->text->text, "two");
  EXPECT_EQ(device.vibrations, 2);
  EXPECT_EQ(rt->tasks().pending(), 6U);
}

// A second popup while one is up replaces its text and shows for the full time
// again; the panel does not slide again, and the first one's fades lapse.
TEST_F(Popup, ACallWhileRaisedReplacesTheTextAndRestartsItsTime) {
  Controller& c = controller();
  c.Notification(0);
  run(3.0);
  // Taken once the slide up is over, so the exact comparisons below catch any further movement.
  const float raised = c.NotificationPanel->rect.offsetMax.y;
  EXPECT_GT(raised, -199.0F);
  c.Notification(1);
  EXPECT_EQ(c.NotificationText->text->text, "one");
  EXPECT_EQ(device.vibrations, 2);
  run(0.1);
  EXPECT_EQ(c.NotificationPanel->rect.offsetMax.y, raised);  // no second slide
  // Now 4.6 s after the first call but only 1.6 s after the second, so the first one's lowering
  // must have had no effect.
  run(1.5);  // past the first popup's 3.9 s: it would have gone down
  EXPECT_EQ(c.NotificationPanel->rect.offsetMax.y, raised);
  EXPECT_GT(c.NotificationText->text->color.a, 0.9F);
  // Reaches 4.4 s after the second call: 3.9 s of showing and half a second to slide down.
  run(2.8);  // the second popup's own 3.9 s and its slide down
  EXPECT_LE(c.NotificationPanel->rect.offsetMax.y, -199.0F);
  c.Notification(2);
  EXPECT_EQ(c.NotificationText->text->text, "two");
  run(0.6);
  EXPECT_GT(c.NotificationPanel->rect.offsetMax.y, -199.0F);
}

// Id 11 lies past the three texts, and must give an empty text rather than a read out of range.
TEST_F(Popup, AnIdWithoutTextShowsNothing) {
  controller().Notification(11);
  EXPECT_EQ(controller().NotificationText->text->text, "");
}

class Effects : public MainSceneFixture {
 protected:
  void SetUp() override {
    store.setInt("FirstLoad", 1);
    launch();
  }
};

// The clip follows from what the object carries: a filled image gets the fill clip, another image
// the image fade even when it also has text, then come text and rich text. An object with none of
// these plays nothing.
TEST_F(Effects, EnableAnimationsPicksOneClipPerObject) {
  ViewObject& root = rt->scene()->root();
  auto make = [&](const char* name) -> ViewObject& {
    ViewObject& o = root.addChild(name);
    o.animation = AnimationPlayer{};
    return o;
  };
  ViewObject& fill = make("Fill");
  fill.image = Image{};
  fill.image->filled = true;
  ViewObject& both = make("ImageAndText");
  both.image = Image{};
  both.text = Label{};
  ViewObject& text = make("Text");
  text.text = Label{};
  ViewObject& rich = make("Rich");
  rich.richText = Label{};
  ViewObject& bare = make("Bare");
  const std::vector<ViewObject*> all = {&fill, &both, &text, &rich, &bare};
  controller().EnableAnimations(all, "on");
  EXPECT_EQ(fill.animation->clip, "fillamount_up");
  EXPECT_EQ(both.animation->clip, "Fade_img_color");
  EXPECT_EQ(text.animation->clip, "text_color_fade_up");
  EXPECT_EQ(rich.animation->clip, "Rtxt_color_fade_up");
  EXPECT_FALSE(bare.animation->playing);
  // Stopped here and again below, so that a clip still playing cannot pass for one started by the
  // next call. That matters most for "Off", which must start nothing.
  for (ViewObject* o : all) o->animation->stop();
  controller().EnableAnimations(all, "off");
  EXPECT_EQ(fill.animation->clip, "fillamount_down");
  EXPECT_EQ(both.animation->clip, "FadeDown_img_color");
  EXPECT_EQ(text.animation->clip, "text_color_fade_down");
  EXPECT_EQ(rich.animation->clip, "Rtxt_color_fade_down");
  for (ViewObject* o : all) o->animation->stop();
  controller().EnableAnimations(all, "Off");
  for (ViewObject* o : all) EXPECT_FALSE(o->animation->playing);
}

// Case matters here as well: "up" starts nothing, while "Up" plays the fade. EnableAnimations, in
// contrast, takes lower-case words.
TEST_F(Effects, FadeOnlyForUpAndDown) {
  Controller& c = controller();
  c.ZastavkaFade("up");
  EXPECT_FALSE(c.Zastavka->animation->playing);
  c.ZastavkaFade("Up");
  EXPECT_EQ(c.Zastavka->animation->clip, "Fade_img_color");
}

// Four tasks share one target and fall due at 0.2, 0.5, 1.0 and 1.3 s; the waits add up to 0.25,
// 0.55, 1.05 and 1.35 s, so each effect is checked just after its moment.
TEST_F(Effects, DelayedActionsActOnTheTargetAsItIsThen) {
  Controller& c = controller();
  ViewObject& dialog = rt->scene()->root().addChild("Dialog");
  dialog.button = Button{};
  dialog.button->interactable = false;
  dialog.animation = AnimationPlayer{};
  dialog.animation->enabled = false;
  rt->start(c.OffObj(dialog, 0.5F));
  rt->start(c.InteratciableBTN(dialog, 1.3F));
  rt->start(c.EnableComponentAnimation(dialog, 0.2F));
  rt->start(c.Animation(dialog, 1.0F, "FadeDown_img_color"));
  run(0.25);
  EXPECT_TRUE(dialog.animation->enabled);
  dialog.setActive(false);
  dialog.setActive(true);  // reopened within the 0.5 s: still hidden by the task
  run(0.3);
  EXPECT_FALSE(dialog.activeSelf());
  run(0.5);
  EXPECT_EQ(dialog.animation->clip,
            "FadeDown_img_color");  // played on a hidden object all the same
  // At 1.05 s the button's 1.3 s are not up, so it must still refuse presses.
  EXPECT_FALSE(dialog.button->interactable);
  run(0.3);
  EXPECT_TRUE(dialog.button->interactable);
}

}  // namespace
}  // namespace kv::test
