// SPDX-License-Identifier: MIT
// The economy's links to the features around it: the hooks through which a
// purchase reaches the video setup, the tutorial and the achievements, and the
// purchase table behind BuyBTN, in the order its rows are tested.
#include "controller/Controller.h"
#include "core/StoreKeys.h"
#include "economy/VisualShop.h"

namespace kv {

void Controller::setUpEconomy() {
  shops_.colours = &clrs;
  shops_.selectedAD = &selectedAD;
  ShopHooks& hooks = shops_.hooks;
  hooks.selectedGame = [this] { return selectedGame; };
  hooks.forms = [this] { return channelAndCharacter; };
  hooks.achievement = [this](std::size_t i) {
    if (Achievements.size() > i) GetTheAch(Achievements[i]);
  };
  // The new points join what is left to give: the points already given to the
  // video being set up stay where they are, and the budget is never exceeded.
  hooks.pointsBought = [this] {
    const int budget = prefs().getInt(keys::Points);
    pointsQuality += budget - pointsToDistribute;
    pointsToDistribute = budget;
    RefreshPointLabels();
  };
  hooks.gameBought = [this] {
    if (prefs().getInt(keys::educationStep) == 25) ShowStep(25);
  };
  newspaper_.skills = &skills;

  // The first matching row runs; none falls through to a later one.
  Purchases& t = purchases_;
  t.onTag("Component", [this](ViewObject& b) { shops_.PressComponent(b); });
  t.onTag("Game", [this](ViewObject& b) { OpenBuyGameDialog(b); });
  t.onTag("SelectGame", [this](ViewObject& b) { PressLibraryEntry(b); });
  t.onName("AcceptBuyGame", [this](ViewObject&) { shops_.AcceptBuyGame(); });
  t.onName("DeclineBuyGame", [this](ViewObject&) { CloseBuyGameDialog(); });
  t.onTag("Partners", [this](ViewObject& b) { JoinPartner(b); });
  t.onName("AcceptSelectGame", [this](ViewObject&) { AcceptSelectGame(); });
  t.onName("DeclineSelectGame", [this](ViewObject&) { DeclineSelectGame(); });
  t.onTag("ADSelect", [this](ViewObject& b) { ChooseAdvertiser(b); });
  t.onTag("Car", [this](ViewObject& b) { BuyCar(b); });
  t.onTag("Clothes", [this](ViewObject& b) { PressClothes(b); });
  t.onName("Settings", [this](ViewObject&) { OpenSettingsPanel(); });
  t.onName("ExitBTN", [this](ViewObject&) { CloseSettingsPanel(); });
}

JobHooks Controller::jobHooks() {
  return JobHooks{[this] { NoMoney(); },
                  [this](const std::string& type) { AnothesScriptsShowAD(type); }};
}

void Controller::RefreshShopDisplay() {
  if (visualShop != nullptr) visualShop->StartRefreshData();
}

void Controller::releaseJobLockWhenDue() {
  JobController::ReleaseBreak(prefs(), jobScreens_);
}

// The navigator's refreshes of the job screens.
void Controller::RefreshJobCards() {
  if (jobController != nullptr) jobController->RefreshJobList(true);
}
void Controller::RefreshJobRevenueLabels() {
  if (jobController != nullptr) jobController->RefreshJobList(false);
}
void Controller::RefreshJobArrows() {
  if (jobController != nullptr) jobController->RefreshArrowsOnOpen();
}

}  // namespace kv
