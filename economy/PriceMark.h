// SPDX-License-Identifier: MIT
// PriceMark: a price the player cannot pay shows it. While its label is on
// screen, the label turns to the warning colour, its coin is struck through and
// its buy button dims when the money is short of the price the label shows. The button still takes
// the press: the shop's own rules refuse it (or shake the money counter) as before.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/Scene.h"
#include "platform/Types.h"

namespace kv {

struct FeatureContext;

// The price a label shows: "1500 <sprite=0>", "4.50k<sprite=0>", "1.25m".
std::optional<float> shownPrice(const std::string& text);

class PriceMark final : public Behaviour {
 public:
  // The picture of a price's coin while the money is short of it.
  static constexpr std::string_view kShortCoin = "inline_short";

  PriceMark(ViewObject& priceLabel, const FeatureContext& context, ViewObject* buyButton,
            Color shortColour)
      : Behaviour(priceLabel), context_(context), button_(buyButton), short_(shortColour) {}
  void update(float dt) override;

 private:
  const FeatureContext& context_;
  ViewObject* button_;
  Color short_;
  std::optional<std::string> ownCoin_;  // the coin's own picture, kept while it is struck
  std::optional<Color> own_;            // the label's colour when the money covers the price
  std::optional<Color> buttonOwn_;      // the button's
};

}  // namespace kv
