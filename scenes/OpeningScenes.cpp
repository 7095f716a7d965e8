// SPDX-License-Identifier: MIT
// The loader and the consent screen, and the registration of every scene.
#include "core/TextSize.h"
#include "localization/LanguagesManager.h"
#include "onboarding/Opening.h"
#include "onboarding/OpeningPause.h"
#include "scenes/LargerText.h"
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

// The card's bottom at a larger text size: the close button lies below it.
constexpr float kLargeCardBottom = 824;
// The consent text's height at the normal size; a paragraph's wrapped height
// grows with the square of the text size (more lines, each taller), and the
// window's fonts take a little less than that.
constexpr float kTextH = 380;
constexpr float kTextGrowth = 0.97F;

// At a larger text size the title takes two lines, and the question scrolls in
// its card: the text takes the height it needs, with the policy link (two
// lines), then the two answers under it. An answer's panel grows with its text.
void layOutConsentForLargerText(Scene& scene, ViewObject& back, ViewObject& card,
                                ViewObject& content, const std::vector<ViewObject*>& answers) {
  std::vector<ViewObject*> moved{back.childNamed("Title"), back.childNamed("Accent"), &card,
                                 &content};
  for (const auto& part : content.children()) moved.push_back(part.get());
  for (ViewObject* a : answers) {
    moved.push_back(a);
    moved.push_back(a->childNamed("Text"));
  }
  onLargerText(
      scene, [moved] { return moved; },
      [&back, &card, &content, answers](float scale) {
        const float titleH = 2 * lineHeight(34, scale);
        if (ViewObject* title = back.childNamed("Title"))
          place(*title, kInset, 12, 540 - 2 * kInset, titleH);
        if (ViewObject* accent = back.childNamed("Accent"))
          place(*accent, 270 - 40, 18 + titleH, 80, 6);
        const float cardY = 32 + titleH;
        const float textH = kTextH * scale * scale * kTextGrowth;
        const float policyH = 2 * lineHeight(24, scale) + 8;
        const float w = kCardW - 2 * kInset;
        float y = kInset;
        auto next = [&content, &y](const char* name, float inset, float h, float gap) {
          if (ViewObject* o = content.childNamed(name)) place(*o, inset, y, kCardW - 2 * inset, h);
          y += h + gap;
        };
        next("mainText", kInset, textH, 10);
        // The link takes more of the card's width: "конфиденциальности" is a
        // line of its own at 150 %.
        next("onPLClickBtn", 16, policyH, 16);
        next("onYesClickBtn", kInset, 70, 14);
        next("onNoClickBtn", kInset, 70, 22);
        place(content, 0, 0, kCardW, y);
        place(card, kCardX, cardY, kCardW, std::min(y, kLargeCardBottom - cardY));
        const float answerH = 120 * scale * scale;
        for (ViewObject* a : answers) {
          place(*a, kCardX, cardY + 60, kCardW, 150 + answerH + 30);
          if (ViewObject* text = a->childNamed("Text")) place(*text, kInset, 150, w, answerH);
        }
      });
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

  // The question: the text, the policy link and the two answers, in a card
  // that scrolls them where they run longer than it (at a larger text size).
  ViewObject& card = panel(back, "mainPanel", kCardX, kCardY, kCardW, 650, palette::kPanel, 24);
  card.scrolls = true;
  card.clips = true;
  card.blocksInput = true;
  ViewObject& question = node(card, "Content", 0, 0, kCardW, 650);
  ViewObject& text = label(question, "mainText", "", kInset, kInset, kCardW - 2 * kInset, kTextH,
                           22, palette::kInk, HAlign::Left);
  text.text->valign = VAlign::Top;
  ViewObject& policy = button(question, "onPLClickBtn", "Privacy policy", kInset, 414,
                              kCardW - 2 * kInset, 44, palette::kPanel, palette::kAccentAlt);
  translated(list, policy.child(0), "UI_CONSENT_POLICY");
  policy.button->onClick = [&gdpr](ViewObject&) { gdpr.onPLClick(); };
  ViewObject& yes = button(question, "onYesClickBtn", "I agree", kInset, 474, kCardW - 2 * kInset,
                           70, palette::kPositive);
  translated(list, yes.child(0), "UI_CONSENT_AGREE");
  yes.button->onClick = [&gdpr](ViewObject&) { gdpr.onYesClick(); };
  ViewObject& no = button(question, "onNoClickBtn", "No, thanks", kInset, 558, kCardW - 2 * kInset,
                          70, palette::kPanelDark);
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

  layOutConsentForLargerText(*scene, back, card, question, {gdpr.yesPanel, gdpr.noPanel});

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
