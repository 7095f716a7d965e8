// SPDX-License-Identifier: MIT
// The opening of the game: the loader sends a launch to the consent screen until
// it has been answered once, and to the main scene after that.
#include "onboarding/Opening.h"

#include "support/MainSceneFixture.h"

namespace kv::test {

namespace {

class Opening : public MainSceneFixture {
 protected:
  GDPR& consent() {
    for (const auto& c : rt->scene()->components()) {
      if (auto* g = dynamic_cast<GDPR*>(c.get())) return *g;
    }
    throw std::logic_error("the scene has no consent component");
  }
  // A tap on a control of the current scene, then one frame (scene switches wait for it).
  void tap(const std::string& path) {
    ViewObject& o = obj(path);
    o.button->onClick(o);
    run(kFrame);
  }
};

TEST_F(Opening, FirstLaunchAsksAndAnAnswerIsNeverAskedAgain) {
  boot();
  ASSERT_EQ(sceneName(), scenes::kConsent);
  EXPECT_EQ(obj("mainText").text->text, GDPR::kConsentText);
  EXPECT_TRUE(obj("mainPanel").shown());
  EXPECT_FALSE(obj("yesPanel").shown());

  tap("onYesClickBtn");
  EXPECT_EQ(store.getInt("result_gdpr"), 1);
  EXPECT_EQ(store.getInt("result_gdpr_sdk"), 1);
  EXPECT_FALSE(obj("mainPanel").shown());
  EXPECT_TRUE(obj("yesPanel").shown());
  EXPECT_FALSE(obj("noPanel").shown());
  EXPECT_EQ(sceneName(), scenes::kConsent);  // the answer alone does not leave

  tap("onCloseClickBtn");
  EXPECT_EQ(sceneName(), scenes::kMain);
  EXPECT_EQ(store.getInt("FirstLoad"), 1);  // the main scene started as a first launch

  boot();
  EXPECT_EQ(sceneName(), scenes::kMain);
}

TEST_F(Opening, ClosedWithoutAnAnswerAsksAgainAtTheNextLaunch) {
  boot();
  tap("onCloseClickBtn");
  ASSERT_EQ(sceneName(), scenes::kMain);
  EXPECT_FALSE(store.hasKey("result_gdpr"));
  boot();
  EXPECT_EQ(sceneName(), scenes::kConsent);
}

TEST_F(Opening, DeclineIsStoredAndShowsItsPanel) {
  boot();
  tap("onNoClickBtn");
  EXPECT_EQ(store.getInt("result_gdpr"), 1);
  EXPECT_EQ(store.getInt("result_gdpr_sdk"), 0);
  EXPECT_TRUE(obj("noPanel").shown());
  EXPECT_FALSE(obj("yesPanel").shown());
}

TEST_F(Opening, PolicyLinkOpensTheNetworksPage) {
  boot();
  tap("onPLClickBtn");
  ASSERT_EQ(device.urls.size(), 1U);
  EXPECT_EQ(device.urls[0], testContent().links.adPrivacyPolicy);
  EXPECT_EQ(sceneName(), scenes::kConsent);
}

TEST_F(Opening, CaptionsFollowTheStoredLanguageTheTextStaysEnglish) {
  store.setString("SelectedLanguage_", "ru");
  boot();
  EXPECT_EQ(obj("onYesClickBtn/Text").text->text, "Я согласен");
  EXPECT_EQ(obj("mainText").text->text, GDPR::kConsentText);
  // Before any language is stored the captions are English, and nothing is written.
  store = PrefStore{};
  (void)log.takeNew();
  boot();
  EXPECT_EQ(obj("onYesClickBtn/Text").text->text, "I agree");
  EXPECT_FALSE(store.hasKey("SelectedLanguage_"));
  for (const auto& line : log.takeNew()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
}

}  // namespace

}  // namespace kv::test
