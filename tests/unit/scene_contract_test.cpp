// SPDX-License-Identifier: MIT
// Walks the main scene and checks that every object, child index and part that
// the game logic reaches exists, so that a change to a builder cannot leave a
// lookup dangling at run time.
#include <set>

#include "core/Denomination.h"
#include "economy/JobController.h"
#include "economy/ShopLayout.h"
#include "economy/VisualShop.h"
#include "onboarding/ChannelAndCharacter.h"
#include "onboarding/CreationLayout.h"
#include "scenes/Screens.h"
#include "stream/Bars.h"
#include "stream/StreamController.h"
#include "stream/StreamLayout.h"
#include "support/MainSceneFixture.h"
#include "video/SelectTypeVideo.h"

namespace kv::test {
namespace {

// Launches the main scene and compares the ways the game reaches into it: the references held by
// the controller and its helpers, the paths and names resolved by obj(), and the components the
// scene owns. GoogleTest builds a fresh fixture and runs SetUp before each test, so every test
// reads a scene it launched itself. ASSERT guards sizes and pointers that later lines index or
// dereference, because it leaves the test at once, while EXPECT records a mismatch and goes on.
// Parts such as image, text or button are optional, so their truth value says whether the object
// has them.
class SceneContract : public MainSceneFixture {
 protected:
  void SetUp() override {
    // The value has to be in the store before launch(), or the starting game could not find it
    // there.
    store.setInt("FirstLoad", 1);
    launch();
  }
};

// Every route of the navigator: its name is matched once (a second row of a name
// would never run), and every panel it shows or hides is a part of the main scene.
TEST_F(SceneContract, EveryPanelTheNavigatorSwitchesExists) {
  Controller& c = controller();
  const ViewObject& root = rt->scene()->root();
  // Climbs the parent links until it meets the root or runs out of parents. A detached object ends
  // at null and gives false; the root itself gives true.
  auto inScene = [&root](const ViewObject* o) {
    while (o != nullptr && o != &root) o = o->parent();
    return o == &root;
  };
  const auto& routes = c.navigator().routes();
  // A lower bound lets routes be added without touching the test, while an empty or badly
  // shortened table still fails instead of passing the loop below unchecked.
  EXPECT_GE(routes.size(), 50U);
  std::set<std::string> names;
  // Two routes may switch the same panel, so a set is used and the bound after the loop counts
  // distinct panels.
  std::set<const ViewObject*> panels;
  for (const Route& route : routes) {
    // insert() returns false in second when the name is already in the set, which is how a
    // repeated row is caught.
    EXPECT_TRUE(names.insert(route.name).second) << route.name << " has two rows";
    for (const auto* side : {&route.opens, &route.closes}) {
      // A route holds the address of a panel pointer, so *panel reads what that pointer holds now,
      // after launch. Null must end the test here, because the next message calls path() on it.
      for (ViewObject** panel : *side) {
        ASSERT_NE(*panel, nullptr) << route.name;
        EXPECT_TRUE(inScene(*panel)) << route.name << ": " << (*panel)->path();
        panels.insert(*panel);
      }
    }
  }
  EXPECT_GE(panels.size(), 25U) << "the screens the rows switch";
  // Every row of the list of screens made its owner, whose routes are among those above.
  EXPECT_EQ(c.screens().size(), screenList().size());
  // inScene accepts null and returns false, but the failure message calls path(), so null is ruled
  // out first.
  for (const ViewObject* o : {c.Zastavka, c.NotificationPanel, c.NotificationText}) {
    ASSERT_NE(o, nullptr);
    EXPECT_TRUE(inScene(o)) << o->path();
  }
  EXPECT_TRUE(c.Zastavka->blocksInput && c.Zastavka->animation && c.Zastavka->image);
  EXPECT_TRUE(c.NotificationPanel->animation && c.NotificationText->text &&
              c.NotificationText->animation);
  // This tests the resting position, not the active flag: an upper offset of -200 passes, one of
  // -150 fails.
  EXPECT_LE(c.NotificationPanel->rect.offsetMax.y, -199.0F) << "the popup must start hidden";
  ASSERT_EQ(c.KVBTNSOBJS.size(), 6U);
  for (ViewObject* m : c.KVBTNSOBJS) EXPECT_FALSE(m->activeSelf());
  ASSERT_EQ(c.ChannelAndCharacterMenuCreatingOBJ.size(), 5U);
  for (ViewObject* s : c.sources) ASSERT_TRUE(s != nullptr && s->sound);
  EXPECT_GE(c.clrs.size(), 7U);
}

// The settings parts and sounds are read by fixed position, so each size is asserted one past the
// highest index used: 12 for the caption at 11, and 8 for the sound at 7. Inserting a part in
// front of these shifts them and breaks the checks.
TEST_F(SceneContract, SettingsPartsAndSoundObjectsHaveWhatTheSwitchesUse) {
  Controller& c = controller();
  ASSERT_NE(c.SettingsPanel, nullptr);
  EXPECT_EQ(c.SettingsPanel->name, "SettingsPanel");
  const auto& s = c.settingsPanel;
  ASSERT_GE(s.size(), 12U);
  EXPECT_TRUE(s[1]->image && s[2]->image) << "the icons";
  EXPECT_TRUE(s[10]->text && s[11]->text) << "the captions";
  // A slot of this list may be null and is then accepted. The message still calls o->path(), which
  // works because GoogleTest builds it only on failure, and only a non-null object without an
  // animation can fail.
  for (ViewObject* o : s) EXPECT_TRUE(o == nullptr || o->animation) << o->path() << " cannot fade";
  ASSERT_GE(c.Audio.size(), 8U);
  EXPECT_TRUE(c.Audio[0]->sound && c.Audio[0]->sound->loop) << "the music";
  // Entries 5, 6 and 7 of Audio must be the very objects in sources, compared by address and in
  // the same order.
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(c.Audio[5 + i], c.sources[i]);
  EXPECT_EQ(obj("SoundSwitch").tag, "Sound");
  EXPECT_EQ(obj("MusicSwitch").tag, "Music");
  EXPECT_TRUE(obj("Apps/Settings").button && obj("MainRoom/Settings").button &&
              obj("ExitBTN").button);
}

TEST_F(SceneContract, TutorialPanelPartsHaveWhatTheyAreUsedFor) {
  Controller& c = controller();
  // The condition is read left to right, so a null panel or a missing button stops it before the
  // next member is touched.
  ASSERT_TRUE(c.TutorialPanel && c.TutorialPanel->button && c.TutorialPanel->button->onClick);
  EXPECT_EQ(c.TutorialPanel->name, "TutorialPanel");
  EXPECT_FALSE(c.TutorialPanel->activeSelf()) << "the panel starts hidden";
  const auto t = c.TutorialOBJS.all();
  ASSERT_GE(t.size(), 6U);
  for (ViewObject* o : t) ASSERT_NE(o, nullptr);
  EXPECT_TRUE(t[0]->animation);
  EXPECT_TRUE(t[1]->image && t[1]->animation) << "the guide";
  EXPECT_TRUE(t[3]->text && t[3]->animation) << "the line";
  ASSERT_GE(t[5]->childCount(), 1U) << "the picture frame";
  EXPECT_TRUE(t[5]->child(0).image);
  EXPECT_FALSE(t[5]->activeSelf());
  // The picture is reachable in two ways, by its own member and as child 0 of part 5. Putting
  // another child in front of it inside the frame would make the two disagree.
  EXPECT_EQ(c.TutorialOBJS.picture, &t[5]->child(0)) << "the picture is the frame's";
}

// Parts 0 and 2 only have to exist, while the others need the component checked at their index.
// Parts 4 and 5 must be animated images that are also marked as filled.
TEST_F(SceneContract, RecordingPanelPartsHaveWhatTheyAreUsedFor) {
  const auto& r = controller().recordingPanel;
  ASSERT_GE(r.size(), 9U);
  for (ViewObject* o : r) ASSERT_NE(o, nullptr);
  EXPECT_TRUE(r[1]->image && r[1]->animation);
  EXPECT_TRUE(r[3]->button);
  EXPECT_TRUE(r[4]->image && r[4]->image->filled && r[4]->animation);
  EXPECT_TRUE(r[5]->image && r[5]->image->filled && r[5]->animation);
  EXPECT_TRUE(r[6]->button);
  EXPECT_TRUE(r[7]->text && r[8]->text);
  ViewObject& time = obj("RecordingPanelOBJ/InProduction/TimeAmount");
  EXPECT_TRUE(time.text);
}

TEST_F(SceneContract, CountersCarryTheirComponent) {
  // A multiset keeps repeats, so count() tells a missing component (0) from one placed twice (2);
  // a plain set would hide the second.
  std::multiset<std::string> named;
  for (const auto& comp : rt->scene()->components()) {
    // The cast gives null for components of other types, which are passed over.
    if (auto* d = dynamic_cast<Denomination*>(comp.get())) named.insert(d->object().name);
  }
  for (const char* n : {"Money", "Followers", "LVLText"}) EXPECT_EQ(named.count(n), 1U) << n;
  // The countdown on the recording panel, and its driver on the HUD, which is always shown.
  EXPECT_EQ(named.count("TimeAmount"), 2U);
  EXPECT_TRUE(obj("HUD/Money").shown());
  EXPECT_TRUE(obj("HUD/TimeAmount").shown());
}

// Video production: the hub, the setup panel's groups and rows, the details
// popup, the results, the top videos and the skills, by the indexes the logic reads.
TEST_F(SceneContract, VideoProductionObjectsHaveTheirIndexes) {
  Controller& c = controller();
  ASSERT_GE(c.SelectTypeVideo->childCount(), 2U);
  ViewObject& streamEntry = c.SelectTypeVideo->child(1);
  // More than two children are needed because child 2 of this entry is compared with the stream
  // lock further down.
  EXPECT_TRUE(streamEntry.button && streamEntry.childCount() > 2);
  ASSERT_NE(c.selectTypeVideo, nullptr);
  EXPECT_EQ(c.selectTypeVideo->CreateVideo->name, "CreateVideo");
  EXPECT_FALSE(c.selectTypeVideo->BGs.empty());
  for (ViewObject* o : {c.selectTypeVideo->SelectGame, c.selectTypeVideo->SelectType,
                        c.selectTypeVideo->Galka, c.selectTypeVideo->SelectedTypeOrGameOfStream}) {
    ASSERT_NE(o, nullptr);
  }
  EXPECT_TRUE(c.selectTypeVideo->SelectGame->child(0).image);
  ASSERT_TRUE(c.Dropdown != nullptr && c.Dropdown->dropdown);
  // The dropdown and requestedQualites both need ten entries, so that each option index from 0 to
  // 9 is also valid in the other list.
  EXPECT_EQ(c.Dropdown->dropdown->options.size(), 10U);
  EXPECT_EQ(c.requestedQualites.size(), 10U);

  const auto& g = c.createVideo.divs_;
  ASSERT_EQ(g.size(), 7U);
  // The least length of each group, one past the highest index read below: group 2 is read up to
  // index 3 and needs 4, group 3 up to index 6 and needs 7. Reading a further index means raising
  // the number here.
  const std::size_t sizes[] = {1, 1, 4, 7, 1, 1, 1};
  for (std::size_t i = 0; i < 7; ++i) {
    ASSERT_GE(g[i].gameObjects.size(), sizes[i]) << "group " << i;
    for (ViewObject* o : g[i].gameObjects) ASSERT_NE(o, nullptr) << "group " << i;
  }
  EXPECT_TRUE(g[0].gameObjects[0]->image && g[1].gameObjects[0]->image);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(g[2].gameObjects[i]->text);
  EXPECT_TRUE(g[2].gameObjects[3]->richText && g[3].gameObjects[6]->richText);
  for (std::size_t i = 0; i < 6; ++i) EXPECT_TRUE(g[3].gameObjects[i]->text);
  // Group 4 holds the text object inside the field, so the input is looked for on its parent.
  // Group 5 holds the input object itself.
  EXPECT_TRUE(g[4].gameObjects[0]->text && g[4].gameObjects[0]->parent()->input);
  EXPECT_EQ(g[4].gameObjects[0]->parent()->name, "VideoName");
  EXPECT_TRUE(g[5].gameObjects[0]->input);
  EXPECT_EQ(g[5].gameObjects[0]->name, "SponsoredInput");
  EXPECT_TRUE(g[6].gameObjects[0]->text);
  for (const char* row : {"Camera", "Montage", "Voice", "Quality", "Background", "Music", "Humor",
                          "Creativity", "Lamp", "Sponsored"}) {
    ViewObject& r = obj(std::string("VideoPanel/Setup/Content/Qualities/") + row);
    EXPECT_TRUE(r.childNamed("Plus") && r.childNamed("Plus")->button) << row;
    EXPECT_TRUE(r.childNamed("Minus") && r.childNamed("Minus")->button) << row;
    ASSERT_GE(r.childCount(), 4U) << row;
    // The Sponsored row needs the buttons and four children like the rest, but no text under its
    // fourth child.
    if (std::string(row) != "Sponsored") {
      EXPECT_TRUE(r.child(3).child(0).text) << row;
    }
  }

  ASSERT_NE(c.PanelSelectGameOBJ, nullptr);
  ASSERT_GE(c.PanelSelectGame.size(), 20U);
  EXPECT_TRUE(c.PanelSelectGame[2]->text);
  // The pattern repeats every six entries: images sit under entries 3, 9 and 15, and texts at 7,
  // 13 and 19. Entry 19 is the highest read, hence the twenty entries asserted above.
  for (std::size_t i : {3, 9, 15}) EXPECT_TRUE(c.PanelSelectGame[i]->child(0).image) << i;
  for (std::size_t i : {7, 13, 19}) EXPECT_TRUE(c.PanelSelectGame[i]->text) << i;
  EXPECT_TRUE(obj("PanelSelectGameOBJ/Card/AcceptSelectGame").button->onClick);
  EXPECT_TRUE(obj("PanelSelectGameOBJ/Card/DeclineSelectGame").button->onClick);

  // The fourteen entries are split by position: 0 to 5 belong to the counters, 6 is the video
  // name, 7 to 9 are comments, 10 to 12 are further texts and 13 is an image.
  ASSERT_EQ(c.EndScreenComm.size(), 14U);
  ASSERT_GE(c.endScreenComments.size(), 10U);
  for (ViewObject* o : c.EndScreenComm) ASSERT_NE(o, nullptr);
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(c.EndScreenComm[i]->name, "Text");
  EXPECT_EQ(c.EndScreenComm[6]->name, "Video Name");
  for (std::size_t i = 7; i < 10; ++i) {
    EXPECT_EQ(c.EndScreenComm[i]->name, "Comment");
    EXPECT_TRUE(c.EndScreenComm[i]->parent()->image);
  }
  for (std::size_t i = 10; i < 13; ++i) EXPECT_TRUE(c.EndScreenComm[i]->text);
  EXPECT_TRUE(c.EndScreenComm[13]->image);
  ASSERT_EQ(c.EndScreenCounters.size(), 6U);
  // Addresses are compared because the first six entries all carry the name Text, so a check by
  // name could not notice two swapped counters.
  for (std::size_t i = 0; i < 6; ++i)
    EXPECT_EQ(&c.EndScreenCounters[i]->object(), c.EndScreenComm[i]);
  ASSERT_EQ(c.LikesBTN.size(), 3U);
  for (ViewObject* like : c.LikesBTN) EXPECT_TRUE(like->button && like->button->onClick);

  ASSERT_EQ(c.Top3VidsOBJS.size(), 4U);
  ASSERT_EQ(c.Top3Counters.size(), 18U);
  // The eighteen counters are three cards of six, stored card by card. Card 1, field 2 is counter
  // 1 * 6 + 2 = 8 and must sit on child(5).child(1) of that card. Field 5 reaches child 8, which
  // is why a card needs nine children.
  for (std::size_t s = 0; s < 3; ++s) {
    ViewObject& card = *c.Top3VidsOBJS[s];
    ASSERT_GE(card.childCount(), 9U);
    EXPECT_TRUE(card.child(0).image && card.child(1).text);
    for (std::size_t f = 0; f < 6; ++f)
      EXPECT_EQ(&c.Top3Counters[s * 6 + f]->object(), &card.child(3 + f).child(1));
  }
  EXPECT_TRUE(c.Top3VidsOBJS[3]->text);

  ASSERT_EQ(c.skillsOBJS.size(), 3U);
  for (ViewObject* row : c.skillsOBJS) {
    // Child 6 is the highest one read, so seven are required. Child 5 holds the level text and the
    // bar, child 6 the text that is later matched with need.
    ASSERT_GE(row->childCount(), 7U);
    EXPECT_TRUE(row->child(5).child(0).text);
    EXPECT_TRUE(row->child(5).child(1).image && row->child(5).child(1).image->filled);
    EXPECT_TRUE(row->child(6).child(0).text);
  }

  // The game reads these panels by name: each name is the object at its position.
  const VideoProduction& v = c.production();
  EXPECT_EQ(v.hub.streamEntry, &c.SelectTypeVideo->child(1));
  EXPECT_EQ(v.hub.streamLock, &c.SelectTypeVideo->child(1).child(2));
  for (std::size_t k = 0; k < 3; ++k) {
    // kStatus and kProduct translate choice k into a position in PanelSelectGame. The icon lies
    // one level below its entry, while the product name is the entry itself.
    EXPECT_EQ(v.picker.statusIcons[k], &c.PanelSelectGame[picker::kStatus[k]]->child(0)) << k;
    EXPECT_EQ(v.picker.productNames[k], c.PanelSelectGame[picker::kProduct[k]]) << k;
  }
  const VideoResults& res = c.results();
  for (std::size_t s = 0; s < 3; ++s) {
    const TopVideoCard& card = res.top.cards[s];
    EXPECT_EQ(card.picture, &card.card->child(0));
    EXPECT_EQ(card.name, &card.card->child(1));
    for (std::size_t f = 0; f < 6; ++f)
      EXPECT_EQ(card.values[f], &card.card->child(3 + f).child(1));
  }
  for (std::size_t j = 0; j < 3; ++j) {
    const SkillRowRefs& row = res.skillRows[j];
    EXPECT_EQ(row.level, &row.row->child(5).child(0)) << j;
    EXPECT_EQ(row.bar, &row.row->child(5).child(1)) << j;
    EXPECT_EQ(row.need, &row.row->child(6).child(0)) << j;
  }
}

// Every control bound to the navigator is reachable by the naming rule: its name
// is the navigator name followed by "Btn", and pressing it calls that name.
TEST_F(SceneContract, NavigatorButtonsFollowTheNamingRule) {
  // Walks the whole tree with its own stack rather than by recursion. Active flags are not tested,
  // so buttons inside hidden panels are checked as well.
  std::vector<ViewObject*> stack{&rt->scene()->root()};
  int checked = 0;
  while (!stack.empty()) {
    ViewObject* o = stack.back();
    stack.pop_back();
    for (const auto& ch : o->children()) stack.push_back(ch.get());
    // The length is tested first because size() - 3 is unsigned and would wrap around for a
    // shorter name. A name that is just Btn is skipped too, as no navigator name would be left in
    // front of it.
    if (!o->button || o->name.size() <= 3 || o->name.substr(o->name.size() - 3) != "Btn") continue;
    EXPECT_TRUE(o->button->onClick) << o->path() << " has no binding";
    ++checked;
  }
  // Without this count, a scene in which no button name ends in Btn would pass with nothing
  // checked.
  EXPECT_GT(checked, 30);
}

// The shops, the library, the partner and advertiser lists, the channel
// information and the creation forms: the child indexes their handlers reach.
TEST_F(SceneContract, EconomyAndCreationObjectsHaveTheirChildren) {
  Controller& c = controller();
  // The object's name is the shop slot's index, starting at 0, so slot 2 is looked up at
  // PanelShop/Components/Content/2.
  for (std::size_t k = 0; k < c.ShopStruct.size(); ++k) {
    ViewObject& b = obj("PanelShop/Components/Content/" + std::to_string(k));
    EXPECT_EQ(b.tag, "Component");
    ASSERT_GE(b.childCount(), 9U) << k;
    EXPECT_TRUE(b.child(5).text && b.child(6).child(0).richText && b.child(7).child(0).richText)
        << k;
    EXPECT_TRUE(b.child(8).image && b.child(8).animation && b.child(8).child(0).image &&
                b.child(8).child(0).animation);
  }
  ASSERT_TRUE(c.MontageIcon && c.MontageIcon->image);
  ASSERT_TRUE(c.MoneyText && c.MoneyText->animation &&
              !c.MoneyText->animation->defaultClip.empty());
  ASSERT_TRUE(c.PanelShopGame && c.PanelShopGame->animation);
  ASSERT_GE(c.PanelBuyGame.size(), 23U);
  // Each entry is tested for null before its part is read, so a gap in the list is reported with
  // its index.
  for (std::size_t i : {2U, 7U, 13U, 19U})
    EXPECT_TRUE(c.PanelBuyGame[i] && c.PanelBuyGame[i]->text) << i;
  for (std::size_t i : {3U, 9U, 15U})
    EXPECT_TRUE(c.PanelBuyGame[i] && c.PanelBuyGame[i]->child(0).image) << i;
  EXPECT_TRUE(c.PanelBuyGame[22] && c.PanelBuyGame[22]->richText);
  for (const char* name : {"AcceptBuyGame", "DeclineBuyGame"})
    EXPECT_TRUE(obj(name).button) << name;
  for (std::size_t n = 0; n < c.gamesShops.size(); ++n) {
    // Entries are named by the game's index in the table, not by a running count. If game 2 is not
    // for sale, game 3 is still looked up under 3.
    if (!c.gamesShops[n].forSale) continue;
    ViewObject& g = obj("PanelShopGames/Games/Content/" + std::to_string(n));
    EXPECT_EQ(g.tag, "Game");
    EXPECT_EQ(g.child(2).child(0).tag, "GamesShopPrice");
    EXPECT_TRUE(g.child(2).child(1).text);
  }
  // The library may have one slot fewer than the game table has rows.
  ASSERT_GE(c.libraryGames.size(), c.gamesShops.size() - 1);
  for (const auto& slot : c.libraryGames) {
    ASSERT_TRUE(slot.iconGame && slot.iconGame->image && slot.textName && slot.textName->text);
    // Climbs two levels from the icon to its entry, then comes back down by index: child 1 must
    // lead to the icon and child 2 to the name. An extra layer around the icon would break the
    // path in both directions.
    ViewObject* entry = slot.iconGame->parent()->parent();
    EXPECT_EQ(entry->tag, "SelectGame");
    EXPECT_EQ(&entry->child(1).child(0), slot.iconGame);
    EXPECT_EQ(&entry->child(2).child(0), slot.textName);
    EXPECT_TRUE(entry->child(0).image && entry->child(1).image);
  }
  // The scene list and the data table must be equally long, so a car added to the table without an
  // object in the scene fails here. Partners and advertisers below follow the same rule.
  ASSERT_EQ(c.CarShopOBJS.size(), c.carShop.size());
  for (ViewObject* car : c.CarShopOBJS) {
    ASSERT_GE(car->childCount(), 7U);
    EXPECT_TRUE(car->child(shop_layout::kCarPrice).child(0).richText &&
                car->child(shop_layout::kCarName).text && car->tag == "Car");
  }
  ASSERT_EQ(c.ClothesOBJS.size(), 12U);
  for (ViewObject* o : c.ClothesOBJS)
    EXPECT_TRUE(o->child(0).image && o->child(1).child(1).richText);
  ASSERT_EQ(c.PartnersOBJS.size(), c.partners.size());
  for (ViewObject* p : c.PartnersOBJS) EXPECT_TRUE(p->tag == "Partners" && p->child(1).text);
  ASSERT_EQ(c.AdObjs.size(), c.adTypes.size());
  for (const auto& row : c.AdObjs) {
    ASSERT_EQ(row.gameObjects.size(), 2U);
    EXPECT_TRUE(row.gameObjects[0]->text && row.gameObjects[1]->richText);
    // The tag is expected on the row, which is reached as the parent of its first label.
    EXPECT_EQ(row.gameObjects[0]->parent()->tag, "ADSelect");
  }
  ASSERT_NE(c.visualShop, nullptr);
  const auto& info = c.visualShop->objs[4];
  // The size is exact: label 0 is rich text, 1 to 7 are plain text, 8 and 9 are images.
  ASSERT_EQ(info.size(), 10U);
  EXPECT_TRUE(info[0]->richText && info[8]->image && info[9]->image);
  for (std::size_t i = 1; i < 8; ++i) EXPECT_TRUE(info[i]->text) << i;
  ASSERT_NE(c.channelAndCharacter, nullptr);
  EXPECT_GE(obj("ChannelIcons").childCount(), 12U);
  EXPECT_EQ(obj("CharacterTypes").childCount(), 2U);
  EXPECT_EQ(obj("CharacterLooks").childCount(), 12U);
  for (const ViewObject* look : c.channelAndCharacter->characterLookButtons) {
    // The layout constants are child positions, so comparing the name found at each one catches a
    // reordering of the children.
    EXPECT_EQ(look->child(creationlayout::kLookRing).name, "Ring") << look->name;
    EXPECT_EQ(look->child(creationlayout::kLookPicture).name, "Picture") << look->name;
  }
  for (const char* name : {"NameChannel", "NameCharacter"}) EXPECT_TRUE(obj(name).input) << name;
}

// Every fill bar carries the bar component, on an image drawn as a partial fill,
// and its tag or name selects the kind it is placed for.
TEST_F(SceneContract, FillBarsCarryTheirComponent) {
  std::multiset<std::string> kinds;
  for (const auto& comp : rt->scene()->components()) {
    auto* bar = dynamic_cast<Bars*>(comp.get());
    if (bar == nullptr) continue;
    const ViewObject& o = bar->object();
    EXPECT_TRUE(o.image && o.image->filled) << o.path();
    EXPECT_NE(Bars::kindOf(o), Bars::Kind::None) << o.path();
    // Addresses are compared: each bar must be wired to this controller's own bars object.
    EXPECT_EQ(&bar->setUp(), &controller().bars()) << o.path();
    // The tag is counted when there is one, and the name only when the tag is empty.
    kinds.insert(o.tag.empty() ? o.name : o.tag);
  }
  EXPECT_EQ(kinds.count("Skills"), 3U);
  EXPECT_EQ(kinds.count("EXPBar"), 1U);
  EXPECT_EQ(kinds.count("BuffJob"), 1U);
  EXPECT_EQ(kinds.count("JobLock"), 1U);
  EXPECT_EQ(kinds.count("StreamIco"), 1U);
  EXPECT_EQ(kinds.count("Lock"), 1U);
  EXPECT_EQ(kinds.count("BuffJob"), 1U);
  EXPECT_EQ(kinds.count("JobLock"), 1U);
  for (const char* skill : {"0", "1", "2"}) {
    // The bar's name is just the skill's number, as in SkillsPanel/Skill1/Level/1, so it is the
    // tag that has to mark it as a skill bar.
    EXPECT_EQ(obj(std::string("SkillsPanel/Skill") + skill + "/Level/" + skill).tag, "Skills")
        << skill;
  }
}

// The job screens and the newspaper: the card children the job list writes, the
// break overlay at child 7 of the work area, every reference of the job
// controller, and the newspaper labels at their positions of the shop display.
TEST_F(SceneContract, JobAndNewspaperObjectsHaveTheirIndexes) {
  Controller& c = controller();
  ASSERT_EQ(c.JobsPanel.size(), c.jobController->jobsVariants.size());
  for (std::size_t k = 0; k < c.JobsPanel.size(); ++k) {
    const ViewObject& card = *c.JobsPanel[k];
    // A card's name must be its own position written as text, so the cards cannot be reordered
    // without renaming them.
    EXPECT_EQ(card.name, std::to_string(k));
    EXPECT_TRUE(card.button.has_value());
    // The count must be strictly greater than the index, since child(n) needs at least n + 1
    // children. The same holds for the caption inside the lock.
    ASSERT_GT(card.childCount(), JobController::kCardLock);
    EXPECT_TRUE(card.child(JobController::kCardRate).richText.has_value());
    EXPECT_EQ(card.child(JobController::kCardWork).name, "JobSelectBtn");
    const ViewObject& lock = card.child(JobController::kCardLock);
    EXPECT_EQ(lock.name, "Lock");
    ASSERT_GT(lock.childCount(), JobController::kLockCaption);
    EXPECT_TRUE(lock.child(JobController::kLockCaption).text.has_value());
  }
  ASSERT_GE(c.JobWorkArea->childCount(), 8U);
  EXPECT_EQ(c.JobWorkArea->child(7).name, "JobLock");
  // The overlay and the bar on it share one name, so the path repeats JobLock to reach the inner
  // object.
  EXPECT_EQ(obj("JobWorkArea/JobLock/JobLock").image->filled, true)
      << "the break's bar sits on the overlay";
  const JobController& j = *c.jobController;
  for (const ViewObject* o :
       {j.IcoOfJob, j.UpgradeArrow1, j.UpgradeArrow2, j.LVLAround, j.effectTemplate}) {
    ASSERT_NE(o, nullptr);
    EXPECT_TRUE(o->image.has_value()) << o->path();
  }
  for (const ViewObject* o : {j.UpgradeArrow1, j.UpgradeArrow2})
    EXPECT_TRUE(o->animation.has_value());
  for (const ViewObject* o : {j.TextUpgradeJob, j.TextNameJob, j.LVLText}) {
    ASSERT_NE(o, nullptr);
    EXPECT_TRUE(o->text.has_value()) << o->path();
  }
  ASSERT_NE(j.RevenuePerClick, nullptr);
  EXPECT_TRUE(j.RevenuePerClick->richText.has_value());
  EXPECT_EQ(j.clickEffects.size(), JobController::kEffects);
  const auto& news = c.visualShop->objs[VisualShop::kNewspaperGroup];
  ASSERT_EQ(news.size(), 7U);
  // Expected tags by position. The loop below indexes this array up to news.size() - 1, so it must
  // stay as long as the asserted seven labels.
  const std::string tags[] = {"FirstDivGames", "FirstDivGames",  "FirstDivGames", "FirstDivGames",
                              "SecondDivAD",   "ThirdDivSkills", "DatePost"};
  // They lie on the sheet that scrolls over the newspaper's paper.
  ViewObject* paper = c.PanelNewsPaper->childNamed("Paper");
  ASSERT_NE(paper, nullptr);
  ASSERT_GT(paper->childCount(), 0U);
  for (std::size_t k = 0; k < news.size(); ++k) {
    EXPECT_EQ(news[k]->tag, tags[k]) << k;
    EXPECT_EQ(news[k]->parent(), &paper->child(0)) << k;
  }
  // The date label is the last of the seven, at index 6, and the controller's accessor must return
  // that same object.
  EXPECT_EQ(c.newspaperDateLabel(), news[6]);
}

// The stream panel: the references of the stream controller, by the children
// and parts the stream reaches, and the names scripts use.
TEST_F(SceneContract, StreamPanelObjectsHaveTheirParts) {
  Controller& c = controller();
  ASSERT_NE(c.streamController, nullptr);
  StreamController& s = *c.streamController;
  // The stream reached through the stream controller and the one reached through the main
  // controller must be one object, or the two would work on separate states.
  EXPECT_EQ(&s.stream(), &c.liveStream());
  ASSERT_TRUE(s.nicknamesData != nullptr && !s.nicknamesData->nicks.empty());
  // Placed directly under the root, the object has no panel above it that could be switched off
  // and take it along.
  EXPECT_TRUE(s.object().activeSelf() && s.object().parent() == &rt->scene()->root())
      << "the cooldown must run wherever the player is";
  EXPECT_FALSE(s.StartedStream);
  for (ViewObject* o :
       {s.Polzunok, s.DonatePanel, s.StartOrStopStream, s.RightSide, s.LeftSide, s.ExitStream}) {
    ASSERT_NE(o, nullptr);
  }
  // The object found by path is compared by address with the stored reference, so a reference to a
  // namesake elsewhere in the scene fails.
  EXPECT_EQ(&obj("StreamPan/Body/Content/Slider/Polzunok"), s.Polzunok);
  EXPECT_EQ(&obj("StreamPan/Body/Content/DonatePanel"), s.DonatePanel);
  EXPECT_EQ(&obj("StreamPan/Body/Content/StartOrStopStream"), s.StartOrStopStream);
  EXPECT_EQ(&obj("StreamPan/ExitStreamPanelBtn"), s.ExitStream);
  EXPECT_TRUE(s.StartOrStopStream->button && s.StartOrStopStream->button->onClick);
  ASSERT_GE(s.StartOrStopStream->childCount(), 3U);
  EXPECT_EQ(s.StartOrStopStream->child(0).name, "Text");
  EXPECT_TRUE(s.StartOrStopStream->child(0).text);
  EXPECT_EQ(s.StartOrStopStream->child(2).name, "Lock");
  // These references are direct pointers to children whose positions streamlayout names. The
  // donation label is a child of the banner, which is itself a child of the donation panel, so a
  // shift at either level shows up here.
  const StreamRefs& refs = c.liveStream().refs;
  EXPECT_EQ(refs.StartCaption, &s.StartOrStopStream->child(streamlayout::kStartCaption));
  EXPECT_EQ(refs.StartLock, &s.StartOrStopStream->child(streamlayout::kStartLock));
  EXPECT_EQ(refs.DonateBanner, &s.DonatePanel->child(streamlayout::kDonateBanner));
  EXPECT_EQ(refs.DonateLabel, &refs.DonateBanner->child(streamlayout::kLineLabel));
  // Both lists are indexed with the same i below, so their lengths must match first.
  ASSERT_EQ(refs.chatLabels.size(), refs.chatPanel.size());
  for (std::size_t i = 0; i < refs.chatPanel.size(); ++i) {
    EXPECT_EQ(refs.chatLabels[i], &refs.chatPanel[i]->child(streamlayout::kLineLabel)) << i;
  }
  EXPECT_EQ(&obj("StreamPan/TypeName"), c.StreamChoiceText);
  EXPECT_FALSE(s.StartOrStopStream->child(2).activeSelf());
  // The lock starts hidden, yet the button inside it must already have its handler.
  EXPECT_TRUE(obj("StartOrStopStream/Lock/Cover/SkipTimeBtn").button->onClick);
  for (ViewObject* side : {s.LeftSide, s.RightSide}) {
    // Both handlers are required: without onUp the side would not be told that the press has
    // ended.
    EXPECT_TRUE(side->pointer && side->pointer->onDown && side->pointer->onUp) << side->name;
    EXPECT_FALSE(side->activeSelf()) << side->name;
  }
  EXPECT_EQ(s.LeftSide->name, "LeftSide");
  EXPECT_EQ(s.RightSide->name, "RightSide");
  ASSERT_EQ(s.values.size(), 5U);
  for (std::size_t i = 0; i < 5; ++i) {
    // Each value object is named by its index, and the stored list must follow that order, so
    // values[3] is the object named 3.
    EXPECT_EQ(&obj("StreamPan/Body/Content/values/" + std::to_string(i)), s.values[i]);
    EXPECT_TRUE(s.values[i]->text) << i;
  }
  ASSERT_GE(s.chatPanel.size(), 3U);
  for (std::size_t i = 0; i < s.chatPanel.size(); ++i) {
    EXPECT_EQ(&obj("StreamPan/Body/Content/Chat/chatPanel/" + std::to_string(i)), s.chatPanel[i]);
    EXPECT_TRUE(s.chatPanel[i]->animation && !s.chatPanel[i]->animation->defaultClip.empty()) << i;
    EXPECT_TRUE(s.chatPanel[i]->child(0).text) << i;
  }
  ASSERT_GE(s.DonatePanel->childCount(), 2U);
  const ViewObject& banner = s.DonatePanel->child(1);
  // A clip name can be set and still match nothing, so it is looked up among the runtime's clips,
  // where null means there is no such clip.
  EXPECT_TRUE(banner.animation && rt->clips().find(banner.animation->defaultClip) != nullptr);
  EXPECT_TRUE(banner.child(0).text);
  // The loop above only asks for a clip name on each chat row; here the name on the first row is
  // also looked up.
  EXPECT_TRUE(rt->clips().find(s.chatPanel[0]->animation->defaultClip) != nullptr);
  EXPECT_FALSE(s.chatTexts.empty());
  EXPECT_FALSE(s.DonateTexts.empty());
  ASSERT_NE(c.StreamChoiceText, nullptr);
  EXPECT_TRUE(c.StreamChoiceText->text);
}

}  // namespace
}  // namespace kv::test
