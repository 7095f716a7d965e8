// SPDX-License-Identifier: MIT
// Newspaper: an edition features four games, an advertiser and a skill for 10
// to 24 in-game days. The edition is kept in the store; the featured flags live
// only in memory, on the shop tables and the skill rows, and are rebuilt from it
// at every start.
//
// FeaturedMark: the newspaper's trend marks, a badge on a game or advertiser that
// the current edition features, where the player chooses them (the games shop,
// the library, the advertiser list). The badge follows the featured flags every
// frame while its holder is shown, so no screen has to remember to refresh it.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/FeatureContext.h"
#include "core/GameContent.h"
#include "platform/Scene.h"

namespace kv {

class LanguagesManager;
class Shops;

// The newspaper's texts by entry: a name and its lines (entry 2, line 0 is the
// caption of the featured skill, filled by the language pass).
struct NewsDivs {
  std::string nameDiv;
  std::vector<std::string> info;
};
struct NewsStruct {
  std::vector<NewsDivs> divs_;
};

class Newspaper {
 public:
  Newspaper(FeatureContext& context, LanguagesManager& texts, Shops& shops)
      : context_(context), texts_(texts), shops_(shops) {}

  // What the newspaper features of the skills; set by the controller at set-up.
  std::vector<SkillRow>* skills = nullptr;
  // Its entries' texts (sized by the scene).
  NewsStruct newsStruct;
  // The language pass: the caption of the skill line.
  void fillTexts(const LanguagesManager& texts);

  // Applies the stored edition, or draws a new one when there is none.
  void NewsRefresh();
  // The daily check: a new edition once the current one has run its days.
  void CheckNews();
  // Fills the newspaper's labels (the shop display's newspaper group).
  void RefreshNewspaper();
  // The label of the edition's age, which the day clock updates; null without one.
  ViewObject* dateLabel() const;

 private:
  std::vector<SkillRow>& skillRows();
  std::string skillCaption() const;

  FeatureContext& context_;
  LanguagesManager& texts_;
  Shops& shops_;
  std::vector<SkillRow> noSkills_;
};

class FeaturedMark final : public Behaviour {
 public:
  FeaturedMark(ViewObject& holder, ViewObject& badge, std::function<bool()> featured)
      : Behaviour(holder), badge_(&badge), featured_(std::move(featured)) {}

  void start() override { follow(); }
  void update(float /*dt*/) override { follow(); }

 private:
  void follow() { badge_->setActive(featured_()); }

  ViewObject* badge_;
  std::function<bool()> featured_;
};

}  // namespace kv
