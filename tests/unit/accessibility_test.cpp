// SPDX-License-Identifier: MIT
// The accessibility screen's volumes: applied to the sound objects at once,
// clamped to 0..100, kept across launches, and independent of the settings
// panel's switches (a muted channel keeps its volume for when it is switched on).
#include "core/KeyCatalogue.h"
#include "core/StoreKeys.h"
#include "onboarding/AccessibilityMenu.h"
#include "platform/Layout.h"
#include "support/MainSceneFixture.h"

namespace kv::test {

namespace {

bool same(Color a, Color b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

class AccessibilityTest : public MainSceneFixture {
 protected:
  void SetUp() override { launch(); }
  Controller& c() { return controller(); }
  AccessibilityMenu& menu() { return *c().screen<AccessibilityMenu>(); }
  float musicVolume() { return obj("Audio/Music").sound->volume; }
  void expectEffects(float volume) {
    for (ViewObject* s : c().sources) EXPECT_FLOAT_EQ(s->sound->volume, volume) << s->path();
  }
};

TEST_F(AccessibilityTest, VolumesStepWithinTheirRangeAndReachTheSourcesAtOnce) {
  expectEffects(1.0F);
  EXPECT_FLOAT_EQ(musicVolume(), 1.0F);
  menu().StepVolume("Effects", 10);  // already full
  EXPECT_EQ(store.getInt("EffectsVolume"), 100);
  for (int i = 0; i < 4; ++i) menu().StepVolume("Effects", -10);
  expectEffects(0.6F);
  EXPECT_FLOAT_EQ(musicVolume(), 1.0F) << "the channels are separate";
  for (int i = 0; i < 12; ++i) menu().StepVolume("Music", -10);
  EXPECT_EQ(store.getInt("MusicVolume"), 0);
  EXPECT_FLOAT_EQ(musicVolume(), 0.0F);
  menu().StepVolume("Voices", -10);  // no such channel
  expectEffects(0.6F);
}

TEST_F(AccessibilityTest, AMutedSwitchKeepsTheVolumeForWhenItIsOnAgainAcrossARestart) {
  menu().StepVolume("Music", -30);
  c().Settings(obj("MusicSwitch"));
  EXPECT_EQ(store.getInt("MusicOn"), 1);
  EXPECT_FALSE(obj("Audio/Music").sound->enabled);
  relaunch();
  EXPECT_FLOAT_EQ(musicVolume(), 0.7F);
  EXPECT_FALSE(obj("Audio/Music").sound->enabled);
  c().Settings(obj("MusicSwitch"));
  EXPECT_TRUE(obj("Audio/Music").sound->enabled);
  EXPECT_FLOAT_EQ(musicVolume(), 0.7F);
}

// A row's choice, as the screen's builder adds it: a switch and a choice of
// three, each button's look and mark following the stored value.
TEST_F(AccessibilityTest, ChoicesStoreOnlyTheirValuesShowThemAndApplyAtOnceAndAtLaunch) {
  AccessibilityMenu& m = menu();
  ViewObject root("Root");
  ViewObject& sw = root.addChild("Switch");
  sw.image = Image{};
  sw.addChild("Text").text = Label{};
  std::vector<ViewObject*> picks;
  for (int i = 0; i < 3; ++i) {
    ViewObject& pick = root.addChild("Option" + std::to_string(i));
    pick.image = Image{};
    pick.addChild("Text").text = Label{};
    pick.addChild("Mark");
    picks.push_back(&pick);
  }
  const ChoiceLook look{Color::rgb(0x000000), Color::rgb(0xFFFFFF), Color::rgb(0xEEEEEE),
                        Color::rgb(0x111111)};
  std::vector<std::pair<std::string, int>> applied;
  auto note = [&applied](std::string key) {
    return [&applied, key](int v) { applied.emplace_back(key, v); };
  };
  m.addChoice({"TestSwitch", {0, 1}, note("TestSwitch"), {&sw}, look});
  m.addChoice({"TestSize", {100, 125, 150}, note("TestSize"), picks, look});

  EXPECT_EQ(m.choice("TestSize"), 100) << "the first value is the default";
  m.Toggle("TestSwitch");
  EXPECT_EQ(store.getInt("TestSwitch"), 1);
  EXPECT_EQ(sw.child(0).text->text, "On");
  EXPECT_TRUE(same(sw.image->color, look.chosenFill));
  m.Choose("TestSize", 125);
  m.Choose("TestSize", 130);  // not one of its values
  m.Choose("Nothing", 1);     // no row has it
  m.Toggle("TestSize");       // not a switch
  EXPECT_EQ(store.getInt("TestSize"), 125);
  EXPECT_FALSE(store.hasKey("Nothing"));
  for (std::size_t i = 0; i < picks.size(); ++i) {
    EXPECT_EQ(picks[i]->childNamed("Mark")->activeSelf(), i == 1) << i;
    EXPECT_TRUE(same(picks[i]->child(0).text->color, i == 1 ? look.chosenInk : look.idleInk)) << i;
  }
  const std::vector<std::pair<std::string, int>> changes = {{"TestSwitch", 1}, {"TestSize", 125}};
  EXPECT_EQ(applied, changes);

  // A stored value it cannot take (an edited save) reads as the default; a
  // launch puts every stored value to work again.
  store.setInt("TestSize", 7);
  applied.clear();
  m.ApplyAll();
  const std::vector<std::pair<std::string, int>> atLaunch = {{"TestSwitch", 1}, {"TestSize", 100}};
  EXPECT_EQ(applied, atLaunch);
  EXPECT_EQ(sw.child(0).text->text, "On");
  EXPECT_TRUE(picks[0]->childNamed("Mark")->activeSelf());
}

// The text size: 100 % until chosen, 125 or 150 % reach the runtime's text scale
// at once and at every launch, and neither the screen, a hand-edited store nor a
// save file can set a size the game does not offer.
TEST_F(AccessibilityTest, TheTextSizeIsOneOfItsChoicesAppliedAtOnceAndKept) {
  EXPECT_FLOAT_EQ(rt->textScale(), 1.0F);
  EXPECT_TRUE(obj("TextSize/Option0/Mark").activeSelf()) << "100 % is marked";
  obj("TextSize/Option2").button->onClick(obj("TextSize/Option2"));
  EXPECT_EQ(store.getInt("TextSize"), 150);
  EXPECT_FLOAT_EQ(rt->textScale(), 1.5F);
  EXPECT_TRUE(obj("TextSize/Option2/Mark").activeSelf());
  menu().Choose("TextSize", 130);  // not a choice
  EXPECT_FLOAT_EQ(rt->textScale(), 1.5F);
  obj("TextSize/Option1").button->onClick(obj("TextSize/Option1"));
  relaunch();
  EXPECT_FLOAT_EQ(rt->textScale(), 1.25F);
  EXPECT_TRUE(obj("TextSize/Option1/Mark").activeSelf());

  const GameContent& content = testContent();
  EXPECT_FALSE(checkStoreEntry(keys::TextSize, PrefStore::Value{std::int32_t{150}}, content));
  for (const int wrong : {0, 99, 130, 200}) {
    EXPECT_TRUE(checkStoreEntry(keys::TextSize, PrefStore::Value{std::int32_t{wrong}}, content))
        << wrong;
  }
  store.setInt("TextSize", 130);  // written into the store by hand: the normal size
  relaunch();
  EXPECT_FLOAT_EQ(rt->textScale(), 1.0F);
}

// The card follows a change of size at once: the pressed button stays under the
// pointer (or its row whole in the list, when the list cannot scroll that far),
// and back at 100 % every box is where it was before.
TEST_F(AccessibilityTest, ChangingTheTextSizeKeepsThePressedButtonInViewAndTheNormalBoxes) {
  constexpr float kW = Runtime::kScreenWidth;
  constexpr float kH = Runtime::kScreenHeight;
  c().navigator().run("Accessibility");
  ViewObject& rows = obj("AccessibilityPanel/Card/Rows");
  const Rect card = screenRect(obj("AccessibilityPanel/Card"), kW, kH);
  const Rect close = screenRect(obj("ExitAccessibilityBtn"), kW, kH);
  auto press = [this](const std::string& path) {
    ViewObject& o = obj(path);
    o.button->onClick(o);
    return screenRect(o, kW, kH);
  };
  auto same = [](const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
  };
  for (const int option : {2, 1, 2, 0}) {
    const std::string path = "TextSize/Option" + std::to_string(option);
    const Rect before = screenRect(obj(path), kW, kH);
    const Rect after = press(path);
    EXPECT_NEAR(after.y, before.y, 0.5F) << path << " moved from under the pointer";
    EXPECT_EQ(areaHiding(obj("TextSize"), kW, kH), nullptr) << path;
  }
  EXPECT_FLOAT_EQ(rt->textScale(), 1.0F);
  EXPECT_TRUE(same(screenRect(obj("AccessibilityPanel/Card"), kW, kH), card));
  EXPECT_TRUE(same(screenRect(obj("ExitAccessibilityBtn"), kW, kH), close));

  // A row pressed at the foot of the list: the list scrolls to show it, and a
  // larger size keeps it whole even where the rows above it grow.
  scrollBy(rows, scrollRange(rows, kW, kH), kW, kH);
  press("ToggleInsteadOfHold/Switch");
  store.setInt("TextSize", 150);
  menu().ApplyAll();
  EXPECT_FLOAT_EQ(rt->textScale(), 1.5F);
  EXPECT_EQ(areaHiding(obj("ToggleInsteadOfHold"), kW, kH), nullptr);
}

// The looks reach the runtime's colour map at once, and a launch sets it from
// the store before anything is drawn.
TEST_F(AccessibilityTest, TheLookChoicesSetTheColourMapAtOnceAndAtLaunch) {
  EXPECT_TRUE(rt->colours().empty());
  menu().Choose(keys::HighContrast, 1);
  EXPECT_FALSE(rt->colours().empty());
  const Color ink = rt->colours()(Color::rgb(0x5C6478), ColourMap::Role::Ink);
  EXPECT_LT(ink.r, 0.2F) << "soft ink goes darker";
  menu().Choose(keys::HighContrast, 0);
  menu().Choose(keys::ColourSafePalette, 1);
  EXPECT_EQ(ColourMap::rgbKey(rt->colours()(Color::rgb(0x1B7A4C), ColourMap::Role::Fill)),
            0x1E5AA8U)
      << "the positive green turns blue for red-green colour vision";
  relaunch();
  EXPECT_EQ(ColourMap::rgbKey(rt->colours()(Color::rgb(0x1B7A4C), ColourMap::Role::Fill)),
            0x1E5AA8U);
  menu().Choose(keys::ColourSafePalette, 0);
  EXPECT_TRUE(rt->colours().empty());
}

// A popup stays up as long as its text takes to read at a slow pace: letters,
// not bytes, counted; the short ones keep their 3.4 s.
TEST_F(AccessibilityTest, APopupStaysUpForTheTimeItsTextTakesToRead) {
  EXPECT_FLOAT_EQ(Effects::readingSeconds("Not enough money."), 3.4F);
  EXPECT_FLOAT_EQ(Effects::readingSeconds(std::string(120, 'a')), 11.0F);
  EXPECT_FLOAT_EQ(
      Effects::readingSeconds("Недостаточно денег, чтобы купить эту деталь прямо сейчас"),
      Effects::readingSeconds(std::string(56, 'a')));
  const std::string& longest = c().Notifications[0];  // the motherboard-first rule, 80-odd letters
  const float time = Effects::readingSeconds(longest);
  ASSERT_GT(time, 7.0F);
  c().context().effects.Notification(0);
  run(time - 0.5);
  EXPECT_TRUE(c().context().effects.PopupUp()) << "still being read";
  EXPECT_EQ(c().NotificationText->text->text, longest);
  run(2);
  EXPECT_FALSE(c().context().effects.PopupUp());
}

}  // namespace
}  // namespace kv::test
