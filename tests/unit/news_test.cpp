// SPDX-License-Identifier: MIT
// The newspaper: the draw of an edition on queued numbers, its lifetime on the
// day clock, the edition kept across a restart, a stored number outside its
// table, and the newspaper panel.
#include <set>

#include "economy/VisualShop.h"
#include "support/MainSceneFixture.h"

namespace kv::test {
namespace {

// Drives the main scene through launches and day ticks, then compares what an edition leaves
// behind: the numbers in the store, the flags in the controller's tables and the lines in the log.
// The queued tests call useScriptedRandom() first and push their numbers before the launch() or
// run() that consumes them. An empty queue afterwards shows that exactly that many draws took
// place. The store outlives a relaunch, which is how an edition or a damaged number reaches the
// next start.
class News : public MainSceneFixture {
 protected:
  Controller& c() { return controller(); }
  std::array<int, 4> slots() {
    std::array<int, 4> s{};
    for (int k = 0; k < 4; ++k)
      s[static_cast<std::size_t>(k)] = store.getInt(std::to_string(k) + "iconGame");
    return s;
  }
  std::set<std::size_t> boostedGames() {
    std::set<std::size_t> out;
    for (std::size_t g = 0; g < c().gamesShops.size(); ++g) {
      if (c().gamesShops[g].boosted) out.insert(g);
    }
    return out;
  }
  // Scans the whole table instead of stopping at the first hit, so a flag left over from an older
  // edition fails the expectation. Returns -1 when nothing is flagged, which keeps a featured
  // entry 0 distinguishable from none.
  int flagged(bool (*isSet)(const Controller&, std::size_t), std::size_t count) {
    int found = -1;
    for (std::size_t i = 0; i < count; ++i) {
      if (isSet(c(), i)) {
        EXPECT_EQ(found, -1) << "more than one is featured";
        found = static_cast<int>(i);
      }
    }
    return found;
  }
  int featuredAd() {
    return flagged([](const Controller& k, std::size_t i) { return k.adTypes[i].adBoosted; },
                   c().adTypes.size());
  }
  int featuredSkill() {
    return flagged([](const Controller& k, std::size_t i) { return k.skills[i].busted; },
                   c().skills.size());
  }
  // Keeps the trace of the game draws: "r" and the number for each candidate, followed by "est"
  // when it is refused. The digit test drops other lines that merely start with r, and the size
  // test guards the read of the second character. The advertiser and skill draws leave no such
  // line.
  std::vector<std::string> drawLines() {
    std::vector<std::string> out;
    for (const LogLine& l : log.takeNew()) {
      if (l.text == "est" ||
          (l.text.size() > 1 && l.text[0] == 'r' && std::isdigit(l.text[1]) != 0)) {
        out.push_back(l.text);
      }
    }
    return out;
  }
  // A later start with an edition that asks to be replaced, on queued draws.
  void launchWithPreviousEdition(std::array<int, 4> previous) {
    store.setInt("FirstLoad", 1);
    store.setInt("JobRevenueStart", 1);
    // A zero here is what asks for the replacement; a finished first edition leaves 1. This path
    // draws no lifetime, so the queue starts directly with the candidates for slot 0.
    store.setInt("NewsRefreshed", 0);
    for (int k = 0; k < 4; ++k)
      store.setInt(std::to_string(k) + "iconGame", previous[static_cast<std::size_t>(k)]);
    useScriptedRandom();
  }
  void queue(std::initializer_list<int> values) {
    for (int v : values) scripted->pushInt(v);
  }
};

TEST_F(News, TheFirstEditionNeverFeaturesGameZero) {
  useScriptedRandom();
  queue({15});                      // the first edition's lifetime
  // Slot 0 refuses 0 and takes 1, slot 1 refuses 0 and takes 2, then 3 and 4 fit at once. The last
  // two numbers are the advertiser, 6, and the skill, 2.
  queue({0, 1, 0, 2, 3, 4, 6, 2});  // every 0 is refused: all slots still read 0
  launch();
  EXPECT_TRUE(scripted->empty());
  EXPECT_EQ(slots(), (std::array<int, 4>{1, 2, 3, 4}));
  EXPECT_EQ(drawLines(),
            (std::vector<std::string>{"r0", "est", "r1", "r0", "est", "r2", "r3", "r4"}));
  EXPECT_EQ(boostedGames(), (std::set<std::size_t>{1, 2, 3, 4}));
  EXPECT_EQ(store.getInt("ADTypeBuff"), 6);
  EXPECT_EQ(featuredAd(), 6);
  EXPECT_EQ(store.getInt("BuffSkillInt"), 2);
  EXPECT_EQ(featuredSkill(), 2);
  EXPECT_EQ(store.getInt("NewsRefreshed"), 1);
  EXPECT_EQ(store.getInt("DateEndPost"), 15);
}

// A candidate is checked against what all four slots hold at that moment, and the slots are
// overwritten one by one. The old 3 is therefore refused for slot 0 but accepted for slot 1, once
// slot 0 holds 20. Three of the four old games return this way, each in a different slot.
TEST_F(News, ANewEditionRefusesTheGamesStillStoredInItsOwnAndLaterSlots) {
  launchWithPreviousEdition({3, 7, 9, 11});
  queue({3, 9, 7, 20});  // slot 0: its own 3 and the later 9 and 7 are refused
  queue({20, 3});        // slot 1: 20 is taken; 3 is free again
  queue({9, 7});         // slot 2: its own 9 is refused; 7 left slot 1
  queue({11, 9});        // slot 3: its own 11 is refused; 9 left slot 2
  queue({1, 0});
  launch();
  EXPECT_TRUE(scripted->empty());
  EXPECT_EQ(slots(), (std::array<int, 4>{20, 3, 7, 9}));
  EXPECT_EQ(drawLines(),
            (std::vector<std::string>{"r3", "est", "r9", "est", "r7", "est", "r20", "r20", "est",
                                      "r3", "r9", "est", "r7", "r11", "est", "r9"}));
  EXPECT_EQ(boostedGames(), (std::set<std::size_t>{20, 3, 7, 9}));
  EXPECT_EQ(featuredAd(), 1);
  EXPECT_EQ(featuredSkill(), 0);
}

TEST_F(News, TheDayClockReplacesAnEditionOnTheDayItReachesItsEnd) {
  launchWithPreviousEdition({3, 7, 9, 11});
  // None of 5, 6, 8 and 10 is in the previous edition, so each is taken at the first try; 2 and 1
  // are the advertiser and the skill.
  queue({5, 6, 8, 10, 2, 1});
  launch();
  store.setInt("DateEndPost", 10);
  store.setInt("DatePost", 8);
  // Puts the clock at the end of a day, so the short run below is enough to turn it. Day 9 is
  // still short of the end at 10, and the edition stays.
  c().time = 45;
  run(0.04);
  EXPECT_EQ(store.getInt("DatePost"), 9);
  EXPECT_EQ(c().newspaperDateLabel()->text->text, "9 " + lang->text("DAYSAGO"));
  // The tenth day: a new lifetime and edition in the same tick; the label still says 10.
  queue({24, 30, 31, 32, 33, 4, 2});
  c().time = 45;
  run(0.04);
  EXPECT_TRUE(scripted->empty());
  // The age restarts at 0 and the end becomes 24, the first number queued: the lifetime is drawn
  // before the four games, the advertiser and the skill.
  EXPECT_EQ(store.getInt("DatePost"), 0);
  EXPECT_EQ(store.getInt("DateEndPost"), 24);
  EXPECT_EQ(c().newspaperDateLabel()->text->text, "10 " + lang->text("DAYSAGO"));
  EXPECT_EQ(slots(), (std::array<int, 4>{30, 31, 32, 33}));
  EXPECT_EQ(boostedGames(), (std::set<std::size_t>{30, 31, 32, 33}))
      << "the old edition's flags are cleared";
  EXPECT_EQ(featuredAd(), 4);
  EXPECT_EQ(featuredSkill(), 2);
}

TEST_F(News, ARestartKeepsTheEditionItsAgeAndItsFlags) {
  launch();
  store.setInt("DatePost", 4);
  const auto before = slots();
  const auto games = boostedGames();
  const int ad = featuredAd();
  const int skill = featuredSkill();
  // Discards the lines of the first launch, so that drawLines() sees only what the restart logs.
  log.takeNew();
  relaunch();
  EXPECT_TRUE(drawLines().empty()) << "nothing is drawn again";
  EXPECT_EQ(slots(), before);
  EXPECT_EQ(boostedGames(), games);
  // Without this, two empty sets would also compare equal.
  EXPECT_EQ(games.size(), 4U);
  EXPECT_EQ(featuredAd(), ad);
  EXPECT_EQ(featuredSkill(), skill);
  EXPECT_EQ(store.getInt("DatePost"), 4);
}

TEST_F(News, AStoredNumberOutsideItsTableIsDrawnAnewNotUsed) {
  struct Case {
    const char* key;
    int value;
  };
  const Case cases[] = {
      {"2iconGame", 60}, {"0iconGame", -1}, {"ADTypeBuff", 12}, {"BuffSkillInt", 3}};
  for (const Case& k : cases) {
    // A fresh store makes each case begin with a valid first edition, in which just one number is
    // then damaged.
    store = PrefStore{};
    launch();
    store.setInt(k.key, k.value);
    // An age other than 0 is needed here, or the reset checked after the restart would prove
    // nothing.
    store.setInt("DatePost", 7);
    relaunch();
    EXPECT_EQ(store.getInt("DatePost"), 0) << k.key << ": a drawn edition is a new one";
    EXPECT_TRUE(log.contains(
        "newspaper: the stored edition names an entry that does not exist; drawing a new one"))
        << k.key;
    EXPECT_NE(store.getInt(k.key), k.value) << k.key;
    for (int g : slots())
      EXPECT_TRUE(g >= 0 && g < static_cast<int>(c().gamesShops.size())) << k.key;
    // Four flags also mean four different games, since a repeated slot would leave the set
    // smaller.
    EXPECT_EQ(boostedGames().size(), 4U) << k.key;
    EXPECT_GE(featuredAd(), 0) << k.key;
    EXPECT_GE(featuredSkill(), 0) << k.key;
  }
}

TEST_F(News, TheNewspaperShowsTheEdition) {
  launch();
  store.setInt("DatePost", 3);
  c().ButtonsCall("NewsPaper");
  run(1.1);
  ASSERT_TRUE(c().PanelNewsPaper->activeSelf());
  // The group's order is fixed: 0 to 3 are the games in slot order, 4 the advertiser, 5 the skill
  // and 6 the age.
  const auto& labels = c().visualShop->objs[VisualShop::kNewspaperGroup];
  const auto s = slots();
  for (std::size_t k = 0; k < 4; ++k) {
    const GamesShop& game = c().gamesShops[static_cast<std::size_t>(s[k])];
    EXPECT_EQ(labels[k]->tag, "FirstDivGames");
    EXPECT_EQ(labels[k]->image->sprite, game.img) << k;
    EXPECT_EQ(labels[k]->child(0).text->text, game.nameProduct) << k;
  }
  const ADType& ad = c().adTypes[static_cast<std::size_t>(store.getInt("ADTypeBuff"))];
  EXPECT_EQ(labels[4]->image->sprite, ad.adIMG);
  EXPECT_EQ(labels[5]->text->text,
            lang->text("SKILLTOBOOST") + " " +
                c().skills[static_cast<std::size_t>(store.getInt("BuffSkillInt"))].NameSkill);
  EXPECT_EQ(labels[6]->text->text, "3 " + lang->text("DAYSAGO"));
}

TEST_F(News, FeaturedGamesAndTheAdvertiserAreMarkedWhereThePlayerChoosesThem) {
  launch();
  const auto s = slots();
  const int ad = store.getInt("ADTypeBuff");
  c().ButtonsCall("GamesShop");
  run(1.1);
  for (std::size_t g = 0; g < c().gamesShops.size(); ++g) {
    ViewObject* price = c().visualShop->objs[1][g];
    // An entry of the price group can be null; such a game has no badge to check.
    if (price == nullptr) continue;
    const ViewObject* badge = price->parent()->parent()->childNamed("Trending");
    ASSERT_NE(badge, nullptr);
    // Checked both ways: a featured game must show the badge and every other listed game must not.
    EXPECT_EQ(badge->activeSelf(), std::find(s.begin(), s.end(), static_cast<int>(g)) != s.end())
        << g;
  }
  c().ButtonsCall("ExitGamesShop");
  run(1.1);
  c().ButtonsCall("AdPick");
  run(1.1);
  // Rows are matched by their own id, so their order on the screen does not matter.
  for (const Controller::AdRow& row : c().AdObjs) {
    const ViewObject* badge = row.gameObjects[0]->parent()->childNamed("Trending");
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->activeSelf(), row.id == ad) << row.id;
  }
}

}  // namespace
}  // namespace kv::test
