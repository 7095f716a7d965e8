// The newspaper: an edition features four games, an advertiser and a skill for
// 10 to 24 in-game days. The edition is kept in the store; the featured flags
// live only in memory and are rebuilt from it at every start.
#include <array>

#include "controller/Controller.h"
#include "economy/VisualShop.h"
#include "localization/LanguagesManager.h"
#include "platform/Random.h"

namespace kv {

namespace {

constexpr int kSlots = 4;

std::string slotKey(int k) {
  return std::to_string(k) + "iconGame";
}

bool within(int value, std::size_t size) {
  return value >= 0 && static_cast<std::size_t>(value) < size;
}

void setText(ViewObject& o, const std::string& text) {
  if (o.text) o.text->text = text;
  if (o.richText) o.richText->text = text;
}

// A picture of the newspaper may carry a caption as its first child.
void setCaption(ViewObject& picture, const std::string& text) {
  if (picture.childCount() > 0) setText(picture.child(0), text);
}

}  // namespace

void Controller::NewsRefresh() {
  PrefStore& p = prefs();
  std::array<int, kSlots> slots{};
  for (int k = 0; k < kSlots; ++k) slots[static_cast<std::size_t>(k)] = p.getInt(slotKey(k));
  const int ad = p.getInt("ADTypeBuff");
  const int skill = p.getInt("BuffSkillInt");
  if (p.getInt("NewsRefreshed") != 0) {
    bool fits = within(ad, adTypes.size()) && within(skill, skills.size());
    for (const int g : slots) fits = fits && within(g, gamesShops.size());
    if (fits) {
      for (const int g : slots) gamesShops[static_cast<std::size_t>(g)].boosted = true;
      adTypes[static_cast<std::size_t>(ad)].adBoosted = true;
      skills[static_cast<std::size_t>(skill)].busted = true;
      return;
    }
    // A stored number outside its table (content that shrank, a damaged store)
    // is never used as an index: the edition is drawn anew, as a missing one is.
    rt_.log().error(
        "newspaper: the stored edition names an entry that does not exist; drawing a new one");
  }
  // Every draw that repeats a number still stored in any slot is thrown away, so
  // the four games differ from each other and from the previous edition's game
  // in the same and the later slots. Five games are the least that always allow
  // a draw; the shipped table has far more.
  Random& random = rt_.random();
  const int games = static_cast<int>(gamesShops.size());
  if (games <= kSlots || adTypes.empty() || skills.empty()) {
    rt_.log().error("newspaper: the content tables are too small for an edition");
    return;
  }
  for (int k = 0; k < kSlots; ++k) {
    for (;;) {
      const int g = random.range(0, games);
      rt_.log().info("r" + std::to_string(g));
      bool repeated = false;
      for (const int s : slots) repeated = repeated || s == g;
      if (repeated) {
        rt_.log().info("est");
        continue;
      }
      slots[static_cast<std::size_t>(k)] = g;
      p.setInt(slotKey(k), g);
      break;
    }
  }
  const int newAd = random.range(0, static_cast<int>(adTypes.size()));
  p.setInt("ADTypeBuff", newAd);
  for (ADType& a : adTypes) a.adBoosted = false;
  adTypes[static_cast<std::size_t>(newAd)].adBoosted = true;
  const int newSkill = random.range(0, static_cast<int>(skills.size()));
  p.setInt("BuffSkillInt", newSkill);
  for (SkillRow& s : skills) s.busted = false;
  skills[static_cast<std::size_t>(newSkill)].busted = true;
  p.setInt("NewsRefreshed", 1);
  for (GamesShop& g : gamesShops) g.boosted = false;
  for (const int g : slots) gamesShops[static_cast<std::size_t>(g)].boosted = true;
}

void Controller::CheckNews() {
  PrefStore& p = prefs();
  if (p.getInt("DatePost") < p.getInt("DateEndPost")) return;
  p.setInt("DatePost", 0);
  p.setInt("NewsRefreshed", 0);
  p.setInt("DateEndPost", rt_.random().range(10, 25));
  NewsRefresh();
}

void Controller::RefreshNewspaper() {
  if (visualShop == nullptr) return;
  PrefStore& p = prefs();
  const auto& labels = visualShop->objs[VisualShop::kNewspaperGroup];
  for (std::size_t k = 0; k < labels.size(); ++k) {
    if (labels[k] == nullptr) continue;
    ViewObject& o = *labels[k];
    if (o.tag == "FirstDivGames") {
      const int g = p.getInt(slotKey(static_cast<int>(k)));
      if (k < kSlots && within(g, gamesShops.size()) && o.image) {
        o.image->sprite = gamesShops[static_cast<std::size_t>(g)].img;
        setCaption(o, gamesShops[static_cast<std::size_t>(g)].nameProduct);
      }
    } else if (o.tag == "SecondDivAD") {
      const int a = p.getInt("ADTypeBuff");
      if (within(a, adTypes.size()) && o.image) {
        o.image->sprite = adTypes[static_cast<std::size_t>(a)].adIMG;
        setCaption(o, adTypes[static_cast<std::size_t>(a)].adName);
      }
    } else if (o.tag == "ThirdDivSkills") {
      const int s = p.getInt("BuffSkillInt");
      const bool hasCaption = newsStruct.divs_.size() > 2 && !newsStruct.divs_[2].info.empty();
      if (within(s, skills.size())) {
        setText(o, (hasCaption ? newsStruct.divs_[2].info[0] : std::string()) + " " +
                       skills[static_cast<std::size_t>(s)].NameSkill);
      }
    } else if (o.tag == "DatePost") {
      setText(o, std::to_string(p.getInt("DatePost")) + " " + lang_.text("DAYSAGO"));
    }
  }
}

ViewObject* Controller::newspaperDateLabel() const {
  if (visualShop == nullptr) return nullptr;
  const auto& labels = visualShop->objs[VisualShop::kNewspaperGroup];
  return labels.size() > 6 ? labels[6] : nullptr;
}

}  // namespace kv
