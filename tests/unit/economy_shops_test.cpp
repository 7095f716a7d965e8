// SPDX-License-Identifier: MIT
// The shops behind the one purchase handler: components, games and the library,
// cars and outfits, partner programs and advertisers.
#include <functional>

#include "economy/JobController.h"
#include "economy/PriceMark.h"
#include "economy/ShopLayout.h"
#include "economy/VisualShop.h"
#include "onboarding/ChannelAndCharacter.h"
#include "platform/Layout.h"
#include "platform/NumberFormat.h"
#include "support/MainSceneFixture.h"

namespace kv::test {
namespace {

// Launches the whole main scene, taps shop objects through BuyBTN and ButtonsCall, and checks what
// reaches the store, the popups, the sounds and the objects on screen. A test usually writes
// money, followers or levels straight into the store, taps, and then lets scene time pass with run
// so that button locks, fades and popups play out. Most objects are reached by child position, by
// bare number or through the shop_layout constants, so the first test ties those positions to
// object names. A relaunch builds the controller again from the same store, which is how the tests
// tell saved state from state held in memory.
class Shops : public MainSceneFixture {
 protected:
  void SetUp() override { launch(); }  // a first start: the first-launch values are written

  Controller& c() { return controller(); }
  ViewObject& component(int kind) {
    return obj("PanelShop/Components/Content/" + std::to_string(kind));
  }
  ViewObject& gameButton(int game) {
    return obj("PanelShopGames/Games/Content/" + std::to_string(game));
  }
  std::string richOf(ViewObject& holder) { return holder.child(0).richText->text; }
  // The text of the last popup since the previous call (popups are timed; this lets one go by).
  std::string popup() {
    // The text is copied and cleared before time moves on, so a second call returns an empty
    // string unless something new was announced. The call also costs 4.5 s of scene time, which
    // outlasts the 1.3 s lock of a component button.
    std::string shown = c().NotificationText->text->text;
    c().NotificationText->text->text.clear();
    run(4.5);
    return shown;
  }
};

// The positions the shops read by number name the objects the builders meant
// there: a builder that adds a child in between fails here, not in a purchase.
TEST_F(Shops, EveryNamedPositionHoldsTheObjectItNames) {
  namespace l = shop_layout;
  ViewObject& card = component(0);
  ViewObject& veil = card.child(l::kComponentVeil);
  ViewObject& game = gameButton(0);
  ViewObject& car = *c().CarShopOBJS.at(0);
  ViewObject& outfit = *c().ClothesOBJS.at(0);
  ViewObject& status = outfit.child(l::kOutfitStatus);
  // The icon lies two levels below its slot, so two parents are climbed to reach the object whose
  // children are the background, the frame and the name holder.
  ViewObject& slot = *c().libraryGames.at(0).iconGame->parent()->parent();
  ViewObject& ad = *c().AdObjs.at(0).gameObjects[0]->parent();
  const auto& dialog = c().PanelBuyGame;
  ViewObject& job = *c().JobsPanel.at(0);
  const std::vector<std::pair<const ViewObject*, std::string>> cases = {
      {&card.child(l::kComponentPicture), "Picture"},
      {&card.child(l::kComponentBuyCaption), "BuyCaption"},
      {&card.child(l::kComponentOwned), "Owned"},
      {&card.child(l::kComponentProductName), "0"},  // named with its kind, as the display reads
      {&card.child(l::kComponentCost), "Cost"},
      {&card.child(l::kComponentPoints), "Points"},
      {&veil, "Overlay"},
      {&veil.child(l::kVeilSweep), "Fill"},
      {&veil.child(l::kVeilBadge), "TopModel"},
      {&game.child(l::kGamePrice), "Price"},
      {&game.child(l::kGamePrice).child(l::kGameOwnedMark), "Owned"},
      {dialog.at(l::kDialogGameName), "GameName"},
      {dialog.at(l::kDialogCpuStatus), "ProcessorState"},
      {dialog.at(l::kDialogCpuName), "ProcessorName"},
      {dialog.at(l::kDialogGpuStatus), "GraphicsState"},
      {dialog.at(l::kDialogGpuName), "GraphicsName"},
      {dialog.at(l::kDialogRamStatus), "MemoryState"},
      {dialog.at(l::kDialogRamName), "MemoryName"},
      {dialog.at(l::kDialogAccept), "AcceptBuyGame"},
      {dialog.at(l::kDialogPrice), "Price"},
      {dialog.at(l::kDialogDecline), "DeclineBuyGame"},
      {&slot.child(l::kSlotBackground), "Background"},
      {&slot.child(l::kSlotFrame), "Frame"},
      {&slot.child(l::kSlotName), "NameHolder"},
      {&car.child(l::kCarOwnedMark), "Owned"},
      {&car.child(l::kCarSaleCaption), "BuyCaption"},
      {&car.child(l::kCarSaleTag), "PriceTag"},
      {&car.child(l::kCarPrice), "Price"},
      {&car.child(l::kCarName), "Name"},
      {&outfit.child(l::kOutfitPicture), "Picture"},
      {&status, "Status"},
      {&status.child(l::kOutfitOwned), "Owned"},
      {&status.child(l::kOutfitPrice), "Price"},
      {&outfit.child(l::kOutfitWorn), "Worn"},
      {&c().PartnersOBJS.at(0)->child(l::kRowChosenMark), "Joined"},
      {&ad.child(l::kRowChosenMark), "Chosen"},
      {&job.child(JobController::kCardRate), "Rate"},
      {&job.child(JobController::kCardWork), "JobSelectBtn"},
      {&job.child(JobController::kCardLock), "Lock"},
      {&c().JobWorkArea->child(JobController::kWorkAreaBreak), "JobLock"},
  };
  for (const auto& [object, name] : cases) {
    // A null pointer has to end the test here, because the next line dereferences it. A wrong name
    // only fails its own entry, and the remaining positions are still reported.
    ASSERT_NE(object, nullptr) << name;
    EXPECT_EQ(object->name, name) << object->path();
  }
  // The names above cover only some of the dialog's elements. The count also catches an element
  // added or dropped at the end of the list, where no checked position would shift.
  EXPECT_EQ(dialog.size(), l::kDialogElements);
}

// Neither part may get more than one level ahead of the other. The processor goes from 1 to 2 and
// is then refused, as the motherboard is still at 1; the motherboard goes to 2 and 3 and is
// refused at 3 against 2; then the processor may follow to 3.
TEST_F(Shops, ProcessorAndMotherboardMoveInStepFromAFirstStart) {
  store.setFloat("Money", 1000);
  c().BuyBTN(component(0));
  EXPECT_EQ(store.getInt("Shop00"), 2);
  // A purchase that reaches the payment logs this word. Other tests look for its absence to show
  // that a purchase stopped earlier.
  EXPECT_TRUE(log.contains("money"));
  run(1.4);  // the button is pressable again after 1.3 s
  ASSERT_TRUE(component(0).button->interactable);
  c().BuyBTN(component(0));
  EXPECT_EQ(store.getInt("Shop00"), 2);
  EXPECT_TRUE(log.contains("buyMotherboard"));
  EXPECT_EQ(popup(), c().Notifications[0]);
  // Both calls count although no time passes between them: BuyBTN is called directly, so the
  // interactable lock set by the first does not hold back the second.
  c().BuyBTN(component(1));
  c().BuyBTN(component(1));  // level with the processor, so it may go one ahead
  EXPECT_EQ(store.getInt("Shop01"), 3);
  c().BuyBTN(component(1));
  EXPECT_EQ(store.getInt("Shop01"), 3);
  EXPECT_TRUE(log.contains("buyCPU"));
  EXPECT_EQ(popup(), c().Notifications[1]);
  c().BuyBTN(component(0));
  EXPECT_EQ(store.getInt("Shop00"), 3);
  EXPECT_TRUE(popup().empty()) << "a purchase shows no popup";
}

// The stored level is both the number of products owned and the index of the next one for sale. At
// level 0 the card offers product 0; after the purchase the level is 1, so the card offers product
// 1 and shows product 0 as the owned part.
TEST_F(Shops, AKindThatStartsAtLevelZeroSellsItsFirstProductAndShowsTheNext) {
  const auto& storage = c().ShopStruct[4].dateProduct;
  store.setFloat("Money", 100);
  const int points = store.getInt("Points");
  // Sounds are compared as a difference, since the launch and earlier steps may have played some
  // already.
  const int sounds = audio.played;
  ViewObject& btn = component(4);
  EXPECT_EQ(btn.child(5).text->text, storage[0].name) << "the start-up fill shows product 0";
  // The card shows the part for sale and says none is owned yet.
  ViewObject& owned = btn.child(shop_layout::kComponentOwned);
  EXPECT_EQ(btn.child(shop_layout::kComponentPicture).image->sprite, storage[0].img);
  EXPECT_EQ(owned.text->text, lang->text("SHOP_OWNED_NONE"));
  EXPECT_FALSE(owned.child(0).activeSelf());
  c().BuyBTN(btn);
  EXPECT_EQ(btn.child(shop_layout::kComponentPicture).image->sprite, storage[1].img)
      << "the next part's picture, as the row names it";
  EXPECT_EQ(owned.text->text, lang->text("SHOP_OWNED"));
  EXPECT_TRUE(owned.child(0).activeSelf());
  EXPECT_EQ(owned.child(0).image->sprite, storage[0].img);
  EXPECT_EQ(store.getInt("Shop04"), 1);
  EXPECT_FLOAT_EQ(store.getFloat("Money"), 100 - storage[0].cost);
  EXPECT_EQ(store.getInt("Points"), points + storage[0].Points);
  // The purchase has to bring both in-memory counters up to the stored total at once, without
  // waiting for a restart.
  EXPECT_EQ(c().pointsToDistribute, store.getInt("Points"));
  EXPECT_EQ(c().pointsQuality, store.getInt("Points"));
  // Children 5, 6 and 7 hold the product's name, cost and points. Cost and points are rich texts
  // one level further down, which is why they go through richOf.
  EXPECT_EQ(btn.child(5).text->text, storage[1].name);
  EXPECT_EQ(richOf(btn.child(6)), formatGeneral(storage[1].cost) + "<sprite=0>");
  EXPECT_EQ(richOf(btn.child(7)), "+" + std::to_string(storage[1].Points) + " <sprite=0>");
  EXPECT_EQ(audio.played, sounds + 2) << "click and purchase";
  EXPECT_EQ(audio.last, "purchase");
  EXPECT_FALSE(btn.button->interactable);
  // The two waits bracket the lock: still held after 1.2 s, released by 1.4 s.
  run(1.2);
  EXPECT_FALSE(btn.button->interactable);
  run(0.2);
  EXPECT_TRUE(btn.button->interactable);
}

// Short of money, a tap buys nothing and says why, in words as well as by the
// shake and the alert, in every shop; the price it cannot pay has its coin struck
// through besides its warning colour.
TEST_F(Shops, EveryShopSaysNotEnoughMoneyAndStrikesTheCoinOfAPriceItCannotPay) {
  store.setFloat("Money", 0.5F);
  c().SelectLanguagePanel->setActive(false);
  c().ChannelAndCharacterMenuCreating->setActive(false);
  // The taps are stored as functions so that each object is looked up only after its shop has been
  // opened. The games entry needs two taps, because the first only opens the dialog and the money
  // is checked on accepting.
  const std::vector<std::pair<std::string, std::function<void()>>> taps = {
      {"Shop", [&] { c().BuyBTN(component(4)); }},
      {"GamesShop",
       [&] {
         c().BuyBTN(gameButton(0));
         run(0.5);
         c().BuyBTN(obj("AcceptBuyGame"));
       }},
      {"CarShop", [&] { c().BuyBTN(*c().CarShopOBJS[0]); }},
      {"ClothesShop", [&] { c().BuyBTN(obj("Outfits/3")); }}};
  for (const auto& [shop, tap] : taps) {
    c().ButtonsCall(shop);
    run(1);
    // Throws away any text left from opening the shop or from the round before, so the message
    // checked below can only come from the tap.
    popup();
    tap();
    EXPECT_EQ(popup(), "Not enough money.") << shop;
    EXPECT_EQ(audio.last, "alert") << shop;
  }
  EXPECT_EQ(store.getInt("Shop04"), 0);
  EXPECT_EQ(store.getInt("CarBuyed0"), 0);
  EXPECT_FLOAT_EQ(store.getFloat("Money"), 0.5F);
  EXPECT_TRUE(component(4).button->interactable);
  EXPECT_FALSE(log.contains("money")) << "the component purchase stopped before paying";

  c().ButtonsCall("Shop");
  run(0.1);
  const Label& cost = *obj("PanelShop/Components/Content/4/Cost").child(0).richText;
  // The price text carries one sprite mark, so the label has one icon entry. The name in that
  // entry replaces the plain coin, and an empty name means the plain one.
  ASSERT_EQ(cost.icons.size(), 1U);
  EXPECT_EQ(cost.icons[0], PriceMark::kShortCoin);
  // Only the stored money changes here. The mark has to follow while the scene runs, without the
  // shop being opened again.
  store.setFloat("Money", 1e6F);
  run(0.1);
  EXPECT_EQ(cost.icons[0], "") << "the plain coin again once it can be paid";
}

// The comparison must use the exact balance. With a price of 28, for example, the balance is 27.5,
// which would pass if it were first rounded to a whole number.
TEST_F(Shops, HalfAUnitShortBuysNothingAndSaysNotEnoughMoney) {
  const float price = c().ShopStruct[4].dateProduct[0].cost;
  store.setFloat("Money", price - 0.5F);
  c().BuyBTN(component(4));
  EXPECT_EQ(store.getInt("Shop04"), 0);
  EXPECT_FLOAT_EQ(store.getFloat("Money"), price - 0.5F);
  EXPECT_EQ(audio.last, "alert");
  run(0.5);
  // The label is read directly because the popup helper would let 4.5 s pass. After only 0.5 s a
  // lock from a purchase would still hold, so the interactable check below really shows that a
  // refusal sets none.
  EXPECT_EQ(c().context().effects.NotificationText->text->text, "Not enough money.");
  EXPECT_TRUE(component(4).button->interactable);
  EXPECT_FALSE(log.contains("money"));
}

// The upgrade achievement is checked only when a purchase completes a kind.
TEST_F(Shops, CompletingAKindGreysItOutAndChecksTheAchievement) {
  store.setFloat("Money", 1e7F);
  for (const auto& [key, level] :
       {std::pair{"Shop00", 8}, {"Shop01", 8}, {"Shop02", 5}, {"Shop03", 4}}) {
    store.setInt(key, level);
  }
  store.setInt("Shop06", 1);
  c().BuyBTN(component(6));  // level 2 of 4: thresholds met, but the kind is not complete
  EXPECT_EQ(store.getInt("Shop06"), 2);
  EXPECT_EQ(store.getInt("ach9"), 0);
  EXPECT_FALSE(log.contains("Ach granted: " + c().Achievements[9]));

  // Kind 9 is complete at level 2, so starting from level 1 makes the next purchase its last one.
  store.setInt("Shop09", 1);
  const int sounds = audio.played;
  ViewObject& editor = component(9);
  c().BuyBTN(editor);
  EXPECT_EQ(store.getInt("Shop09"), 2);
  EXPECT_EQ(audio.played, sounds + 1) << "no purchase sound for the last product";
  EXPECT_FALSE(editor.button->interactable);
  // Child 8 is the veil and its child 0 the sweep inside it. Both have to play the clip, as each
  // has an animation of its own.
  EXPECT_EQ(editor.child(8).animation->clip, "Fade_img_color");
  EXPECT_EQ(editor.child(8).child(0).animation->clip, "Fade_img_color");
  // The stored flag is set at once, during the purchase, while the log entry for the grant needs
  // the service to be polled first.
  EXPECT_EQ(store.getInt("ach9"), 1);
  games.poll();  // the service answers on a later frame
  EXPECT_TRUE(log.contains("Ach granted: " + c().Achievements[9]));
  run(2);
  EXPECT_FALSE(editor.button->interactable) << "a complete kind stays disabled";
  // The card says so alike right after the last purchase and after a restart: the
  // last product, no price and no Buy caption, the top-model badge over the veil.
  const auto editors =
      c().ShopStruct[9].dateProduct;  // a copy: the relaunch replaces the controller
  // The card is a parameter because the same checks run on two different objects: the one just
  // bought from, and the one looked up anew after the relaunch.
  auto expectComplete = [&](ViewObject& card, const char* when) {
    EXPECT_FALSE(card.button->interactable) << when;
    EXPECT_EQ(card.child(5).text->text, editors.back().name) << when;
    EXPECT_EQ(card.child(6).child(0).richText->text, "") << when;
    EXPECT_EQ(card.child(7).child(0).richText->text, "") << "nothing left to buy: " << when;
    // Child 3 is the owned mark and its child 0 the picture in it, which stays on the last product
    // bought while the price and points next to it are emptied.
    EXPECT_EQ(card.child(3).child(0).image->sprite, editors.back().img) << when;
    EXPECT_FALSE(card.child(2).activeSelf()) << when;
    EXPECT_TRUE(card.child(8).child(1).activeSelf()) << when;  // the badge
  };
  expectComplete(editor, "after the last purchase");
  relaunch();
  expectComplete(component(9), "after a restart");
}

// The level serves as the index here too: level 1 shows editors[1]. Level 2 equals the number of
// editors, so it has no entry of its own and the icon is left as it was.
TEST_F(Shops, MontageIconFollowsTheEditorExceptAtLevelTwo) {
  const auto& editors = c().ShopStruct[9].dateProduct;
  store.setInt("Shop09", 1);
  c().RefreshMontageIcon();
  EXPECT_EQ(c().MontageIcon->image->sprite, editors[1].img);
  // A made-up sprite name shows whether the icon is written at all; the real picture could not
  // tell an untouched icon from one set again to the same value.
  c().MontageIcon->image->sprite = "kept";
  store.setInt("Shop09", 2);
  c().ButtonsCall("Shop");
  run(1);
  EXPECT_EQ(c().MontageIcon->image->sprite, "kept");
}

TEST_F(Shops, BuyDialogMarksEachRecommendedPartMetOrNot) {
  // On a first start the best processor, graphics card and memory are product 0.
  const auto& games = c().gamesShops;
  // The games are found by their requirements instead of by fixed numbers, so reordering the
  // content does not break the test. The value -1 means none was found, and the asserts below stop
  // the test before it could be used as an index.
  int allZero = -1, needsCpu1 = -1;
  for (std::size_t n = 0; n < games.size(); ++n) {
    const auto& g = games[n];
    if (!g.forSale) continue;
    if (allZero < 0 && g.recommendedCPU == 0 && g.recommendedGPU == 0 && g.recommendedRAM == 0)
      allZero = int(n);
    if (needsCpu1 < 0 && g.recommendedCPU == 1 && g.recommendedGPU == 0 && g.recommendedRAM == 0)
      needsCpu1 = int(n);
  }
  ASSERT_GE(allZero, 0);
  ASSERT_GE(needsCpu1, 0);
  const auto& e = c().PanelBuyGame;
  // Elements 3, 9 and 15 are the status marks of processor, graphics card and memory, with the
  // picture in child 0. states[0] is the sprite for a part that is good enough, states[1] for one
  // that is not.
  const auto state = [&e](std::size_t i) { return e[i]->child(0).image->sprite; };
  c().BuyBTN(gameButton(allZero));
  EXPECT_TRUE(c().PanelShopGame->activeSelf());
  // Accepting passes only the accept button to BuyBTN, so the dialog has to remember which game's
  // button opened it.
  EXPECT_EQ(c().reservedGame, &gameButton(allZero));
  EXPECT_EQ(e[2]->text->text, games[std::size_t(allZero)].nameProduct);
  EXPECT_EQ(e[7]->text->text, c().ShopStruct[0].dateProduct[0].name);
  EXPECT_EQ(e[22]->richText->text, formatGeneral(games[std::size_t(allZero)].cost) + "<sprite=0>");
  for (std::size_t i : {3U, 9U, 15U}) EXPECT_EQ(state(i), c().states[0]) << i;
  // The dialog is still open from the first game. It must be filled again in place: a processor
  // requirement of 1 against the owned product 0 turns that mark to unmet and changes the name to
  // product 1, while the graphics mark stays met.
  c().BuyBTN(gameButton(needsCpu1));
  EXPECT_EQ(state(3), c().states[1]);
  EXPECT_EQ(state(9), c().states[0]);
  EXPECT_EQ(e[7]->text->text, c().ShopStruct[0].dateProduct[1].name);
}

// While the dialog fades out, a tap goes to the shop below it, not to the dialog.
TEST_F(Shops, AClosingDialogTakesNoTaps) {
  // A first start shows the language panel and the creation menu over everything.
  c().SelectLanguagePanel->setActive(false);
  c().ChannelAndCharacterMenuCreating->setActive(false);
  c().PanelShopGames->setActive(true);
  ViewObject& game = gameButton(1);
  const Rect r = screenRect(game, 540, 960);
  // Asks which object would receive a touch at the centre of game button 1. The rectangle and the
  // hit test must use the same 540 by 960 screen, or the point would miss the button.
  auto topAt = [&] { return hitTest(rt->scene()->root(), 540, 960, r.x + r.w / 2, r.y + r.h / 2); };
  c().BuyBTN(gameButton(0));
  run(0.5);
  EXPECT_NE(topAt(), &game) << "the open dialog covers the shop";
  c().BuyBTN(obj("DeclineBuyGame"));
  // At 0.1 s the fade is still running, so the panel is active and yet must already let the touch
  // through to the game button.
  run(0.1);
  EXPECT_TRUE(c().PanelShopGame->activeSelf());
  EXPECT_EQ(topAt(), &game) << (topAt() != nullptr ? topAt()->path() : "nothing");
  EXPECT_FALSE(obj("AcceptBuyGame").button->enabled);
  c().BuyBTN(gameButton(1));  // a new dialog opens at once and takes taps again
  EXPECT_TRUE(obj("AcceptBuyGame").button->enabled);
  EXPECT_TRUE(c().PanelShopGame->blocksInput);
  // One second is longer than the fade, which is over within 0.6 s of declining, so a close left
  // pending by the first dialog would have struck by now.
  run(1);
  EXPECT_TRUE(c().PanelShopGame->activeSelf())
      << "the first dialog's fade-out does not close the new one";
  c().BuyBTN(obj("DeclineBuyGame"));
  run(1);
  EXPECT_FALSE(c().PanelShopGame->activeSelf());
}

// Prices as the shops show them, read back to mark what the money cannot pay.
TEST(ShownPrice, ReadsPlainAndCompactPrices) {
  // The suffix k multiplies by a thousand and m by a million, so 4.50k reads as 4500. Spaces and
  // the sprite mark after the number are ignored. Text without a number gives no value instead of
  // 0, so an owned item is not taken for a free one.
  const std::pair<const char*, std::optional<float>> cases[] = {
      {"1500 <sprite=0>", 1500.0F}, {"4.50k<sprite=0>", 4500.0F},
      {"1.25m", 1250000.0F},        {"28", 28.0F},
      {"Owned", std::nullopt},      {"", std::nullopt}};
  for (const auto& [text, want] : cases) EXPECT_EQ(shownPrice(text), want) << text;
}

TEST_F(Shops, DeclinedDialogClosesAndComesBackVisible) {
  c().BuyBTN(gameButton(0));
  run(0.5);
  c().BuyBTN(obj("DeclineBuyGame"));
  // Declining only starts the fade; the panel is switched off at its end.
  EXPECT_TRUE(c().PanelShopGame->activeSelf());
  run(0.6);
  EXPECT_FALSE(c().PanelShopGame->activeSelf());
  // Shop10 is the owned flag of game 0, so declining must leave it at 0.
  EXPECT_EQ(store.getInt("Shop10"), 0);
  c().BuyBTN(gameButton(0));
  run(0.5);
  EXPECT_GT(c().PanelBuyGame[0]->image->color.a, 0.5F)
      << "a reopened dialog must not stay faded out";
  EXPECT_GT(c().PanelBuyGame[2]->text->color.a, 0.5F);
}

// Closing, the dialog fades as one: halfway through, the dim, the card, the texts,
// the requirement marks and the buttons' captions are all on their way out.
TEST_F(Shops, AClosingDialogFadesAsOne) {
  c().SelectLanguagePanel->setActive(false);
  c().ChannelAndCharacterMenuCreating->setActive(false);
  c().PanelShopGames->setActive(true);
  // The two rounds cover both ways out, declining and accepting. Each uses another game, and the
  // reopening after the loop takes game 2, as game 1 was accepted in the second round.
  for (const bool buy : {false, true}) {
    c().BuyBTN(gameButton(buy ? 1 : 0));
    run(0.5);
    // The starting alpha is checked first, so that a low value later is the work of the fade and
    // not of a card that never became opaque.
    ASSERT_FLOAT_EQ(c().PanelBuyGame[0]->image->color.a, 1) << "the card opens opaque";
    store.setFloat("Money", 1000);
    c().BuyBTN(obj(buy ? "AcceptBuyGame" : "DeclineBuyGame"));
    run(0.25);
    ASSERT_TRUE(c().PanelShopGame->activeSelf());
    const std::pair<const char*, float> parts[] = {
        {"PanelShopGame", c().PanelShopGame->image->color.a},
        {"Card", c().PanelBuyGame[0]->image->color.a},
        {"Title", c().PanelBuyGame[1]->text->color.a},
        {"Recommended", obj("PanelShopGame/Texts/Sheet/Content/Recommended").text->color.a},
        {"ProcessorState/State", obj("ProcessorState/State").image->color.a},
        {"MemoryState/State", obj("MemoryState/State").image->color.a},
        {"AcceptBuyGame/Text", obj("AcceptBuyGame/Text").text->color.a},
        {"DeclineBuyGame/Text", obj("DeclineBuyGame/Text").text->color.a},
    };
    // Halfway through, alpha should be near 0.5; the limit of 0.6 leaves some room for frame steps
    // while still catching a part that does not fade at all.
    for (const auto& [name, alpha] : parts) EXPECT_LT(alpha, 0.6F) << name << (buy ? " buy" : "");
    run(0.5);
    EXPECT_FALSE(c().PanelShopGame->activeSelf());
  }
  // Opened again, everything comes back.
  c().BuyBTN(gameButton(2));
  run(0.5);
  EXPECT_GT(obj("ProcessorState/State").image->color.a, 0.9F);
  EXPECT_GT(obj("DeclineBuyGame/Text").text->color.a, 0.9F);
}

TEST_F(Shops, GamesFillTheLibraryInPurchaseOrder) {
  const auto& games = c().gamesShops;
  // The balance is exactly the sum of both prices, so the second purchase is made with money equal
  // to the price and leaves 0.
  store.setFloat("Money", games[7].cost + games[3].cost);
  // Game 7 is bought before game 3 so that purchase order and numeric order differ. Slot 0 must
  // then hold 7 and slot 1 must hold 3.
  for (int n : {7, 3}) {
    c().BuyBTN(gameButton(n));
    c().BuyBTN(obj("AcceptBuyGame"));
    run(0.6);
    EXPECT_FALSE(c().PanelShopGame->activeSelf());
    EXPECT_FALSE(gameButton(n).button->interactable);
    // Child 2 is the price holder: its child 0 is the price text, hidden once the game is owned,
    // and its child 1 the owned mark that takes its place.
    EXPECT_FALSE(gameButton(n).child(2).child(0).activeSelf());
    EXPECT_TRUE(gameButton(n).child(2).child(1).activeSelf());
  }
  EXPECT_FLOAT_EQ(store.getFloat("Money"), 0) << "a balance equal to the price buys";
  EXPECT_EQ(store.getInt("PositionInLibrary0"), 7);
  EXPECT_EQ(store.getInt("PositionInLibrary1"), 3);
  EXPECT_EQ(store.getInt("AllBuyedGames"), 2);
  EXPECT_EQ(c().libraryGames[1].nameGame, games[3].nameProduct);
  EXPECT_EQ(c().libraryGames[1].idGame, 3);
  // Owned or unaffordable: nothing happens.
  c().BuyGame(gameButton(7));
  c().BuyGame(gameButton(0));
  EXPECT_EQ(store.getInt("AllBuyedGames"), 2);

  // The selection is a game number, not a slot number. Game 3 sits in slot 1, so slot 1 gets the
  // highlight colour and slot 0 keeps the normal one.
  c().selectedGame = 3;
  c().RefreshLibrary();
  const auto background = [this](std::size_t s) {
    return c().libraryGames[s].iconGame->parent()->parent()->child(0).image->color;
  };
  EXPECT_FLOAT_EQ(background(1).r, c().clrs[1].r);
  EXPECT_FLOAT_EQ(background(1).b, c().clrs[1].b);
  EXPECT_FLOAT_EQ(background(0).b, c().clrs[0].b);
  ViewObject& icon0 = *c().libraryGames[0].iconGame;
  EXPECT_TRUE(icon0.image->enabled);
  EXPECT_EQ(icon0.image->sprite, games[7].img);
  // The frame colour clrs[4] belongs to games flagged black. The assert makes a change in the
  // content fail here instead of as a puzzling colour mismatch below.
  ASSERT_TRUE(games[7].black);
  EXPECT_FLOAT_EQ(icon0.parent()->image->color.b, c().clrs[4].b);
  EXPECT_EQ(c().libraryGames[0].textName->text->text, games[7].nameProduct);
}

// Game number 0 is a real entry and must not be taken for an empty slot. Slot 0 gets the name of
// game 0 back, while slot 1, which was never filled, shows a dash and has its icon switched off.
TEST_F(Shops, ASlotHoldingGameZeroIsRestoredAtStart) {
  store.setInt("PositionInLibrary0", 0);
  store.setInt("Shop10", 1);
  store.setInt("AllBuyedGames", 1);
  relaunch();
  EXPECT_EQ(c().libraryGames[0].nameGame, c().gamesShops[0].nameProduct);
  EXPECT_EQ(c().libraryGames[0].idGame, 0);
  EXPECT_EQ(c().libraryGames[0].textName->text->text, c().gamesShops[0].nameProduct);
  EXPECT_EQ(c().libraryGames[1].nameGame, "-");
  EXPECT_FALSE(c().libraryGames[1].iconGame->image->enabled);
  EXPECT_FALSE(gameButton(0).button->interactable);
  EXPECT_TRUE(gameButton(0).child(2).child(1).activeSelf());
}

TEST_F(Shops, OutfitZeroIsOwnedFromCreationAndWornForFree) {
  c().channelAndCharacter->SelectGender(obj("CharacterTypes/1"));
  store.setFloat("Money", 0);
  // Another outfit is worn at first, so that putting on outfit 0 shows up as a change from 5 to 0.
  store.setInt("selectedIcoCharacter", 5);
  c().ButtonsCall("ClothesShop");
  run(1);
  ViewObject& outfit0 = obj("Outfits/0");
  EXPECT_TRUE(outfit0.child(1).child(0).activeSelf());
  EXPECT_FALSE(outfit0.child(1).child(1).activeSelf());
  EXPECT_EQ(outfit0.child(0).image->sprite, c().clothesShop_[1].gender[0].img);
  c().BuyBTN(outfit0);
  EXPECT_EQ(store.getInt("selectedIcoCharacter"), 0);
  EXPECT_FLOAT_EQ(store.getFloat("Money"), 0);

  // An outfit the player cannot pay for: the no-money feedback, and the worn one stays.
  ViewObject& outfit3 = obj("Outfits/3");
  c().BuyBTN(outfit3);
  EXPECT_EQ(store.getInt("selectedIcoCharacter"), 0);
  EXPECT_EQ(store.getInt("3Clothes"), 0);
  EXPECT_EQ(c().MoneyText->animation->clip, "money_short");
  EXPECT_EQ(audio.last, "alert");
  // The exact price is enough and leaves 0. Buying also puts the outfit on, so the flag 3Clothes
  // and the worn number change together.
  store.setFloat("Money", c().clothesShop_[1].gender[3].cost);
  c().BuyBTN(outfit3);
  EXPECT_EQ(store.getInt("3Clothes"), 1);
  EXPECT_EQ(store.getInt("selectedIcoCharacter"), 3);
  EXPECT_FLOAT_EQ(store.getFloat("Money"), 0);
  EXPECT_TRUE(outfit3.child(1).child(0).activeSelf());
}

// The look picked at creation is the player's: the shop marks it owned, with no
// price, it stays owned when another is worn, and the shops menu counts the same.
TEST_F(Shops, TheCreationLookIsOwnedInTheShopAsInTheMenu) {
  c().channelAndCharacter->SelectGender(obj("CharacterTypes/1"));
  store.setInt("selectedIcoCharacter", 5);
  store.setFloat("Money", 1e6F);
  c().ButtonsCall("ClothesShop");
  run(1);
  // Counts the owned marks really shown in the shop. The menu text is later compared with this
  // count, so the two screens have to agree with each other and not just with a fixed number.
  auto ownedMarks = [&] {
    int n = 0;
    for (ViewObject* o : c().ClothesOBJS) n += o->child(1).child(0).activeSelf() ? 1 : 0;
    return n;
  };
  ViewObject& look = obj("Outfits/5");
  EXPECT_TRUE(look.child(1).child(0).activeSelf()) << "owned";
  EXPECT_FALSE(look.child(1).child(1).activeSelf()) << "no price";
  // The two are outfit 0, which everybody owns, and outfit 5, the look from creation.
  EXPECT_EQ(ownedMarks(), 2);
  // Once outfit 0 is worn, the worn number no longer points at outfit 5, so its ownership must
  // have been recorded separately to survive the change.
  c().BuyBTN(obj("Outfits/0"));  // owned from the start: worn for free
  EXPECT_FLOAT_EQ(store.getFloat("Money"), 1e6F);
  EXPECT_TRUE(look.child(1).child(0).activeSelf()) << "still owned";
  c().BuyBTN(look);  // back on, for free
  EXPECT_FLOAT_EQ(store.getFloat("Money"), 1e6F);
  c().ButtonsCall("ExitClothesShop");
  run(1);
  EXPECT_EQ(obj("PanelSelectShop/Cards/Content/ClothesShopBtn/Standing/Text").text->text,
            "Outfits owned: " + std::to_string(ownedMarks()) + " of 12");
}

TEST_F(Shops, CarsShowCompactPricesAndAreBoughtOnce) {
  // The amounts 1499 and 1500 and the text 1.50k below all rest on this price, so a change in the
  // content stops the test here.
  ASSERT_FLOAT_EQ(c().carShop[0].cost, 1500);
  c().ButtonsCall("CarShop");
  run(1);
  ViewObject& car = *c().CarShopOBJS[0];
  EXPECT_EQ(car.child(shop_layout::kCarPrice).child(0).richText->text, "1.50k <sprite=0>");
  EXPECT_TRUE(car.child(shop_layout::kCarSaleTag).activeSelf());
  EXPECT_TRUE(car.child(shop_layout::kCarSaleCaption).activeSelf());
  EXPECT_FALSE(car.child(shop_layout::kCarOwnedMark).activeSelf());
  store.setFloat("Money", 1499);
  c().BuyBTN(car);
  EXPECT_EQ(store.getInt("CarBuyed0"), 0);
  EXPECT_EQ(audio.last, "alert");
  store.setFloat("Money", 1500);
  c().BuyBTN(car);
  EXPECT_EQ(store.getInt("CarBuyed0"), 1);
  EXPECT_FLOAT_EQ(store.getFloat("Money"), 0);
  EXPECT_TRUE(car.child(1).activeSelf());
  EXPECT_FALSE(car.child(shop_layout::kCarName).activeSelf());
  EXPECT_EQ(car.child(1).child(0).text->text, c().carShop[0].carName)
      << "the owned mark names the car";
  EXPECT_TRUE(car.button->interactable) << "until the car shop is opened again";
  c().BuyBTN(car);
  EXPECT_FLOAT_EQ(store.getFloat("Money"), 0);
  // Opening the shop again refreshes the cards, and that is the step which disables the button of
  // a car already owned.
  c().ButtonsCall("CarShop");
  run(1);
  EXPECT_FALSE(car.button->interactable);
}

TEST_F(Shops, JoiningAPartnerProgram) {
  const auto& partners = testContent().partners;
  ViewObject& first = *c().PartnersOBJS[1];
  store.setFloat("Followers", partners[1].FollowersNeed - 1);
  c().BuyBTN(first);
  // The value 100 stands for no program joined, since 0 is the number of a real program. A refused
  // request leaves it unchanged.
  EXPECT_EQ(store.getInt("PartnersInt"), 100);
  EXPECT_EQ(popup(), c().Notifications[2]);
  store.setFloat("Followers", partners[1].FollowersNeed);  // exactly enough
  c().BuyBTN(first);
  EXPECT_EQ(store.getInt("PartnersInt"), 1);
  EXPECT_TRUE(first.child(1).activeSelf());
  store.setFloat("Followers", partners[2].FollowersNeed);
  // The start-up has to see program 1 as joined, so that the name it reads differs from that of
  // program 2, joined next.
  relaunch();
  c().BuyBTN(*c().PartnersOBJS[2]);
  EXPECT_EQ(store.getInt("PartnersInt"), 2);
  EXPECT_FALSE(c().PartnersOBJS[1]->child(1).activeSelf());
  EXPECT_TRUE(c().PartnersOBJS[2]->child(1).activeSelf());
  // The panel shows the program name read at start-up. After joining program 2 it therefore still
  // names program 1, and only the next relaunch brings it up to date, while the mark in the list
  // moves at once.
  c().RefreshChannelInfo();
  EXPECT_EQ(c().visualShop->objs[4][4]->text->text, partners[1].name) << "the name of the start-up";
  relaunch();
  c().RefreshChannelInfo();
  EXPECT_EQ(c().visualShop->objs[4][4]->text->text, partners[2].name);
  EXPECT_TRUE(c().PartnersOBJS[2]->child(1).activeSelf())
      << "the start-up fill marks the joined program";
}

TEST_F(Shops, AdvertiserChoiceAndList) {
  const auto& ads = c().adTypes;
  c().chosenAdvertiserImage =
      &obj("PanelSelectShop/Banner");  // any image stands in for the video setup's slot
  c().chosenAdvertiserImage->image->sprite = "none";
  c().RefreshAdvertiserCards();
  for (const auto& row : c().AdObjs)
    EXPECT_FALSE(row.gameObjects[0]->parent()->child(1).activeSelf());
  EXPECT_EQ(c().AdObjs[1].gameObjects[1]->richText->text,
            formatGeneral(ads[1].RevenueMin) + "<sprite=0>  - " + formatGeneral(ads[1].RevenueMax) +
                "<sprite=0>");
  // Only the follower threshold is searched for, so the wording around it may differ.
  EXPECT_NE(c().AdObjs[1].gameObjects[0]->text->text.find(std::to_string(ads[1].FollowersMin)),
            std::string::npos);
  // With nobody chosen there is no picture to show, and the slot must keep what it had.
  c().ShowChosenAdvertiser();
  EXPECT_EQ(c().chosenAdvertiserImage->image->sprite, "none");

  ViewObject& second = *c().AdObjs[1].gameObjects[0]->parent();
  c().BuyBTN(second);  // 0 followers
  EXPECT_EQ(c().selectedAD, 100);
  EXPECT_EQ(popup(), c().Notifications[4]);
  store.setFloat("Followers", static_cast<float>(ads[1].FollowersMin));
  // Choosing the first advertiser before the second shows that the mark moves: only the row chosen
  // last may carry it.
  c().BuyBTN(*c().AdObjs[0].gameObjects[0]->parent());
  c().BuyBTN(second);
  EXPECT_EQ(c().selectedAD, 1);
  EXPECT_TRUE(second.child(1).activeSelf());
  EXPECT_FALSE(c().AdObjs[0].gameObjects[0]->parent()->child(1).activeSelf());
  c().ShowChosenAdvertiser();
  EXPECT_EQ(c().chosenAdvertiserImage->image->sprite, ads[1].adIMG);
}

// Three advertisers are open at once, but each call announces just the next one. The flag of the
// one after it must still be 0, and the three calls work through them in order.
TEST_F(Shops, UnlocksAreAnnouncedOnePerClosedVideo) {
  const auto& ads = c().adTypes;
  store.setFloat("Followers",
                 static_cast<float>(ads[2].FollowersMin));  // advertisers 0, 1 and 2 open
  for (int video = 0; video < 3; ++video) {
    c().AnnounceUnlockedOffers();
    EXPECT_EQ(store.getInt(std::to_string(video) + "AdType"), 1) << video;
    EXPECT_EQ(store.getInt(std::to_string(video + 1) + "AdType"), 0) << video;
    popup();
  }
  EXPECT_EQ(store.getInt("0PartnersType"), 1) << "the first program opens at a lower count";
  EXPECT_EQ(store.getInt("1PartnersType"), 0);
  // Advertiser 3 needs more followers than the player has, so a fourth call finds nothing left.
  // The popup calls in the loop have cleared the earlier texts, so an empty result proves that
  // nothing was shown.
  c().AnnounceUnlockedOffers();
  EXPECT_EQ(store.getInt("3AdType"), 0);
  EXPECT_TRUE(popup().empty()) << "nothing new to announce";
}

TEST_F(Shops, ChannelInformationShowsTheChannel) {
  // The count is cut, not rounded: 1234.9 shows as 1234.
  store.setFloat("Followers", 1234.9F);
  // The time is kept in seconds and shown as whole hours: 7300 / 3600 is a little over 2, so 2 is
  // shown.
  store.setFloat("TimeInGame", 7300);
  store.setString("NameChannel", "Mapleworks");
  store.setString("CharacterName", "Rin");
  store.setInt("selectedIcoChannel", 3);
  store.setInt("CharacterType", 1);
  store.setInt("selectedIcoCharacter", 2);
  c().ButtonsCall("ChannelInfo");
  run(1);
  const auto& l = c().visualShop->objs[4];
  EXPECT_EQ(l[0]->richText->text, "1234 <sprite=0>");
  EXPECT_EQ(l[5]->text->text, "2 " + lang->text("HRS"));
  EXPECT_EQ(l[6]->text->text, "Mapleworks");
  EXPECT_EQ(l[7]->text->text, "Rin");
  EXPECT_EQ(l[8]->image->sprite, testContent().channelIcons[3].img);
  EXPECT_EQ(l[9]->image->sprite, c().clothesShop_[1].gender[2].img);
}

TEST_F(Shops, TheShopsMenuSaysWhereThePlayerStandsInEachShop) {
  c().channelAndCharacter->SelectGender(obj("CharacterTypes/1"));
  store.setInt("selectedIcoCharacter", 0);
  store.setInt("Shop00", 2);
  store.setInt("Shop02", 0);
  store.setFloat("Money", 1000000);
  int bought = 0;
  int total = 0;
  // A kind's level equals the number of its products bought, so the levels add up to the parts
  // owned and the product lists to the parts there are. Working both out here keeps the test
  // independent of the content's size.
  for (std::size_t k = 0; k < c().ShopStruct.size(); ++k) {
    total += static_cast<int>(c().ShopStruct[k].dateProduct.size());
    bought += store.getInt("Shop0" + std::to_string(k));
  }
  auto strip = [&](const char* card) {
    return obj(std::string("PanelSelectShop/Cards/Content/") + card + "/Standing/Text").text->text;
  };
  auto parts = [&](int n) {
    return "Parts bought: " + std::to_string(n) + " of " + std::to_string(total);
  };
  c().ButtonsCall("PanelSelectShop");
  run(1);
  EXPECT_EQ(strip("ShopBtn"), parts(bought));
  EXPECT_EQ(strip("ClothesShopBtn"), "Outfits owned: 1 of 12");
  // The processor owned is the second; no graphics card yet shows the first, faint.
  const Image& cpu = *obj("ShopBtn/Plate/Part0").image;
  const Image& gpu = *obj("ShopBtn/Plate/Part2").image;
  EXPECT_EQ(cpu.sprite, c().ShopStruct[0].dateProduct[1].img);
  EXPECT_FLOAT_EQ(cpu.color.a, 1);
  EXPECT_EQ(gpu.sprite, c().ShopStruct[2].dateProduct[0].img);
  EXPECT_LT(gpu.color.a, 0.5F);

  // After a purchase in each shop the menu follows when it is shown again.
  c().ButtonsCall("Shop");
  run(1);
  c().BuyBTN(component(2));
  c().ButtonsCall("ExitShop");
  run(1);
  c().ButtonsCall("ClothesShop");
  run(1);
  c().BuyBTN(obj("Outfits/4"));
  c().ButtonsCall("ExitClothesShop");
  run(1);
  EXPECT_EQ(strip("ShopBtn"), parts(bought + 1));
  EXPECT_EQ(strip("ClothesShopBtn"), "Outfits owned: 2 of 12");
  // Buying the first graphics card does not change the picture, since product 0 was already shown
  // as a preview. Only its alpha tells the two apart, going from faint to full.
  EXPECT_EQ(gpu.sprite, c().ShopStruct[2].dateProduct[0].img);
  EXPECT_FLOAT_EQ(gpu.color.a, 1);
  EXPECT_EQ(obj("ClothesShopBtn/Plate/Outfit").image->sprite,
            c().channelAndCharacter->characterSprite(1, 4));
}

}  // namespace
}  // namespace kv::test
