// Partner programs (pay for views, joined from a follower count on) and
// advertisers (sponsor the next videos), and the channel information panel.
#include <cmath>

#include "controller/Controller.h"
#include "economy/VisualShop.h"
#include "localization/LanguagesManager.h"
#include "onboarding/ChannelAndCharacter.h"
#include "platform/NumberFormat.h"
#include "platform/Saturate.h"

namespace kv {

namespace {

ViewObject* childAt(ViewObject* o, std::size_t i) {
  return o != nullptr && i < o->childCount() ? &o->child(i) : nullptr;
}
void setShown(ViewObject* o, bool shown) {
  if (o != nullptr) o->setActive(shown);
}
ViewObject* rowOf(const Controller::AdRow& row) {
  return !row.gameObjects.empty() && row.gameObjects[0] != nullptr ? row.gameObjects[0]->parent()
                                                                   : nullptr;
}

}  // namespace

void Controller::JoinPartner(ViewObject& row) {
  const auto n = parseInt(row.name);
  if (!n || *n < 0 || *n >= static_cast<int>(partners.size())) return;
  PrefStore& p = prefs();
  if (p.getFloat("Followers") < partners[static_cast<std::size_t>(*n)].FollowersNeed) {
    Notification(2);
    return;
  }
  p.setInt("PartnersInt", *n);
  for (std::size_t i = 0; i < PartnersOBJS.size(); ++i) {
    if (static_cast<int>(i) != *n) setShown(childAt(PartnersOBJS[i], 1), false);
  }
  setShown(childAt(&row, 1), true);
}

void Controller::ChooseAdvertiser(ViewObject& row) {
  const auto n = parseInt(row.name);
  if (!n || *n < 0 || *n >= static_cast<int>(adTypes.size())) return;
  if (prefs().getFloat("Followers") <
      static_cast<float>(adTypes[static_cast<std::size_t>(*n)].FollowersMin)) {
    Notification(4);
    return;
  }
  for (std::size_t i = 0; i < AdObjs.size(); ++i) {
    if (static_cast<int>(i) != *n) setShown(childAt(rowOf(AdObjs[i]), 1), false);
  }
  setShown(childAt(&row, 1), true);
  selectedAD = *n;
}

void Controller::RefreshAdvertiserCards() {
  for (std::size_t i = 0; i < adTypes.size() && i < AdObjs.size(); ++i) {
    const ADType& ad = adTypes[i];
    const auto& objects = AdObjs[i].gameObjects;
    if (!objects.empty() && objects[0] != nullptr && objects[0]->text) {
      objects[0]->text->text =
          lang_.text("OT") + " " + std::to_string(ad.FollowersMin) + " " + lang_.text("FOLLOWERS");
    }
    if (objects.size() > 1 && objects[1] != nullptr && objects[1]->richText) {
      objects[1]->richText->text = formatGeneral(ad.RevenueMin) + "<sprite=0>  - " +
                                   formatGeneral(ad.RevenueMax) + "<sprite=0>";
    }
    setShown(childAt(rowOf(AdObjs[i]), 1), selectedAD == static_cast<int>(i));
  }
}

void Controller::ShowChosenAdvertiser() {
  if (selectedAD == 100 || selectedAD < 0 || selectedAD >= static_cast<int>(adTypes.size())) return;
  if (chosenAdvertiserImage != nullptr && chosenAdvertiserImage->image) {
    chosenAdvertiserImage->image->sprite = adTypes[static_cast<std::size_t>(selectedAD)].adIMG;
  }
}

void Controller::RefreshChannelInfo() {
  PrefStore& p = prefs();
  channelInfo[5] = formatGeneral(std::floor(p.getFloat("TimeInGame") / 3600.0F));
  if (visualShop == nullptr) return;
  const auto& labels = visualShop->objs[VisualShop::kChannelInfoGroup];
  const auto label = [&labels](std::size_t i) { return i < labels.size() ? labels[i] : nullptr; };
  const auto text = [&label](std::size_t i, const std::string& value) {
    ViewObject* o = label(i);
    if (o == nullptr) return;
    if (o->text) o->text->text = value;
    if (o->richText) o->richText->text = value;
  };
  text(0, formatGeneral(truncToInt64(p.getFloat("Followers"))) + " <sprite=0>");
  text(1, formatGeneral(p.getFloat("VideosViews")));
  text(2, formatGeneral(std::int64_t{p.getInt("AllVideos")}));
  text(3, formatGeneral(std::int64_t{p.getInt("Points")}));
  text(4, channelInfo[4]);
  text(5, channelInfo[5] + " " + lang_.text("HRS"));
  text(6, p.getString("NameChannel"));
  text(7, p.getString("CharacterName"));
  if (channelAndCharacter == nullptr) return;
  if (ViewObject* icon = label(8); icon != nullptr && icon->image) {
    icon->image->sprite = channelAndCharacter->channelSprite(p.getInt("selectedIcoChannel"));
  }
  if (ViewObject* look = label(9); look != nullptr && look->image) {
    look->image->sprite = channelAndCharacter->characterSprite(p.getInt("CharacterType"),
                                                               p.getInt("selectedIcoCharacter"));
  }
}

void Controller::AnnounceUnlockedOffers() {
  PrefStore& p = prefs();
  const float followers = p.getFloat("Followers");
  for (std::size_t i = 0; i < adTypes.size(); ++i) {
    const std::string key = std::to_string(i) + "AdType";
    if (p.getInt(key) != 1 && static_cast<float>(adTypes[i].FollowersMin) <= followers) {
      p.setInt(key, 1);
      Notification(13);
      break;
    }
  }
  for (std::size_t i = 0; i < partners.size(); ++i) {
    const std::string key = std::to_string(i) + "PartnersType";
    if (p.getInt(key) != 1 && partners[i].FollowersNeed <= followers) {
      p.setInt(key, 1);
      Notification(14);
      break;
    }
  }
}

}  // namespace kv
