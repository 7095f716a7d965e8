// SPDX-License-Identifier: MIT
// The two scenes before the main one: the loader, which decides where the game
// opens, and the consent screen, which asks once whether advertising may be
// personalised.
#pragma once

#include <string>

#include "platform/Runtime.h"
#include "platform/Scene.h"

namespace kv {

class LanguagesController;
class LanguagesManager;

// Scene names, as the runtime loads them.
namespace scenes {
inline constexpr const char* kLoader = "loading";
inline constexpr const char* kConsent = "GDPR";
inline constexpr const char* kMain = "Main";
}  // namespace scenes

// The loader scene's component: opens the consent screen until it has been
// answered once, the main scene after that.
class loading final
    : public Behaviour {  // NOLINT(readability-identifier-naming): the game's own name
 public:
  loading(ViewObject& object, Runtime& runtime) : Behaviour(object), rt_(runtime) {}
  void start() override;

 private:
  Runtime& rt_;
};

// The consent screen's component.
class GDPR final : public Behaviour {
 public:
  // The consent text: a fixed English paragraph of the advertising network.
  static const char* const kConsentText;

  GDPR(ViewObject& object, Runtime& runtime, LanguagesManager& languages,
       std::string privacyPolicyUrl)
      : Behaviour(object),
        rt_(runtime),
        lang_(languages),
        privacyPolicyUrl_(std::move(privacyPolicyUrl)) {}

  void awake() override;
  void start() override;
  void onYesClick();
  void onNoClick();
  void onPLClick();
  void onCloseClick();

  ViewObject* mainPanel = nullptr;  // the question, the two answers and the policy link
  ViewObject* yesPanel = nullptr;   // shown after agreeing
  ViewObject* noPanel = nullptr;    // shown after declining
  ViewObject* mainText = nullptr;   // the consent text
  LanguagesController* languagesController = nullptr;  // the scene's translated labels

 private:
  void answer(int agreed);

  Runtime& rt_;
  LanguagesManager& lang_;
  std::string privacyPolicyUrl_;
};

}  // namespace kv
