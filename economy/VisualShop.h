// SPDX-License-Identifier: MIT
// VisualShop: fills the shop and information panels from the stored game state
// once at every start. The panels are laid out once; the pass finds its labels in
// groups of objects and decides what to write from each object's tag, its name
// and its position in the group. Purchase handlers update only what they change.
//
// RandomColorsAtShop: a decoration that drifts an image through soft random colours.
#pragma once

#include <array>
#include <vector>

#include "core/GameContent.h"
#include "platform/Scene.h"
#include "platform/Types.h"

namespace kv {

class LanguagesManager;

class Newspaper;
class Random;
class Shops;

class VisualShop final : public Behaviour {
 public:
  // Groups with a fixed role: 0 the component labels (three per kind, in kind
  // order), 1 the game price labels by game number, 2 the partner labels (two per
  // partner), 3 the skill labels (two per skill), 4 the ten channel information
  // labels, 5 the newspaper labels, 6 the library slots in slot order. Positions
  // may hold null where a number has no object (a game that is not for sale).
  static constexpr std::size_t kGroups = 7;
  static constexpr std::size_t kComponentGroup = 0;
  static constexpr std::size_t kGamePriceGroup = 1;
  static constexpr std::size_t kPartnerGroup = 2;
  static constexpr std::size_t kSkillGroup = 3;
  static constexpr std::size_t kChannelInfoGroup = 4;
  static constexpr std::size_t kNewspaperGroup = 5;
  static constexpr std::size_t kLibraryGroup = 6;
  // Newspaper positions: 0 to 3 the featured games, 4 the advertiser, 5 the skill line, 6 the
  // edition's age.
  static constexpr std::size_t kNewsLabels = 7;
  static constexpr std::size_t kNewsAdvertiserLabel = 4;
  static constexpr std::size_t kNewsSkillLabel = 5;
  static constexpr std::size_t kNewsDateLabel = 6;

  // The skill rows are the video's; the shop display only shows their levels.
  VisualShop(ViewObject& object, Shops& shops, Newspaper& newspaper,
             const std::vector<SkillRow>& skills)
      : Behaviour(object), shops_(shops), newspaper_(newspaper), skills_(skills) {}

  void StartRefreshData();
  // Fills one label of group `group` by its tag, as the start-up fill does.
  void refreshTagged(std::size_t group, std::size_t i, ViewObject& o);

  std::array<std::vector<ViewObject*>, kGroups> objs;

 private:
  void refreshLibrarySlot(std::size_t slot, ViewObject& entry);

  Shops& shops_;
  Newspaper& newspaper_;
  const std::vector<SkillRow>& skills_;
};

// A component card whose kind is complete: the last product's name and points
// under the grey veil, a top-model badge over the veil where the price and the
// Buy caption were, and no press taken. The same after the last purchase and
// after a restart.
void showCompleteKind(ViewObject& card, const std::string& lastProduct, int lastPoints);
// A component card at `level` of its kind: the picture of the part for sale (the last
// part once the kind is complete) and the picture of the part owned.
// The editor kind's picture is the montage icon, which follows rules of its own.
void showKindParts(ViewObject& card, const std::vector<DateProduct>& products, int level,
                   const LanguagesManager& texts, bool picture = true);

class RandomColorsAtShop final : public Behaviour {
 public:
  RandomColorsAtShop(ViewObject& object, Random& random) : Behaviour(object), random_(random) {}

  void start() override { time = 5; }
  void update(float dt) override;

  float randomColorR = 100, randomColorG = 100, randomColorB = 100;
  float time = 0;
  float n = 0;
  Color color;
  Color gjColor;

 private:
  Random& random_;
};

}  // namespace kv
