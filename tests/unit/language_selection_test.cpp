// SPDX-License-Identifier: MIT
// Choosing a language and putting its texts on screen: the first-start panel,
// the check marks, applying a language (stored, reloaded, copied one second
// later) and opening the panel again.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "economy/JobController.h"
#include "localization/LanguageSelection.h"
#include "localization/LanguagesController.h"
#include "localization/SystemLanguage.h"
#include "localization/TextTranslator.h"
#include "scenes/ContentLists.h"
#include "stream/StreamController.h"
#include "support/MainSceneFixture.h"
#include "support/OneSceneFixture.h"

namespace kv::test {
namespace {

// The texts of one shipped language file, to compare what the game shows.
class Texts {
 public:
  // Works on a store and log of its own, so loading a language for comparison leaves the game's
  // stored choice and log untouched.
  explicit Texts(const std::string& code) : lang_(store_, testResources(), log_) {
    store_.setString("SelectedLanguage_", code);
    EXPECT_TRUE(lang_.TextToDownload());
  }
  // Checks that the key exists first: a missing key gives an empty text, which would match an
  // equally empty text in the game. The reference points into this object's table, so keep the
  // object alive while using it.
  const std::string& operator()(const std::string& key) const {
    EXPECT_EQ(lang_.Fields.count(key), 1U) << key;
    return lang_.text(key);
  }

 private:
  PrefStore store_;
  Log log_;
  LanguagesManager lang_;
};

std::string key(const std::string& prefix, std::size_t i) {
  return prefix + std::to_string(i);
}

class LanguageSelection : public MainSceneFixture {
 protected:
  // Runs the click handler directly, but first requires that the object is shown and has one, so a
  // test cannot press what a player could not see. A failed ASSERT leaves this helper, not the
  // calling test.
  void press(const std::string& path) {
    ViewObject& o = obj(path);
    ASSERT_TRUE(o.shown() && o.button && o.button->onClick) << path;
    o.button->onClick(o);
  }
  bool marked(int row) {
    return obj("LanguageContent/" + std::to_string(row) + "/Check").activeSelf();
  }
  const std::string& label(const std::string& path) { return obj(path).text->text; }

