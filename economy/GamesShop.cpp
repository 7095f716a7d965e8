// SPDX-License-Identifier: MIT
// The games shop and the game library. A game is bought once and takes the next
// free library slot; slots fill strictly in purchase order and are never emptied.
#include <functional>

#include "core/StoreKeys.h"
#include "economy/ShopLayout.h"
#include "economy/Shops.h"
#include "platform/NumberFormat.h"

namespace kv {

namespace layout = shop_layout;

namespace {

ViewObject* element(const std::vector<ViewObject*>& list, std::size_t i) {
  return i < list.size() ? list[i] : nullptr;
}
ViewObject* childAt(ViewObject* o, std::size_t i) {
  return o != nullptr && i < o->childCount() ? &o->child(i) : nullptr;
}

void setText(ViewObject* o, const std::string& text) {
  if (o == nullptr) return;
  if (o->text) o->text->text = text;
  if (o->richText) o->richText->text = text;
}

}  // namespace

void Shops::ShowRequirement(int kind, int recommended, ViewObject* nameLabel,
                            ViewObject* statusImage) {
  if (kind < 0 || kind >= static_cast<int>(ShopStruct.size())) return;
  const auto& products = ShopStruct[static_cast<std::size_t>(kind)].dateProduct;
  if (recommended >= 0 && recommended < static_cast<int>(products.size())) {
    setText(nameLabel, products[static_cast<std::size_t>(recommended)].name);
  }
  // The best owned product of the kind is one below its level.
  const int best = context_.store.getInt(keys::shopLevel(kind)) - 1;
  if (statusImage != nullptr && statusImage->image)
    statusImage->image->sprite = states[best < recommended ? 1 : 0];
}

void Shops::OpenBuyGameDialog(ViewObject& gameButton) {
  const auto n = parseInt(gameButton.name);
  ViewObject* dialog = refs.PanelShopGame;
  if (!n || *n < 0 || *n >= static_cast<int>(gamesShops.size()) || dialog == nullptr) return;
  const GamesShop& game = gamesShops[static_cast<std::size_t>(*n)];
  const auto& e = refs.PanelBuyGame;
  dialog->setActive(true);
  ++buyDialogOpenings_;
  setClosing(false);
  // A dialog closed before was faded out: bring its dim and elements back. The card
  // is opaque at once (faded in, it would stay a little see-through).
  if (dialog->image) dialog->image->color.a = 0.6F;
  std::vector<ViewObject*> parts = buyDialogParts();
  if (ViewObject* card = element(e, 0); card != nullptr) {
    if (card->animation) card->animation->stop();
    if (card->image) card->image->color.a = 1;
    std::erase(parts, card);
  }
  context_.effects.EnableAnimations(parts, "on");
  // A sheet scrolled in the dialog before starts at its top again with the new game.
  const std::function<void(ViewObject&)> toTop = [&toTop](ViewObject& o) {
    if (o.scrolls && o.childCount() > 0) o.child(0).localPosition.y = 0;
    for (std::size_t i = 0; i < o.childCount(); ++i) toTop(o.child(i));
  };
  toTop(*dialog);
  reservedGame = &gameButton;
  setText(element(e, layout::kDialogGameName), game.nameProduct);
  const auto mark = [&e](std::size_t holder) {
    return childAt(element(e, holder), layout::kStatusMark);
  };
  ShowRequirement(0, game.recommendedCPU, element(e, layout::kDialogCpuName),
                  mark(layout::kDialogCpuStatus));
  ShowRequirement(2, game.recommendedGPU, element(e, layout::kDialogGpuName),
                  mark(layout::kDialogGpuStatus));
  ShowRequirement(3, game.recommendedRAM, element(e, layout::kDialogRamName),
                  mark(layout::kDialogRamStatus));
  setText(element(e, layout::kDialogPrice), formatGeneral(game.cost) + "<sprite=0>");
}

// A dialog fading out takes no taps: they go to the shop below it, and its
// buttons answer nothing more.
void Shops::setClosing(bool closing) {
  if (refs.PanelShopGame != nullptr) refs.PanelShopGame->blocksInput = !closing;
  for (std::size_t i : {layout::kDialogAccept, layout::kDialogDecline}) {
    if (ViewObject* b = element(refs.PanelBuyGame, i); b != nullptr && b->button)
      b->button->enabled = !closing;
  }
}

void Shops::AcceptBuyGame() {
  if (reservedGame != nullptr) BuyGame(*reservedGame);
}

void Shops::CloseBuyGameDialog() {
  setClosing(true);
  fadeOutBuyDialog();
  hideBuyDialogAfterFade();
}

std::vector<ViewObject*> Shops::buyDialogParts() const {
  std::vector<ViewObject*> parts;
  const std::function<void(ViewObject&)> add = [&](ViewObject& o) {
    if (o.animation) parts.push_back(&o);
    for (std::size_t i = 0; i < o.childCount(); ++i) add(o.child(i));
  };
  // Everything on the dim, not only the elements the dialog's logic reaches.
  if (ViewObject* dim = refs.PanelShopGame) {
    for (std::size_t i = 0; i < dim->childCount(); ++i) add(dim->child(i));
  }
  return parts;
}

void Shops::fadeOutBuyDialog() {
  context_.effects.EnableAnimations(buyDialogParts(), "off");
  if (refs.PanelShopGame != nullptr && refs.PanelShopGame->animation) {
    refs.PanelShopGame->animation->play("fade_half_img_color_down");
  }
}

// Timed tasks are never cancelled: a dialog opened again during the fade stays.
void Shops::hideBuyDialogAfterFade() {
  ViewObject* dialog = refs.PanelShopGame;
  if (dialog == nullptr) return;
  context_.runtime.start(TimedTask{0.5F,
                                   [this, dialog, opening = buyDialogOpenings_] {
                                     if (opening == buyDialogOpenings_) dialog->setActive(false);
                                   },
                                   "OffObj " + dialog->name});
}

void Shops::BuyGame(ViewObject& gameButton) {
  const auto n = parseInt(gameButton.name);
  if (!n || *n < 0 || *n >= static_cast<int>(gamesShops.size())) return;
  PrefStore& p = context_.store;
  const std::string ownedKey = keys::gameOwned(gameButton.name);
  if (p.getInt(ownedKey) == 1) return;
  GamesShop& game = gamesShops[static_cast<std::size_t>(*n)];
  if (p.getFloat(keys::Money) < game.cost) {
    NoMoney();
    return;
  }
  p.setFloat(keys::Money, p.getFloat(keys::Money) - game.cost);
  game.buyed = true;
  p.setInt(ownedKey, 1);

  if (gameButton.button) gameButton.button->interactable = false;
  ViewObject* price = childAt(&gameButton, layout::kGamePrice);
  if (ViewObject* label = childAt(price, layout::kGamePriceLabel)) label->setActive(false);
  if (ViewObject* owned = childAt(price, layout::kGameOwnedMark)) owned->setActive(true);

  setClosing(true);
  fadeOutBuyDialog();
  hideBuyDialogAfterFade();

  const int slot = p.getInt(keys::AllBuyedGames);
  if (slot >= 0 && slot < static_cast<int>(libraryGames.size())) {
    libraryGames[static_cast<std::size_t>(slot)].nameGame = game.nameProduct;
    libraryGames[static_cast<std::size_t>(slot)].idGame = *n;
  }
  p.setInt(keys::positionInLibrary(slot), *n);
  p.setInt(keys::AllBuyedGames, slot + 1);
  context_.effects.PlaySound(2);
  if (hooks.gameBought) hooks.gameBought();
}

void Shops::RefreshLibrary() {
  PrefStore& p = context_.store;
  // Around its icon a slot has a fixed shape: the icon's parent is the frame,
  // and the frame's parent is the entry, whose background shows selection.
  const auto background = [](const LibraryGame& slot) -> ViewObject* {
    ViewObject* frame = slot.iconGame != nullptr ? slot.iconGame->parent() : nullptr;
    ViewObject* entry = frame != nullptr ? frame->parent() : nullptr;
    return childAt(entry, layout::kSlotBackground);
  };
  const auto colour = [this](ViewObject* o, std::size_t c) {
    if (o != nullptr && o->image && colours != nullptr && c < colours->size())
      o->image->color = (*colours)[c];
  };
  const int selectedGame = hooks.selectedGame ? hooks.selectedGame() : 100;
  int highlighted = -1;
  for (std::size_t s = 0; s < libraryGames.size(); ++s) {
    LibraryGame& slot = libraryGames[s];
    colour(background(slot), 0);
    const std::string key = keys::positionInLibrary(static_cast<int>(s));
    if (!p.hasKey(key)) continue;
    const int g = p.getInt(key);
    if (g < 0 || g >= static_cast<int>(gamesShops.size())) continue;
    const GamesShop& game = gamesShops[static_cast<std::size_t>(g)];
    if (slot.iconGame != nullptr && slot.iconGame->image) {
      slot.iconGame->image->enabled = true;
      slot.iconGame->image->sprite = game.img;
    }
    setText(slot.textName, game.nameProduct);
    ViewObject* frame = slot.iconGame != nullptr ? slot.iconGame->parent() : nullptr;
    if (game.white) colour(frame, 6);
    if (game.black) colour(frame, 4);
    if (highlighted < 0 && selectedGame != 100 && g == selectedGame)
      highlighted = static_cast<int>(s);
  }
  if (highlighted >= 0) colour(background(libraryGames[static_cast<std::size_t>(highlighted)]), 1);
}

}  // namespace kv
