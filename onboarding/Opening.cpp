// SPDX-License-Identifier: MIT
#include "onboarding/Opening.h"

#include "core/StoreKeys.h"
#include "localization/LanguagesController.h"
#include "localization/LanguagesManager.h"
#include "localization/TextTranslator.h"

namespace kv {

void loading::start() {
  rt_.loadScene(rt_.store().getInt(keys::result_gdpr) != 0 ? scenes::kMain : scenes::kConsent);
}

const char* const GDPR::kConsentText =
    "This app personalises the ads it shows through its advertising network. The network and its "
    "partners may collect and process personal data, such as device identifiers, location data and "
    "other demographic and interest data, to show ads tailored to you. If you agree, you will see "
    "ads "
    "that they consider more relevant to you. By agreeing, you confirm that you are over 16 and "
    "want "
    "to see personalised ads.";

void GDPR::awake() {
  // The consent screen comes before the main scene, so before any language was
  // chosen: English then, the player's language when it comes back later.
  PrefStore& p = rt_.store();
  lang_.LoadLanguage(p.hasKey(keys::SelectedLanguage_) ? p.getString(keys::SelectedLanguage_)
                                                       : std::string("en"));
}

void GDPR::start() {
  if (mainText != nullptr && mainText->text) mainText->text->text = kConsentText;
  if (languagesController == nullptr) return;
  for (ViewObject* label : languagesController->TextToTranslate) {
    if (TextTranslator* t = languagesController->translatorOf(*label)) t->ApplyTranslation();
  }
}

void GDPR::answer(int agreed) {
  PrefStore& p = rt_.store();
  p.setInt(keys::result_gdpr, 1);
  p.setInt(keys::result_gdpr_sdk, agreed);
  if (mainPanel != nullptr) mainPanel->setActive(false);
  ViewObject* shown = agreed != 0 ? yesPanel : noPanel;
  if (shown != nullptr) shown->setActive(true);
}

void GDPR::onYesClick() {
  answer(1);
}
void GDPR::onNoClick() {
  answer(0);
}
void GDPR::onPLClick() {
  rt_.device().openUrl(privacyPolicyUrl_);
}

// Leaving without an answer keeps `result_gdpr` at 0: the screen comes again next time.
void GDPR::onCloseClick() {
  rt_.loadScene(scenes::kMain);
}

}  // namespace kv