  // Every list the language pass fills holds the texts of `t`, each element
  // from its own key, and every registered label shows its key's text.
  void expectEverythingIn(const Texts& t) {
    namespace cl = contentlists;
    // Each list's size is asserted before its elements are read, so a short list stops the check
    // instead of being read past its end, and an empty one cannot pass unnoticed.
    Controller& c = controller();
    ASSERT_EQ(c.Tips.size(), cl::kTips);
    for (std::size_t i = 0; i < c.Tips.size(); ++i) EXPECT_EQ(c.Tips[i], t(key("TIP", i)));
    // The order must match commentsVariables, as the keys are built from the position: entry 3,
    // negative comment 2 is looked up as QUALITYNEGATIVE2.
    const char* qualities[] = {"CAMERA", "MONTAGE", "VOICE",      "QUALITY", "BACKGROUND",
                               "MUSIC",  "HUMOR",   "CREATIVITY", "LAMP"};
    ASSERT_EQ(c.commentsTypes.commentsVariables.size(), 9U);
    for (std::size_t q = 0; q < 9; ++q) {
      const auto& v = c.commentsTypes.commentsVariables[q];
      ASSERT_EQ(v.commentsNegative.size(), cl::kQualityComments);
      ASSERT_EQ(v.commentsPositive.size(), cl::kQualityComments);
      for (std::size_t i = 0; i < cl::kQualityComments; ++i) {
        EXPECT_EQ(v.commentsNegative[i], t(key(std::string(qualities[q]) + "NEGATIVE", i)));
        EXPECT_EQ(v.commentsPositive[i], t(key(std::string(qualities[q]) + "POSITIVE", i)));
      }
    }
    ASSERT_EQ(c.commentsTypes.basicallyComments.size(), cl::kBasicComments);
    for (std::size_t i = 0; i < cl::kBasicComments; ++i)
      EXPECT_EQ(c.commentsTypes.basicallyComments[i], t(key("COMMENT", i)));
    ASSERT_EQ(c.streamController->chatTexts.size(), cl::kChatLines);
    for (std::size_t i = 0; i < cl::kChatLines; ++i)
      EXPECT_EQ(c.streamController->chatTexts[i], t(key("CHATTEXTS", i)));
    ASSERT_EQ(c.streamController->DonateTexts.size(), cl::kDonationLines);
    for (std::size_t i = 0; i < cl::kDonationLines; ++i)
      EXPECT_EQ(c.streamController->DonateTexts[i], t(key("DONATETEXT", i)));
    ASSERT_EQ(c.TutorialTexts_.size(), cl::kTutorialRows);
    for (std::size_t i = 0; i < cl::kTutorialRows; ++i)
      EXPECT_EQ(c.TutorialTexts_[i].Dialog, t(key("TUTORIALTEXTS", i)));
    ASSERT_EQ(c.Notifications.size(), cl::kNotifications);
    for (std::size_t i = 0; i < cl::kNotifications; ++i)
      EXPECT_EQ(c.Notifications[i], t(key("NOTIFICATION", i)));
    // Skill k is named after the category it grows from: 0 Humor, 1 Creativity, 2 Lamp.
    ASSERT_EQ(c.skills.size(), 3U);
    EXPECT_EQ(c.skills[0].NameSkill, t("HUMOR"));
    EXPECT_EQ(c.skills[1].NameSkill, t("CREATIVITY"));
    EXPECT_EQ(c.skills[2].NameSkill, t("LAMP"));
    // Only the third entry takes a text from the language file here, so the list needs at least
    // three; at(0) throws if that entry has no info line.
    ASSERT_GT(c.newsStruct.divs_.size(), 2U);
    EXPECT_EQ(c.newsStruct.divs_[2].info.at(0), t("SKILLTOBOOST"));
    EXPECT_EQ(c.notificationsCreateVideo[0], t("DONTSELECTEDPARTNERPROGRAM"));
    EXPECT_EQ(c.notificationsCreateVideo[1], t("SELECTEDPARTNERPROGRAM"));
    ASSERT_EQ(c.jobController->jobsVariants.size(), cl::kJobs);
    EXPECT_EQ(c.jobController->jobsVariants[0].nameJob, t("JOBCONSTRUCTION"));
    EXPECT_EQ(c.jobController->jobsVariants[1].nameJob, t("JOBWAITER"));
    EXPECT_EQ(c.jobController->jobsVariants[2].nameJob, t("JOBDELIVERY"));
    LanguagesController& front = *c.languagesController;
    // A floor rather than an exact count: it keeps the loop below from passing over an empty list,
    // while new labels can be added freely.
    ASSERT_GT(front.TextToTranslate.size(), 20U);
    for (ViewObject* l : front.TextToTranslate) {
      const TextTranslator* tr = front.translatorOf(*l);
      ASSERT_NE(tr, nullptr) << l->path();
      ASSERT_TRUE(l->text || l->input) << l->path();
      // A label shows its text either directly or, for an input field, as the placeholder.
      EXPECT_EQ(l->text ? l->text->text : l->input->placeholder, t(tr->key)) << l->path();
    }
  }
};

TEST_F(LanguageSelection, TheLanguageTableMatchesThePanelRows) {
  launch();
  Controller& c = controller();
  ASSERT_EQ(c.languagesManagement.size(), testContent().languages.size());
  // A save stores the index and the code: the first two rows keep their places,
  // new languages only ever go after them.
  const std::vector<std::string> codes = {"en", "ru", "de", "es", "fr", "pt-BR", "uk"};
  // At least as many, not exactly as many: languages added after these rows leave the test valid,
  // while a moved or removed row breaks it.
  ASSERT_GE(c.languagesManagement.size(), codes.size());
  for (std::size_t i = 0; i < codes.size(); ++i)
    EXPECT_EQ(c.languagesManagement[i].languageCode, codes[i]) << "row " << i;
  ASSERT_EQ(c.LanguageContent->childCount(), c.languagesManagement.size());
  for (std::size_t i = 0; i < c.languagesManagement.size(); ++i) {
    ViewObject& row = c.LanguageContent->child(i);
    // Compares addresses: the table must point at the very row in the panel, since a press on that
    // row is matched to its language.
    EXPECT_EQ(c.languagesManagement[i].panelOfLanguage, &row);
    EXPECT_EQ(row.name, std::to_string(i));
    EXPECT_EQ(row.child(0).name, "Check");
    EXPECT_FALSE(row.child(0).activeSelf());
  }
  EXPECT_EQ(obj("LanguageContent/1/Name").text->text, testContent().languages[1].displayName);
  EXPECT_EQ(obj("LanguageContent/6/Name").text->text, "Українська");
}

TEST_F(LanguageSelection, AFreshStartShowsThePanelWithEnglishTexts) {
  launch();
  EXPECT_TRUE(obj("SelectLanguagePanel").shown());
  // 999 is what lastpick holds while no row is picked; 0 would not do, as it is the row of
  // English.
  EXPECT_EQ(controller().lastpick, 999);
  EXPECT_FALSE(store.hasKey("SelectedLanguage"));
  EXPECT_EQ(label("SelectLanguagePanel/Card/Title"), "Choose a language");
  expectEverythingIn(Texts("en"));
}

TEST_F(LanguageSelection, OnlyTheLastPickedRowIsMarked) {
  launch();
  press("LanguageContent/1");
  EXPECT_TRUE(marked(1));
  press("LanguageContent/0");
  EXPECT_TRUE(marked(0));
  EXPECT_FALSE(marked(1));
  // Pressing the picked row again keeps its mark; a pick is not a toggle.
  press("LanguageContent/0");
  EXPECT_TRUE(marked(0));
  EXPECT_EQ(controller().lastpick, 0);
  EXPECT_FALSE(store.hasKey("SelectedLanguage")) << "picking is not applying";
}

TEST_F(LanguageSelection, ApplyingStoresTheChoiceAndCopiesTheTextsOneSecondLater) {
  launch();
  press("LanguageContent/1");
  press("ApplyLanguageBtn");
  EXPECT_EQ(store.getInt("SelectedLanguage"), 1);
  EXPECT_EQ(store.getString("SelectedLanguage_"), "ru");
  EXPECT_FALSE(obj("SelectLanguagePanel").shown());
  const Texts ru("ru");
  // The manager's table changes at once, but the lists and labels hold copies that are refreshed
  // only by the later pass. The checks after 0.95 seconds still find English in them.
  EXPECT_EQ(controller().languagesManager().text("TIP0"), ru("TIP0"))
      << "the table is reloaded at once";
  run(0.95);
  EXPECT_EQ(label("MainRoom/MonitorPanelBtn/CaptionPill/Caption"), "Use computer");
  EXPECT_EQ(controller().Tips[0], Texts("en")("TIP0"));
  // Brings the total to 1.05 seconds, just past the one-second delay.
  run(0.1);
  EXPECT_EQ(label("MainRoom/MonitorPanelBtn/CaptionPill/Caption"), ru("UI_ROOM_COMPUTER"));
  expectEverythingIn(ru);
}

TEST_F(LanguageSelection, ARestartKeepsTheLanguageAndSkipsThePanel) {
  launch();
  press("LanguageContent/1");
  press("ApplyLanguageBtn");
  // Lets the delayed copy finish before the scene is replaced. After the restart the language can
  // come only from the store.
  run(1.1);
  relaunch();
  EXPECT_FALSE(obj("SelectLanguagePanel").shown());
  EXPECT_EQ(controller().lastpick, 1);
  expectEverythingIn(Texts("ru"));
}

TEST_F(LanguageSelection, ApplyingTheSameLanguageAgainCopiesTheTextsAgain) {
  store.setInt("SelectedLanguage", 0);
  launch();
  // English is in place before and after, so a planted text is needed to show that the pass really
  // ran again.
  controller().Tips[3] = "stale";
  controller().CallSelectLanguage();
  press("LanguageContent/0");
  press("ApplyLanguageBtn");
  run(1.1);
  EXPECT_EQ(controller().Tips[3], Texts("en")("TIP3"));
}

TEST_F(LanguageSelection, OpeningThePanelMarksTheAppliedRow) {
  // A full choice is two keys: the row index here and the language code under the name with the
  // trailing underscore. A test that starts in another language sets both.
  store.setInt("SelectedLanguage", 1);
  store.setString("SelectedLanguage_", "ru");
  launch();
  EXPECT_FALSE(obj("SelectLanguagePanel").shown());
  press("MainRoom/Settings");
  press("CallSelectLanguageBtn");
  EXPECT_TRUE(obj("SelectLanguagePanel").shown());
  EXPECT_TRUE(marked(1));
  EXPECT_FALSE(marked(0));
  press("LanguageContent/0");  // picked, not applied
  EXPECT_FALSE(marked(1));
  controller().CallSelectLanguage();
  // Opening the panel adds the mark of the stored row without clearing others, so both rows are
  // marked now, while lastpick stays on the row picked last.
  EXPECT_TRUE(marked(1)) << "the applied row is marked again";
  EXPECT_TRUE(marked(0)) << "other marks are left as they are";
  EXPECT_EQ(controller().lastpick, 0);
}

TEST_F(LanguageSelection, ApplyingWithNothingPickedChangesNothingAndSaysWhy) {
  launch();
  // Taken before the press; an unchanged count afterwards shows that no delayed copy was queued.
  const std::size_t pending = rt->tasks().pending();
  EXPECT_FALSE(obj("SelectLanguagePanel/Card/PickFirst").shown());
  press("ApplyLanguageBtn");
  EXPECT_FALSE(store.hasKey("SelectedLanguage"));
  // The code is already "en" although nothing was chosen, so only the missing index tells that the
  // player has yet to choose.
  EXPECT_EQ(store.getString("SelectedLanguage_"), "en");
  EXPECT_TRUE(obj("SelectLanguagePanel").shown());
  EXPECT_EQ(rt->tasks().pending(), pending);
  EXPECT_TRUE(obj("SelectLanguagePanel/Card/PickFirst").shown());
  EXPECT_EQ(label("SelectLanguagePanel/Card/PickFirst"), "Tap a language first.");
  press("LanguageContent/2");
  EXPECT_FALSE(obj("SelectLanguagePanel/Card/PickFirst").shown()) << "a pick answers it";
}

// The system's language is marked on the first start, and applying it stays the
// player's step; a locale of no shipped language marks nothing.
TEST_F(LanguageSelection, AFirstStartMarksTheSystemsLanguage) {
  const char* before = std::getenv("LC_ALL");
  // Copied because setenv may invalidate what getenv returned; afterwards the pointer serves only
  // to tell whether the variable was set.
  const std::string saved = before != nullptr ? before : "";
  // Must be set before launch, which is when the system's language is looked up. The territory AT
  // has no row of its own, so de decides and gives row 2.
  setenv("LC_ALL", "de_AT.UTF-8", 1);
  launch();
  // Restored before the checks so that later tests see the old locale. A variable that was unset
  // is removed again, not left empty.
  if (before != nullptr)
    setenv("LC_ALL", saved.c_str(), 1);
  else
    unsetenv("LC_ALL");
  EXPECT_TRUE(obj("SelectLanguagePanel").shown());
  EXPECT_TRUE(marked(2));
  EXPECT_EQ(testContent().languages[2].languageCode, "de");
  EXPECT_FALSE(store.hasKey("SelectedLanguage")) << "marked, not applied";
  // No row is pressed before this: the mark set at launch counts as a pick.
  press("ApplyLanguageBtn");
  EXPECT_EQ(store.getString("SelectedLanguage_"), "de");
}

// Every dropdown of the scene, by path, with its options.
std::map<std::string, std::vector<std::string>> dropdownsIn(const ViewObject& o) {
  // Walks the tree from the given object down and returns copies of the options, so a snapshot
  // stays valid after a relaunch has replaced the scene.
  std::map<std::string, std::vector<std::string>> found;
  if (o.dropdown) found[o.path()] = o.dropdown->options;
  for (const auto& child : o.children()) found.merge(dropdownsIn(*child));
  return found;
}

// A language changed in play, at the first start or later in the settings, puts
// every dropdown in the state a launch in that language shows.
TEST_F(LanguageSelection, EveryDropdownFollowsALanguageChange) {
  launch();
  const auto english = dropdownsIn(rt->scene()->root());
  ASSERT_GE(english.size(), 2U) << "the video type and the stream type";
  press("LanguageContent/1");
  press("ApplyLanguageBtn");
  run(1.1);
  const auto changed = dropdownsIn(rt->scene()->root());
  relaunch();
  const auto launchedInRussian = dropdownsIn(rt->scene()->root());
  // Compares the change made in play with a fresh start from the same store, so a dropdown the
  // pass forgets shows up as a difference.
  EXPECT_EQ(changed, launchedInRussian);
  // Equality alone would also hold if both were still in English, so each option must differ from
  // its English one. A dropdown without an English counterpart makes at() throw.
  for (const auto& [path, options] : launchedInRussian) {
    ASSERT_EQ(options.size(), english.at(path).size()) << path;
    for (std::size_t i = 0; i < options.size(); ++i)
      EXPECT_NE(options[i], english.at(path)[i]) << path << " option " << i << " is not translated";
  }
  // Back to English from the settings.
  controller().CallSelectLanguage();
  // The row goes through the same press, apply and wait as before, now in the relaunched scene;
  // the result must equal the first snapshot in full.
  press("LanguageContent/0");
  press("ApplyLanguageBtn");
  run(1.1);
  EXPECT_EQ(dropdownsIn(rt->scene()->root()), english);
}

TEST(SystemLanguage, TheLocaleNamesARowOfTheTable) {
  const std::vector<std::string> codes = {"en", "ru", "de", "es", "fr", "pt-BR", "uk"};
  // Encoding and modifier are ignored, and so is case. Without an exact match the language part
  // decides: pt_PT gets the pt-BR row 5. The result is -1 when no row fits, as for C, POSIX, an
  // empty locale or a language not in the table.
  const std::pair<const char*, int> cases[] = {
      {"ru_RU.UTF-8", 1},      {"de_AT", 2}, {"pt_BR.UTF-8", 5}, {"pt_PT.UTF-8", 5},
      {"uk_UA.UTF-8@euro", 6}, {"EN_us", 0}, {"C", -1},          {"POSIX", -1},
      {"C.UTF-8", -1},         {"", -1},     {"ja_JP.UTF-8", -1}};
  for (const auto& [locale, row] : cases) EXPECT_EQ(languageOfLocale(locale, codes), row) << locale;
}

TEST_F(LanguageSelection, AStoredIndexOutsideTheTableIsNotApplied) {
  // An old or edited store: the index names no row of this build's table.
  store.setInt("SelectedLanguage", 7);
  launch();
  // The stored index is taken over as it is. The range check shows at applying: the press below
  // leaves the store and the open panel as they were, and a pick of a real row works again.
  EXPECT_EQ(controller().lastpick, 7);
  controller().CallSelectLanguage();
  EXPECT_TRUE(obj("SelectLanguagePanel").shown());
  press("ApplyLanguageBtn");
  EXPECT_EQ(store.getInt("SelectedLanguage"), 7);
  EXPECT_TRUE(obj("SelectLanguagePanel").shown());
  press("LanguageContent/1");
  EXPECT_TRUE(marked(1));
}

TEST(TextTranslatorTest, ALabelWithoutPlainTextIsLoggedAndItsRichTextStillSet) {
  PrefStore store;
  Log log;
  LanguagesManager lang(store, testResources(), log);
  // Filled by hand, so no language file is read and MISSING below is certain to be absent.
  lang.Fields = {{"GREETING", "Hi <sprite=0>"}};
  ViewObject holder("Translation");
  LanguagesController front(holder, lang);
  ViewObject badge("Badge");
  // Only rich text, no plain text: the translator logs the object's name and still sets the rich
  // text.
  badge.richText = Label{};
  TextTranslator onBadge(badge, "GREETING", log);
  onBadge.languagesController = &front;
  onBadge.ApplyTranslation();
  EXPECT_EQ(badge.richText->text, "Hi <sprite=0>");
  EXPECT_TRUE(log.contains("NAMEBadge"));

  ViewObject caption("Caption");
  caption.text = Label{};
  caption.text->text = "placeholder";
  TextTranslator onCaption(caption, "MISSING", log);
  onCaption.languagesController = &front;
  onCaption.ApplyTranslation();
  // A missing key empties the label, so the placeholder does not stay on screen.
  EXPECT_EQ(caption.text->text, "");
  EXPECT_TRUE(log.contains("There is no key with name: [MISSING] in your text files"));
}

// The selection on its own: two rows, a table and two features listening.
class LanguageSelectionAlone : public OneSceneFixture {
 protected:
  void SetUp() override {
    // The scene itself stays empty; loading it provides the runtime that effects and context are
    // built on.
    loadScene([](Scene&, Runtime&) {});
    store.setString("SelectedLanguage_", "en");
    ASSERT_TRUE(texts.TextToDownload());
    effects = std::make_unique<Effects>(*rt);
    context = std::make_unique<FeatureContext>(
        FeatureContext{*rt, store, random, log, testContent(), *effects});
    selection = std::make_unique<kv::LanguageSelection>(*context, texts);
    // Built like the real panel: a row is named by its index and has its check mark as a child.
    rows.addChild("0").addChild("Check");
    rows.addChild("1").addChild("Check");
    selection->languagesManagement = {{"en", &rows.child(0)}, {"ru", &rows.child(1)}};
    selection->refs.SelectLanguagePanel = &panel;
    selection->refs.LanguageContent = &rows;
    for (const char* feature : {"a ", "b "}) {
      // The lambda copies the pointer to a string literal, which outlives the loop. The prefixes
      // "a " and "b " make the order of the calls visible in heard.
      selection->subscribe([this, feature](const LanguagesManager& t) {
        heard.push_back(feature + t.text("TIP0"));
      });
    }
  }
  // Advances the runtime by a single frame of that length, unlike run in the tests above.
  void wait(float seconds) { rt->frame(seconds); }

