// The games shop and the game library. A game is bought once and takes the next
// free library slot; slots fill strictly in purchase order and are never emptied.
#include "controller/Controller.h"
#include "platform/NumberFormat.h"

namespace kv {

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

void Controller::ShowRequirement(int kind, int recommended, ViewObject* nameLabel,
                                 ViewObject* statusImage) {
  if (kind < 0 || kind >= static_cast<int>(ShopStruct.size())) return;
  const auto& products = ShopStruct[static_cast<std::size_t>(kind)].dateProduct;
  if (recommended >= 0 && recommended < static_cast<int>(products.size())) {
    setText(nameLabel, products[static_cast<std::size_t>(recommended)].name);
  }
  // The best owned product of the kind is one below its level.
  const int best = prefs().getInt("Shop0" + std::to_string(kind)) - 1;
  if (statusImage != nullptr && statusImage->image)
    statusImage->image->sprite = states[best < recommended ? 1 : 0];
}

void Controller::OpenBuyGameDialog(ViewObject& gameButton) {
  const auto n = parseInt(gameButton.name);
  if (!n || *n < 0 || *n >= static_cast<int>(gamesShops.size()) || PanelShopGame == nullptr) return;
  const GamesShop& game = gamesShops[static_cast<std::size_t>(*n)];
  PanelShopGame->setActive(true);
  ++buyDialogOpenings_;
  setClosing(false);
  // A dialog closed before was faded out: bring its dim and elements back.
  if (PanelShopGame->image) PanelShopGame->image->color.a = 0.6F;
  EnableAnimations(PanelBuyGame, "on");
  reservedGame = &gameButton;
  setText(element(PanelBuyGame, 2), game.nameProduct);
  ShowRequirement(0, game.recommendedCPU, element(PanelBuyGame, 7),
                  childAt(element(PanelBuyGame, 3), 0));
  ShowRequirement(2, game.recommendedGPU, element(PanelBuyGame, 13),
                  childAt(element(PanelBuyGame, 9), 0));
  ShowRequirement(3, game.recommendedRAM, element(PanelBuyGame, 19),
                  childAt(element(PanelBuyGame, 15), 0));
  setText(element(PanelBuyGame, 22), formatGeneral(game.cost) + "<sprite=0>");
}

// A dialog fading out takes no taps: they go to the shop below it, and its
// buttons answer nothing more.
void Controller::setClosing(bool closing) {
  if (PanelShopGame != nullptr) PanelShopGame->blocksInput = !closing;
  for (std::size_t i : {21U, 23U}) {
    if (ViewObject* b = element(PanelBuyGame, i); b != nullptr && b->button)
      b->button->enabled = !closing;
  }
}

void Controller::CloseBuyGameDialog() {
  setClosing(true);
  EnableAnimations(PanelBuyGame, "off");
  hideBuyDialogAfterFade();
}

// Timed tasks are never cancelled: a dialog opened again during the fade stays.
void Controller::hideBuyDialogAfterFade() {
  if (PanelShopGame == nullptr) return;
  rt_.start(TimedTask{0.5F,
                      [this, opening = buyDialogOpenings_] {
                        if (opening == buyDialogOpenings_) PanelShopGame->setActive(false);
                      },
                      "OffObj " + PanelShopGame->name});
}

void Controller::BuyGame(ViewObject& gameButton) {
  const auto n = parseInt(gameButton.name);
  if (!n || *n < 0 || *n >= static_cast<int>(gamesShops.size())) return;
  PrefStore& p = prefs();
  const std::string ownedKey = "Shop1" + gameButton.name;
  if (p.getInt(ownedKey) == 1) return;
  GamesShop& game = gamesShops[static_cast<std::size_t>(*n)];
  if (p.getFloat("Money") < game.cost) return;
  p.setFloat("Money", p.getFloat("Money") - game.cost);
  game.buyed = true;
  p.setInt(ownedKey, 1);

  if (gameButton.button) gameButton.button->interactable = false;
  ViewObject* price = childAt(&gameButton, 2);
  if (ViewObject* label = childAt(price, 0)) label->setActive(false);
  if (ViewObject* owned = childAt(price, 1)) owned->setActive(true);

  setClosing(true);
  EnableAnimations(PanelBuyGame, "off");
  if (PanelShopGame != nullptr && PanelShopGame->animation) {
    PanelShopGame->animation->play("fade_half_img_color_down");
  }
  hideBuyDialogAfterFade();

  const int slot = p.getInt("AllBuyedGames");
  if (slot >= 0 && slot < static_cast<int>(libraryGames.size())) {
    libraryGames[static_cast<std::size_t>(slot)].nameGame = game.nameProduct;
    libraryGames[static_cast<std::size_t>(slot)].idGame = *n;
  }
  p.setInt("PositionInLibrary" + std::to_string(slot), *n);
  p.setInt("AllBuyedGames", slot + 1);
  PlaySound(2);
  if (p.getInt("educationStep") == 25) ShowStep(25);
}

void Controller::RefreshLibrary() {
  PrefStore& p = prefs();
  const auto background = [](const LibraryGame& slot) -> ViewObject* {
    ViewObject* frame = slot.iconGame != nullptr ? slot.iconGame->parent() : nullptr;
    ViewObject* entry = frame != nullptr ? frame->parent() : nullptr;
    return childAt(entry, 0);
  };
  const auto colour = [this](ViewObject* o, std::size_t c) {
    if (o != nullptr && o->image && c < clrs.size()) o->image->color = clrs[c];
  };
  int highlighted = -1;
  for (std::size_t s = 0; s < libraryGames.size(); ++s) {
    LibraryGame& slot = libraryGames[s];
    colour(background(slot), 0);
    const std::string key = "PositionInLibrary" + std::to_string(s);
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
