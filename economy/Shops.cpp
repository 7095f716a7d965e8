// SPDX-License-Identifier: MIT
// The component shop. Each kind of component is a row of products bought
// strictly in order, one level at a time; a purchase adds quality points.
#include "economy/Shops.h"

#include "core/StoreKeys.h"
#include "economy/ShopLayout.h"
#include "economy/VisualShop.h"
#include "platform/NumberFormat.h"

namespace kv {

namespace layout = shop_layout;

namespace {

// Returns null both for a null object and for an index past the last child, so lookups can be
// chained without a test at each step.
ViewObject* childAt(ViewObject* o, std::size_t i) {
  return o != nullptr && i < o->childCount() ? &o->child(i) : nullptr;
}

// Does nothing when the object is null or has no animation, so a card built without that part can
// still be bought from.
void play(ViewObject* o, const std::string& clip) {
  if (o != nullptr && o->animation) o->animation->play(clip);
}

// Writes to the holder's first child, not to the holder itself. A missing label or one without
// rich text is skipped.
void setRich(ViewObject* holder, const std::string& text) {
  ViewObject* label = childAt(holder, layout::kHeldLabel);
  if (label != nullptr && label->richText) label->richText->text = text;
}

}  // namespace

// The tables are copied member by member, while the context and the texts are kept as references
// and must outlive this object.
Shops::Shops(FeatureContext& context, LanguagesManager& texts)
    : ShopStruct(context.content.ShopStruct),
      gamesShops(context.content.gamesShops),
      carShop(context.content.carShop),
      clothesShop_(context.content.clothesShop_),
      adTypes(context.content.adTypes),
      partners(context.content.partners),
      context_(context),
      texts_(texts) {}

// Entry point for a card press: it applies the step rule to kinds 0 and 1, then hands over to
// BuyComponent, which does not check that rule itself.
void Shops::PressComponent(ViewObject& pressed) {
  // The processor and the motherboard move in step: neither may get more than
  // one level ahead of the other.
  PrefStore& p = context_.store;
  const int cpu = p.getInt(keys::shopLevel(0));
  const int board = p.getInt(keys::shopLevel(1));
  // With the processor at level 3 and the motherboard at 2, a press on "0" is refused with
  // notification 0, while a press on "1" goes through. At equal levels either may be bought.
  if (pressed.name == "0" && cpu - board >= 1) {
    context_.log.info("buyMotherboard");
    context_.effects.Notification(0);
    return;
  }
  if (pressed.name == "1" && board - cpu >= 1) {
    context_.log.info("buyCPU");
    context_.effects.Notification(1);
    return;
  }
  BuyComponent(pressed);
}

// The stored level counts the parts bought and is also the index of the next one for sale, so
// level 2 sells products[2]. All checks come before the first write: a refused purchase leaves
// money, points and level untouched.
void Shops::BuyComponent(ViewObject& button) {
  const auto kind = parseInt(button.name);
  if (!kind || *kind < 0 || *kind >= static_cast<int>(ShopStruct.size())) return;
  const auto& products = ShopStruct[static_cast<std::size_t>(*kind)].dateProduct;
  const std::string key = keys::shopLevel(button.name);
  PrefStore& p = context_.store;
  Log& log = context_.log;

  log.info("buy");
  const int level = p.getInt(key);
  // A level equal to the product count means the kind is complete and there is nothing left to
  // sell.
  if (level < 0 || level >= static_cast<int>(products.size())) return;
  log.info("length");
  const DateProduct& product = products[static_cast<std::size_t>(level)];
  // Having exactly the cost is enough, and leaves a balance of zero.
  if (p.getFloat(keys::Money) < product.cost) {
    NoMoney();
    return;
  }
  log.info("money");
  p.setFloat(keys::Money, p.getFloat(keys::Money) - product.cost);
  p.setInt(keys::Points, p.getInt(keys::Points) + product.Points);
  p.setInt(key, level + 1);

  ViewObject* overlay = childAt(&button, layout::kComponentVeil);
  ViewObject* fill = childAt(overlay, layout::kVeilSweep);
  // Another part follows, so the card is relabelled for it. Otherwise the kind has just been
  // completed and the card goes to its final state.
  if (level + 1 < static_cast<int>(products.size())) {
    const DateProduct& next = products[static_cast<std::size_t>(level + 1)];
    if (button.button) button.button->interactable = false;
    play(overlay, "Fade_img_color");
    play(fill, "fillamount_up");
    Runtime& rt = context_.runtime;
    // The animation routine takes a reference, so null must be ruled out here, unlike in the play
    // calls above.
    if (overlay != nullptr) rt.start(Effects::Animation(*overlay, 1.0F, "FadeDown_img_color"));
    if (fill != nullptr) rt.start(Effects::Animation(*fill, 1.0F, "FadeDown_img_color"));
    if (ViewObject* nameLabel = childAt(&button, layout::kComponentProductName);
        nameLabel != nullptr && nameLabel->text) {
      nameLabel->text->text = next.name;
    }
    setRich(childAt(&button, layout::kComponentCost), formatGeneral(next.cost) + "<sprite=0>");
    setRich(childAt(&button, layout::kComponentPoints),
            "+" + std::to_string(next.Points) + " <sprite=0>");
    rt.start(Effects::InteratciableBTN(button, 1.3F));
    context_.effects.PlaySound(2);
  } else {
    showCompleteKind(button, product.name, product.Points);
    // Looked at only when a purchase completes a kind. The new level is already stored, so the
    // part just bought counts towards these minimums.
    if (p.getInt(keys::shopLevel(0)) >= 8 && p.getInt(keys::shopLevel(1)) >= 8 &&
        p.getInt(keys::shopLevel(2)) >= 5 && p.getInt(keys::shopLevel(3)) >= 4 &&
        p.getInt(keys::shopLevel(6)) >= 2) {
      // The flag is stored before the hook is called, so it is kept even when no hook is set.
      p.setInt(keys::achievement(9), 1);
      if (hooks.achievement) hooks.achievement(9);
    }
  }
  // Passes the new level, so the card shows the following part for sale and the part just bought
  // as owned. After the last purchase both pictures are the last part.
  showKindParts(button, products, level + 1, texts_, *kind != layout::kMontageKind);
  RefreshMontageIcon();
  if (hooks.pointsBought) hooks.pointsBought();
}

// The editing icon shows the owned editor; with both editions owned it keeps the last one.
void Shops::RefreshMontageIcon() {
  ViewObject* icon = refs.MontageIcon;
  // Kind 9 is indexed below, so the table must hold at least ten kinds.
  if (icon == nullptr || !icon->image || ShopStruct.size() <= 9) return;
  const int level = context_.store.getInt(keys::shopLevel(9));
  if (level == 2) return;
  const auto& editors = ShopStruct[9].dateProduct;
  if (level < 0 || level >= static_cast<int>(editors.size())) return;
  icon->image->sprite = editors[static_cast<std::size_t>(level)].img;
}

void Shops::RefreshComponentParts() {
  const auto& cards = refs.ComponentCards;
  // A card's position is its kind number. The shorter of the two lists ends the loop, and a null
  // card is passed over without shifting the others.
  for (std::size_t k = 0; k < cards.size() && k < ShopStruct.size(); ++k) {
    if (cards[k] == nullptr) continue;
    const int level = context_.store.getInt(keys::shopLevel(static_cast<int>(k)));
    showKindParts(*cards[k], ShopStruct[k].dateProduct, level, texts_,
                  static_cast<int>(k) != layout::kMontageKind);
  }
}

void Shops::NoMoney() {
  // Only feedback: nothing in the store changes here.
  if (refs.MoneyText != nullptr && refs.MoneyText->animation)
    refs.MoneyText->animation->playDefault();
  // Said in words too (the popup plays the alert): the shake and a sound alone
  // miss a player who looks at the card or plays muted.
  context_.effects.Notification(kNotEnoughMoney);
}

}  // namespace kv