  LanguagesManager texts{store, testResources(), log};
  // Empty until SetUp, as they need the runtime. They are destroyed in reverse order: selection
  // before the context it was built from, context before effects.
  std::unique_ptr<Effects> effects;
  std::unique_ptr<FeatureContext> context;
  std::unique_ptr<kv::LanguageSelection> selection;
  ViewObject panel{"SelectLanguagePanel"};
  ViewObject rows{"LanguageContent"};
  std::vector<std::string> heard;
};

TEST_F(LanguageSelectionAlone, AnAppliedLanguageReachesEveryListenerInOrderOneSecondLater) {
  // Copied into a string, because the temporary Texts and its table end with this statement.
  const std::string en = Texts("en")("TIP0");
  const std::string ru = Texts("ru")("TIP0");
  kv::LanguageSelection& selection = *this->selection;
  selection.StartLanguageStep();
  EXPECT_TRUE(panel.activeSelf()) << "nothing stored: the player chooses";
  // Called directly, the pass reaches the listeners at once; the one-second delay belongs to
  // applying.
  selection.LoadingLanguageTextsToGame();
  EXPECT_EQ(heard, (std::vector<std::string>{"a " + en, "b " + en}));

  selection.SelectLanguageOfGame(rows.child(1));
  selection.ApplyLanguage();
  EXPECT_EQ(store.getInt("SelectedLanguage"), 1);
  EXPECT_EQ(store.getString("SelectedLanguage_"), "ru");
  EXPECT_EQ(texts.text("TIP0"), ru) << "the code went to the loader at once";
  EXPECT_EQ(heard.size(), 2U);
  wait(0.9F);
  EXPECT_EQ(heard.size(), 2U);
  // 0.9 and 0.2 seconds make 1.1, past the delay. Each listener is called once more, in the order
  // of subscribing.
  wait(0.2F);
  EXPECT_EQ(heard, (std::vector<std::string>{"a " + en, "b " + en, "a " + ru, "b " + ru}));

  // Do waits the given time and then acts on the name. An unknown name runs its wait and calls no
  // listener.
  rt->start(selection.Do(0.5F, "Other"));
  wait(0.6F);
  EXPECT_EQ(heard.size(), 4U) << "only \"LoadLanguages\" runs the pass";
  rt->start(selection.Do(0.5F, "LoadLanguages"));
  wait(0.6F);
  EXPECT_EQ(heard.size(), 6U);
}

// The main scene over a copy of the shipped resources whose Russian file
// repeats a key early on.
class BrokenRussianFile : public LanguageSelection {
 protected:
  void SetUp() override {
    root = std::filesystem::temp_directory_path() / "kelvane-broken-ru";
    std::filesystem::remove_all(root);
    std::filesystem::copy(testResources().root(), root, std::filesystem::copy_options::recursive);
    std::ofstream ru(root / "Languages" / "ru.txt", std::ios::binary | std::ios::trunc);
    ru << "UI_ROOM_COMPUTER=За компьютер\nUI_ROOM_COMPUTER=Ещё раз\nTIP0=не дойдёт\n";
    broken = std::make_unique<Resources>(root);
  }
  void TearDown() override {
    // The runtime must go first: it uses broken, a member of this class, and members of a derived
    // class are destroyed before those of its base.
    rt.reset();
    std::filesystem::remove_all(root);
  }
  void launchBroken() {
    // Takes down the old runtime before the services its scene was built from, then builds in the
    // order of need: manager, services, runtime. The scene builder reads services when loadScene
    // runs, so they must be set by then.
    rt.reset();
    services.reset();
    lang = std::make_unique<LanguagesManager>(store, *broken, log);
    services = std::make_unique<MainSceneServices>(
        MainSceneServices{*lang, games, ads, testContent(), testNicknames()});
    rt = std::make_unique<Runtime>(RuntimeServices{store, *random, log, *broken, audio, device},
                                   testClips());
    rt->registerScene("Main", [this](Runtime& r) { return buildMainScene(r, *services); });
    rt->loadScene("Main");
  }
  std::filesystem::path root;
  std::unique_ptr<Resources> broken;
};

TEST_F(BrokenRussianFile, AChangeStopsAtTheRepeatedKeyAndLeavesTheTextsAlone) {
  launchBroken();
  press("LanguageContent/1");
  press("ApplyLanguageBtn");
  // The choice is stored even though its file did not load completely.
  EXPECT_EQ(store.getInt("SelectedLanguage"), 1);
  EXPECT_TRUE(log.contains(
      "Languages/ru.txt line 2: the key [UI_ROOM_COMPUTER] is already in the table; loading "
      "stopped there"));
  // Well past the one-second delay: after an incomplete load no copy is made, so the screen and
  // the lists keep their English texts.
  run(1.5);
  EXPECT_EQ(label("MainRoom/MonitorPanelBtn/CaptionPill/Caption"), "Use computer");
  EXPECT_EQ(controller().Tips[0], Texts("en")("TIP0"));
}

}  // namespace
}  // namespace kv::test
