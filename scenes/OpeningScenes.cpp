// SPDX-License-Identifier: MIT
// The loader and the consent screen, and the registration of every scene.
#include "core/TextSize.h"
#include "localization/LanguagesManager.h"
#include "onboarding/Opening.h"
#include "onboarding/OpeningPause.h"
#include "scenes/Looks.h"
#include "scenes/MainScene.h"
#include "scenes/Screens.h"
#include "scenes/Ui.h"

namespace kv {

using namespace ui;

namespace {

constexpr float kCardX = 30;
constexpr float kCardY = 150;
constexpr float kCardW = 480;
constexpr float kInset = 24;

using Translated = std::vector<std::pair<ViewObject*, std::string>>;

ViewObject& translated(Translated& list, ViewObject& label, const std::string& key) {
  list.emplace_back(&label, key);
  return label;
}

// A panel shown after an answer: a round mark and what the answer means.
ViewObject& answerPanel(ViewObject& parent, Translated& list, const std::string& name, Color mark,
                        const std::string& fallback, const std::string& key) {
  ViewObject& card = panel(parent, name, kCardX, kCardY + 120, kCardW, 300, palette::kPanel, 24);
  card.setActive(false);
  ViewObject& circle = panel(card, "Mark", kCardW / 2 - 44, 40, 88, 88, mark, 44);
  picture(circle, "Glyph", "sym_check", 0, 0, 88, 88);
  translated(list, label(card, "Text", fallback, kInset, 150, kCardW - 2 * kInset, 120, 26), key);
  return card;
}

}  // namespace

std::unique_ptr<Scene> buildLoaderScene(Runtime& runtime) {
  auto scene =
      std::make_unique<Scene>(scenes::kLoader, Runtime::kScreenWidth, Runtime::kScreenHeight);
  ViewObject& back = screenPanel(scene->root(), "Loader", palette::kPanelDark);
  scene->add<loading>(back, runtime);
  return scene;
}

std::unique_ptr<Scene> buildConsentScene(Runtime& runtime, MainSceneServices& services) {
  auto scene =
      std::make_unique<Scene>(scenes::kConsent, Runtime::kScreenWidth, Runtime::kScreenHeight);
  ViewObject& back = screenPanel(scene->root(), "ConsentScreen", palette::kBackground);
  GDPR& gdpr = scene->add<GDPR>(back, runtime, services.languagesManager,
                                services.content.links.adPrivacyPolicy);
  Translated list;

  ViewObject& title =
      label(back, "Title", "Personalised ads", kInset, 56, 540 - 2 * kInset, 60, 34);
  title.text->bold = true;
  translated(list, title, "UI_CONSENT_TITLE");
  panel(back, "Accent", 270 - 40, 124, 80, 6, palette::kAccent, 3);

  // The question: the text, the policy link and the two answers.
  ViewObject& card = panel(back, "mainPanel", kCardX, kCardY, kCardW, 650, palette::kPanel, 24);
  ViewObject& text = label(card, "mainText", "", kInset, kInset, kCardW - 2 * kInset, 380, 22,
                           palette::kInk, HAlign::Left);
  text.text->valign = VAlign::Top;
  ViewObject& policy = button(card, "onPLClickBtn", "Privacy policy", kInset, 414,
                              kCardW - 2 * kInset, 44, palette::kPanel, palette::kAccentAlt);
  translated(list, policy.child(0), "UI_CONSENT_POLICY");
  policy.button->onClick = [&gdpr](ViewObject&) { gdpr.onPLClick(); };
  ViewObject& yes = button(card, "onYesClickBtn", "I agree", kInset, 474, kCardW - 2 * kInset, 70,
                           palette::kPositive);
  translated(list, yes.child(0), "UI_CONSENT_AGREE");
  yes.button->onClick = [&gdpr](ViewObject&) { gdpr.onYesClick(); };
  ViewObject& no = button(card, "onNoClickBtn", "No, thanks", kInset, 558, kCardW - 2 * kInset, 70,
                          palette::kPanelDark);
  translated(list, no.child(0), "UI_CONSENT_DECLINE");
  no.button->onClick = [&gdpr](ViewObject&) { gdpr.onNoClick(); };

  gdpr.mainPanel = &card;
  gdpr.mainText = &text;
  gdpr.yesPanel =
      &answerPanel(back, list, "yesPanel", palette::kPositive,
                   "Thank you! The ads you see will suit your interests.", "UI_CONSENT_YES");
  gdpr.noPanel =
      &answerPanel(back, list, "noPanel", palette::kInkSoft,
                   "Understood. The ads you see will not be personalised.", "UI_CONSENT_NO");

  // Leaving works with or without an answer.
  ViewObject& close =
      button(back, "onCloseClickBtn", "Close", 150, 840, 240, 68, palette::kAccentAlt);
  translated(list, close.child(0), "UI_CONSENT_CLOSE");
  close.button->onClick = [&gdpr](ViewObject&) { gdpr.onCloseClick(); };

  // Escape and Start: the pause menu, with the keys screen over it.
  OpeningPause& pause = scene->add<OpeningPause>(
      scene->root().addChild("OpeningPause"), runtime, services.content, services.languagesManager,
      PauseHooks{services.flushStore, services.quitGame, {}});
  OverlayBuild over{
      scene->root(),
      [&list](ViewObject& label, const std::string& key) { translated(list, label, key); },
      scene.get()};
  buildPauseMenu(over, pause.pause());
  buildKeysAndControls(over, pause.keys(), &pause.pause());

  gdpr.languagesController =
      &registerTranslatedLabels(*scene, services.languagesManager, runtime.log(), list);
  return scene;
}

void registerScenes(Runtime& runtime, MainSceneServices& services, SceneHook onScene) {
  // The chosen look holds from the first picture of a launch, the loader's.
  ui::applyStoredLook(runtime.colours(), runtime.store());
  using Build = std::function<std::unique_ptr<Scene>(Runtime&)>;
  auto withHook = [hook = std::move(onScene)](Build build) {
    return [hook, build = std::move(build)](Runtime& rt) {
      // Every scene, the consent screen too, opens at the player's text size.
      rt.setTextScale(textsize::scale(rt.store()));
      rt.setReduceMotion(rt.store().getInt(keys::ReduceMotion) == 1);
      std::unique_ptr<Scene> scene = build(rt);
      if (hook) hook(rt, *scene);
      return scene;
    };
  };
  runtime.registerScene(scenes::kLoader,
                        withHook([](Runtime& rt) { return buildLoaderScene(rt); }));
  runtime.registerScene(scenes::kConsent, withHook([&services](Runtime& rt) {
                          return buildConsentScene(rt, services);
                        }));
  runtime.registerScene(
      scenes::kMain, withHook([&services](Runtime& rt) { return buildMainScene(rt, services); }));
}

}  // namespace kv
