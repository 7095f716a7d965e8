// SPDX-License-Identifier: MIT
// Shops: the economy's own state and screens. It owns the shop tables (copied
// from the shipped content at creation), the game library's slots, the buy
// dialog's state and the references to every shop card, and carries out the
// purchases and the refreshes of the shop screens.
//
// The operations are grouped by shop in their own files: economy/Shops.cpp (the
// component shop and the no-money feedback), economy/GamesShop.cpp (the games
// shop, its buy dialog and the library), economy/CarsAndClothes.cpp,
// economy/PartnersAndAdvertisers.cpp (with the channel information panel).
//
// What a purchase makes happen in another feature (points for the video being
// set up, a tutorial step, an achievement) goes through `ShopHooks`, set by the
// controller, so the economy never reaches the features above it.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/FeatureContext.h"
#include "core/GameContent.h"
#include "platform/ViewObject.h"

namespace kv {

class ChannelAndCharacter;
class LanguagesManager;
class VisualShop;

// A slot of the game library: filled in buying order (the economy builds and
// refreshes them; the video setup picks a game from them).
struct LibraryGame {
  std::string nameGame = "-";  // "-" marks an empty slot
  ViewObject* iconGame = nullptr;
  ViewObject* textName = nullptr;
  int idGame = 0;
};

// An advertiser row: 0 the requirement label (its parent is the row), 1 the payment label.
struct AdRow {
  std::vector<ViewObject*> gameObjects;
  int id = 0;
};

// The shop screens' objects, filled by the scene builder.
struct ShopRefs {
  ViewObject* MoneyText = nullptr;          // the HUD money counter (its default clip is the shake)
  ViewObject* MontageIcon = nullptr;        // shows the owned video editor (component kind 9)
  ViewObject* PanelShopGame = nullptr;      // the buy dialog's root
  std::vector<ViewObject*> PanelBuyGame;    // its elements by index (economy/ShopLayout.h)
  std::vector<ViewObject*> ComponentCards;  // component cards by kind
  std::vector<ViewObject*> CarShopOBJS;     // car buttons by car number
  std::vector<ViewObject*> ClothesOBJS;     // outfit buttons by outfit number
  std::vector<ViewObject*> PartnersOBJS;    // partner rows by partner number
  std::vector<AdRow> AdObjs;                // advertiser rows by advertiser number
  // The advertiser slot of the video setup; set by the video setup's builder,
  // left alone while it is null.
  ViewObject* chosenAdvertiserImage = nullptr;
  VisualShop* visualShop = nullptr;  // the start-up fill and its label groups
};

// What the shops read of, or tell, the features above them. Each is set by the
// controller at set-up; one left empty does nothing (or reads as nothing chosen).
struct ShopHooks {
  std::function<int()> selectedGame;             // the video's game; 100 for none
  std::function<ChannelAndCharacter*()> forms;   // the creation forms' pictures, if any
  std::function<void(std::size_t)> achievement;  // reports element i of the achievements list
  std::function<void()> pointsBought;            // quality points were bought
  std::function<void()> gameBought;              // a game joined the library
};

class Shops {
 public:
  Shops(FeatureContext& context, LanguagesManager& texts);

  // --- the tables, copied from the shipped content ---
  std::vector<Shop> ShopStruct;  // component kinds 0 to 9
  std::vector<GamesShop> gamesShops;
  std::vector<CarShop> carShop;
  std::vector<ClothesShop> clothesShop_;  // outfits by character type
  std::vector<ADType> adTypes;
  std::vector<PartnersInfo> partners;

  // --- state ---
  std::vector<LibraryGame> libraryGames;
  std::array<std::string, 2> states{"state_met", "state_not_met"};  // requirement met / not met
  std::array<std::string, 6> channelInfo;  // the `value` strings of the channel-info rows
  // The button that opened the buy dialog, or the library slot that opened the
  // game select dialog of the video setup.
  ViewObject* reservedGame = nullptr;
  int buyDialogOpenings_ = 0;  // a fade-out hides the dialog only if none opened since
  ShopRefs refs;
  ShopHooks hooks;
  const std::vector<Color>* colours = nullptr;  // the colour table of the library's frames
  // The advertiser chosen for the next video (100 = none); the video setup keeps
  // it, the advertiser list chooses it. Set by the controller.
  int* selectedAD = nullptr;

  // --- the component shop (economy/Shops.cpp) ---
  // A press of a component card: the processor and the motherboard move in step.
  void PressComponent(ViewObject& componentButton);
  void BuyComponent(ViewObject& componentButton);
  void RefreshMontageIcon();
  // On opening the component shop: each card's part for sale and part owned, in the
  // language of now.
  void RefreshComponentParts();
  // The popup that says "Not enough money.".
  static constexpr int kNotEnoughMoney = 11;
  void NoMoney();  // money counter shake, the alert sound and the popup

  // --- the games shop and the library (economy/GamesShop.cpp) ---
  void ShowRequirement(int kind, int recommended, ViewObject* nameLabel, ViewObject* statusImage);
  void OpenBuyGameDialog(ViewObject& gameButton);
  void BuyGame(ViewObject& gameButton);
  void AcceptBuyGame();  // buys the game whose button opened the dialog
  void CloseBuyGameDialog();
  void RefreshLibrary();

  // --- cars and clothes (economy/CarsAndClothes.cpp) ---
  void BuyCar(ViewObject& carButton);
  void RefreshCarCards();
  void PressClothes(ViewObject& outfitButton);
  void RefreshClothesCards();

  // --- partners, advertisers, channel information (economy/PartnersAndAdvertisers.cpp) ---
  void JoinPartner(ViewObject& row);
  void ChooseAdvertiser(ViewObject& row);
  void RefreshAdvertiserCards();
  void ShowChosenAdvertiser();
  void RefreshPartnerRates();
  void RefreshChannelInfo();
  void AnnounceUnlockedOffers();

  FeatureContext& context() { return context_; }
  LanguagesManager& texts() { return texts_; }

 private:
  void setClosing(bool closing);  // the game-buy dialog fading out
  void hideBuyDialogAfterFade();
  // The dialog's dim, card, elements and what they hold fade out together.
  void fadeOutBuyDialog();
  std::vector<ViewObject*> buyDialogParts() const;
  ChannelAndCharacter* forms() const { return hooks.forms ? hooks.forms() : nullptr; }
  int chosenAdvertiser() const { return selectedAD != nullptr ? *selectedAD : 100; }

  FeatureContext& context_;
  LanguagesManager& texts_;
};

}  // namespace kv
