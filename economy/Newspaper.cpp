// SPDX-License-Identifier: MIT
#include "economy/Newspaper.h"

#include <array>

#include "core/StoreKeys.h"
#include "economy/Shops.h"
#include "economy/VisualShop.h"
#include "localization/LanguagesManager.h"
#include "localization/TextKeys.h"
#include "platform/Random.h"

namespace kv {

namespace {

constexpr int kSlots = 4;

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

// Without a skill list this gives an empty one, so callers need no null test: every skill number
// then fails its bounds check, and NewsRefresh stops at its table-size test instead of drawing.
std::vector<SkillRow>& Newspaper::skillRows() {
  return skills != nullptr ? *skills : noSkills_;
}

void Newspaper::NewsRefresh() {
  PrefStore& p = context_.store;
  Log& log = context_.log;
  auto& gamesShops = shops_.gamesShops;
  auto& adTypes = shops_.adTypes;
  auto& skillList = skillRows();
  std::array<int, kSlots> slots{};
  // The stored games serve twice: as the edition to apply when it is still valid, and otherwise as
  // the numbers that the new draw must avoid.
  for (int k = 0; k < kSlots; ++k) slots[static_cast<std::size_t>(k)] = p.getInt(keys::newsGame(k));
  const int ad = p.getInt(keys::ADTypeBuff);
  const int skill = p.getInt(keys::BuffSkillInt);
  if (p.getInt(keys::NewsRefreshed) != 0) {
    // All six numbers are checked before the first flag is set, so an edition that is refused
    // leaves no game, advertiser or skill half featured.
    bool fits = within(ad, adTypes.size()) && within(skill, skillList.size());
    for (const int g : slots) fits = fits && within(g, gamesShops.size());
    if (fits) {
      for (const int g : slots) gamesShops[static_cast<std::size_t>(g)].boosted = true;
      adTypes[static_cast<std::size_t>(ad)].adBoosted = true;
      skillList[static_cast<std::size_t>(skill)].busted = true;
      return;
    }
    // A stored number outside its table (content that shrank, a damaged store)
    // is never used as an index: the edition is drawn anew, as a missing one is.
    log.error(
        "newspaper: the stored edition names an entry that does not exist; drawing a new one");
    p.setInt(keys::DatePost, 0);  // a new edition is new: its age starts again
  }
  // Every draw that repeats a number still stored in any slot is thrown away, so
  // the four games differ from each other and from the previous edition's game
  // in the same and the later slots. Five games are the least that always allow
  // a draw; the shipped table has far more.
  Random& random = context_.random;
  const int games = static_cast<int>(gamesShops.size());
  // This has to come before the draw: with four games and the slots holding 0, 1, 2 and 3, every
  // draw would be a repeat and the loop below would never end.
  if (games <= kSlots || adTypes.empty() || skillList.empty()) {
    log.error("newspaper: the content tables are too small for an edition");
    return;
  }
  // Example with stored slots 3, 7, 1, 9: slot 0 rejects those four and takes, say, 5. The slots
  // are now 5, 7, 1, 9, so slot 1 may take 3 again but not 5. This works because each accepted
  // number replaces the old one in `slots` before the next slot is drawn.
  for (int k = 0; k < kSlots; ++k) {
    for (;;) {
      const int g = random.range(0, games);
      log.info("r" + std::to_string(g));
      bool repeated = false;
      for (const int s : slots) repeated = repeated || s == g;
      if (repeated) {
        log.info("est");
        continue;
      }
      slots[static_cast<std::size_t>(k)] = g;
      p.setInt(keys::newsGame(k), g);
      break;
    }
  }
  // The upper bound of `range` is exclusive, so the result is a valid index. Unlike the games, the
  // advertiser and the skill are not compared with the previous edition and may come up twice
  // running.
  const int newAd = random.range(0, static_cast<int>(adTypes.size()));
  p.setInt(keys::ADTypeBuff, newAd);
  // When CheckNews replaces an edition during play, the old flags are still set in memory, so each
  // table is cleared before its new entry is marked.
  for (ADType& a : adTypes) a.adBoosted = false;
  adTypes[static_cast<std::size_t>(newAd)].adBoosted = true;
  const int newSkill = random.range(0, static_cast<int>(skillList.size()));
  p.setInt(keys::BuffSkillInt, newSkill);
  for (SkillRow& s : skillList) s.busted = false;
  skillList[static_cast<std::size_t>(newSkill)].busted = true;
  // Set only after all six numbers are stored, so that a nonzero value stands for a complete
  // edition that the next start can apply.
  p.setInt(keys::NewsRefreshed, 1);
  for (GamesShop& g : gamesShops) g.boosted = false;
  for (const int g : slots) gamesShops[static_cast<std::size_t>(g)].boosted = true;
}

// An edition with an end of 12 stays while its age is 11 and is replaced once the age reaches 12.
void Newspaper::CheckNews() {
  PrefStore& p = context_.store;
  if (p.getInt(keys::DatePost) < p.getInt(keys::DateEndPost)) return;
  p.setInt(keys::DatePost, 0);
  // This must be cleared before NewsRefresh is called; otherwise that call would find the stored
  // edition valid, apply it again and return without drawing.
  p.setInt(keys::NewsRefreshed, 0);
  p.setInt(keys::DateEndPost, context_.random.range(10, 25));
  NewsRefresh();
}

void Newspaper::RefreshNewspaper() {
  if (shops_.refs.visualShop == nullptr) return;
  PrefStore& p = context_.store;
  const auto& gamesShops = shops_.gamesShops;
  const auto& adTypes = shops_.adTypes;
  const auto& skillList = skillRows();
  const auto& labels = shops_.refs.visualShop->objs[VisualShop::kNewspaperGroup];
  // The tag decides what a label shows. Its position matters only for the games, where label `k`
  // shows slot `k`, so the game pictures have to be the first four labels of the group.
  for (std::size_t k = 0; k < labels.size(); ++k) {
    if (labels[k] == nullptr) continue;
    ViewObject& o = *labels[k];
    if (o.tag == "FirstDivGames") {
      const int g = p.getInt(keys::newsGame(static_cast<int>(k)));
      if (k < kSlots && within(g, gamesShops.size()) && o.image) {
        o.image->sprite = gamesShops[static_cast<std::size_t>(g)].img;
        setCaption(o, gamesShops[static_cast<std::size_t>(g)].nameProduct);
      }
    } else if (o.tag == "SecondDivAD") {
      const int a = p.getInt(keys::ADTypeBuff);
      if (within(a, adTypes.size()) && o.image) {
        o.image->sprite = adTypes[static_cast<std::size_t>(a)].adIMG;
        setCaption(o, adTypes[static_cast<std::size_t>(a)].adName);
      }
    } else if (o.tag == "ThirdDivSkills") {
      const int s = p.getInt(keys::BuffSkillInt);
      if (within(s, skillList.size())) {
        setText(o, skillCaption() + " " + skillList[static_cast<std::size_t>(s)].NameSkill);
      }
    } else if (o.tag == "DatePost") {
      setText(o, std::to_string(p.getInt(keys::DatePost)) + " " +
                     texts_.text(std::string(textkeys::kDaysAgo)));
    }
  }
}

ViewObject* Newspaper::dateLabel() const {
  if (shops_.refs.visualShop == nullptr) return nullptr;
  const auto& labels = shops_.refs.visualShop->objs[VisualShop::kNewspaperGroup];
  return labels.size() > VisualShop::kNewsDateLabel ? labels[VisualShop::kNewsDateLabel] : nullptr;
}

// The caption is kept in `newsStruct` until the next language pass, whereas the days-ago text is
// looked up at every refresh. Nothing is written while entry 2 or its first line does not exist.
void Newspaper::fillTexts(const LanguagesManager& texts) {
  auto& divs = newsStruct.divs_;
  if (divs.size() > 2 && !divs[2].info.empty())
    divs[2].info[0] = texts.text(std::string(textkeys::kSkillToBoost));
}

std::string Newspaper::skillCaption() const {
  const auto& divs = newsStruct.divs_;
  return divs.size() > 2 && !divs[2].info.empty() ? divs[2].info[0] : std::string();
}

}  // namespace kv
