// SPDX-License-Identifier: MIT
// The shops menu's cards say where the player stands in each shop: the
// component card shows the parts the computer has now and how many of all the
// shop's parts are bought, the clothes card the outfit worn and how many outfits
// are owned. Both follow every purchase the next time the menu is shown.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/Scene.h"
#include "platform/Types.h"

namespace kv {

class LanguagesManager;
class Shops;

class ShopsMenuView final : public Behaviour {
 public:
  // The kinds whose pictures make up the component card: processor,
  // motherboard, graphics card and memory, the heart of the computer.
  static constexpr std::size_t kShownKinds = 4;

  ShopsMenuView(ViewObject& menu, Shops& shops, LanguagesManager& texts)
      : Behaviour(menu), shops_(shops), texts_(texts) {}
  void update(float dt) override;

  std::array<ViewObject*, kShownKinds> parts{};  // by kind
  ViewObject* componentsStatus = nullptr;
  ViewObject* outfit = nullptr;
  ViewObject* clothesStatus = nullptr;

 private:
  void showParts();
  void showOutfit();
  std::string counted(std::string_view key, int count, int total);

  Shops& shops_;
  LanguagesManager& texts_;
};

}  // namespace kv
