// The one press handler of every purchase and choice button of the shops, and the
// component shop. Each kind of component is a row of products bought strictly in
// order, one level at a time; a purchase adds quality points.
#include "controller/Controller.h"
#include "economy/VisualShop.h"
#include "platform/NumberFormat.h"
#include "services/GamesService.h"

namespace kv {

namespace {

ViewObject* childAt(ViewObject& o, std::size_t i) {
  return i < o.childCount() ? &o.child(i) : nullptr;
}

void play(ViewObject* o, const std::string& clip) {
  if (o != nullptr && o->animation) o->animation->play(clip);
}

void setRich(ViewObject* holder, const std::string& text) {
  ViewObject* label = holder != nullptr ? childAt(*holder, 0) : nullptr;
  if (label != nullptr && label->richText) label->richText->text = text;
}

}  // namespace

// The first matching row runs; none falls through to a later one.
void Controller::BuyBTN(ViewObject& pressed) {
  PlaySound(0);
  const std::string& tag = pressed.tag;
  const std::string& name = pressed.name;
  if (tag == "Component") {
    // The processor and the motherboard move in step: neither may get more than
    // one level ahead of the other.
    PrefStore& p = prefs();
    const int cpu = p.getInt("Shop00");
    const int board = p.getInt("Shop01");
    if (name == "0" && cpu - board >= 1) {
      rt_.log().info("buyMotherboard");
      Notification(0);
      return;
    }
    if (name == "1" && board - cpu >= 1) {
      rt_.log().info("buyCPU");
      Notification(1);
      return;
    }
    BuyComponent(pressed);
  } else if (tag == "Game") {
    OpenBuyGameDialog(pressed);
  } else if (tag == "SelectGame") {
    PressLibraryEntry(pressed);
  } else if (name == "AcceptBuyGame") {
    if (reservedGame != nullptr) BuyGame(*reservedGame);
  } else if (name == "DeclineBuyGame") {
    CloseBuyGameDialog();
  } else if (tag == "Partners") {
    JoinPartner(pressed);
  } else if (name == "AcceptSelectGame") {
    AcceptSelectGame();
  } else if (name == "DeclineSelectGame") {
    DeclineSelectGame();
  } else if (tag == "ADSelect") {
    ChooseAdvertiser(pressed);
  } else if (tag == "Car") {
    BuyCar(pressed);
  } else if (tag == "Clothes") {
    PressClothes(pressed);
  } else if (name == "Settings") {
    OpenSettingsPanel();
  } else if (name == "ExitBTN") {
    CloseSettingsPanel();
  }
}

void Controller::BuyComponent(ViewObject& button) {
  const auto kind = parseInt(button.name);
  if (!kind || *kind < 0 || *kind >= static_cast<int>(ShopStruct.size())) return;
  const auto& products = ShopStruct[static_cast<std::size_t>(*kind)].dateProduct;
  const std::string key = "Shop0" + button.name;
  PrefStore& p = prefs();
  Log& log = rt_.log();

  log.info("buy");
  const int level = p.getInt(key);
  if (level < 0 || level >= static_cast<int>(products.size())) return;
  log.info("length");
  const DateProduct& product = products[static_cast<std::size_t>(level)];
  if (p.getFloat("Money") < product.cost) return;
  log.info("money");
  p.setFloat("Money", p.getFloat("Money") - product.cost);
  p.setInt("Points", p.getInt("Points") + product.Points);
  p.setInt(key, level + 1);

  ViewObject* overlay = childAt(button, 8);
  ViewObject* fill = overlay != nullptr ? childAt(*overlay, 0) : nullptr;
  if (level + 1 < static_cast<int>(products.size())) {
    const DateProduct& next = products[static_cast<std::size_t>(level + 1)];
    if (button.button) button.button->interactable = false;
    play(overlay, "Fade_img_color");
    play(fill, "fillamount_up");
    if (overlay != nullptr) rt_.start(Animation(*overlay, 1.0F, "FadeDown_img_color"));
    if (fill != nullptr) rt_.start(Animation(*fill, 1.0F, "FadeDown_img_color"));
    if (ViewObject* nameLabel = childAt(button, 5); nameLabel != nullptr && nameLabel->text) {
      nameLabel->text->text = next.name;
    }
    setRich(childAt(button, 6), formatGeneral(next.cost) + "<sprite=0>");
    setRich(childAt(button, 7), "+" + std::to_string(next.Points) + " <sprite=0>");
    rt_.start(InteratciableBTN(button, 1.3F));
    PlaySound(2);
  } else {
    showCompleteKind(button, product.name, product.Points);
    if (p.getInt("Shop00") >= 8 && p.getInt("Shop01") >= 8 && p.getInt("Shop02") >= 5 &&
        p.getInt("Shop03") >= 4 && p.getInt("Shop06") >= 2) {
      p.setInt("ach9", 1);
      if (Achievements.size() > 9) GetTheAch(Achievements[9]);
    }
  }
  RefreshMontageIcon();
  // The new points join what is left to give: the points already given to the
  // video being set up stay where they are, and the budget is never exceeded.
  const int budget = p.getInt("Points");
  pointsQuality += budget - pointsToDistribute;
  pointsToDistribute = budget;
  RefreshPointLabels();
}

// The editing icon shows the owned editor; with both editions owned it keeps the last one.
void Controller::RefreshMontageIcon() {
  if (MontageIcon == nullptr || !MontageIcon->image || ShopStruct.size() <= 9) return;
  const int level = prefs().getInt("Shop09");
  if (level == 2) return;
  const auto& editors = ShopStruct[9].dateProduct;
  if (level < 0 || level >= static_cast<int>(editors.size())) return;
  MontageIcon->image->sprite = editors[static_cast<std::size_t>(level)].img;
}

void Controller::NoMoney() {
  if (MoneyText != nullptr && MoneyText->animation) MoneyText->animation->playDefault();
  PlaySound(1);
}

}  // namespace kv
