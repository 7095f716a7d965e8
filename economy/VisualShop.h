// VisualShop: fills the shop and information panels from the stored game state
// once at every start. The panels are laid out once; the pass finds its labels in
// groups of objects and decides what to write from each object's tag, its name
// and its position in the group. Purchase handlers update only what they change.
//
// RandomColorsAtShop: a decoration that drifts an image through soft random colours.
#pragma once

#include <array>
#include <vector>

#include "platform/Scene.h"
#include "platform/Types.h"

namespace kv {

class Controller;

class VisualShop final : public Behaviour {
 public:
  // Groups with a fixed role: 0 the component labels (three per kind, in kind
  // order), 1 the game price labels by game number, 2 the partner labels (two per
  // partner), 3 the skill labels (two per skill), 4 the ten channel information
  // labels, 5 the newspaper labels, 6 the library slots in slot order. Positions
  // may hold null where a number has no object (a game that is not for sale).
  static constexpr std::size_t kGroups = 7;
  static constexpr std::size_t kChannelInfoGroup = 4;
  static constexpr std::size_t kNewspaperGroup = 5;
  static constexpr std::size_t kLibraryGroup = 6;

  VisualShop(ViewObject& object, Controller& controller)
      : Behaviour(object), controller(&controller) {}

  void StartRefreshData();
  // Fills one label of group `group` by its tag, as the start-up fill does.
  void refreshTagged(std::size_t group, std::size_t i, ViewObject& o);

  Controller* controller;
  std::array<std::vector<ViewObject*>, kGroups> objs;

 private:
  void refreshLibrarySlot(std::size_t slot, ViewObject& entry);
};

// A component card whose kind is complete: the last product's name and points
// under the grey veil, a top-model badge over the veil where the price and the
// Buy caption were, and no press taken. The same after the last purchase and
// after a restart.
void showCompleteKind(ViewObject& card, const std::string& lastProduct, int lastPoints);

class RandomColorsAtShop final : public Behaviour {
 public:
  RandomColorsAtShop(ViewObject& object, Controller& controller)
      : Behaviour(object), controller_(&controller) {}

  void start() override { time = 5; }
  void update(float dt) override;

  float randomColorR = 100, randomColorG = 100, randomColorB = 100;
  float time = 0;
  float n = 0;
  Color color;
  Color gjColor;

 private:
  Controller* controller_;
};

}  // namespace kv
