// SPDX-License-Identifier: MIT
#include "economy/PriceMark.h"

#include <cctype>

#include "core/FeatureContext.h"
#include "core/StoreKeys.h"
#include "platform/NumberFormat.h"

namespace kv {

std::optional<float> shownPrice(const std::string& text) {
  std::size_t end = 0;
  while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) != 0 ||
                               text[end] == '.' || text[end] == ',' || text[end] == '-')) {
    ++end;
  }
  if (end == 0) return std::nullopt;
  auto value = parseFloat(text.substr(0, end));
  if (!value) return std::nullopt;
  if (end < text.size() && text[end] == 'k') *value *= 1000.0F;
  if (end < text.size() && text[end] == 'm') *value *= 1000000.0F;
  return value;
}

void PriceMark::update(float /*dt*/) {
  ViewObject& o = object();
  Label* label = o.richText ? &*o.richText : o.text ? &*o.text : nullptr;
  if (label == nullptr) return;
  if (!own_) own_ = label->color;
  const auto price = shownPrice(label->text);
  const bool canPay = !price || context_.store.getFloat(keys::Money) >= *price;
  Color c = canPay ? *own_ : short_;
  c.a = label->color.a;  // the fades own the alpha
  label->color = c;
  // Not by colour alone: the price's coin is struck through while it is short.
  if (label->icons.empty()) label->icons.resize(1);
  if (!ownCoin_) ownCoin_ = label->icons[0];
  label->icons[0] = canPay ? *ownCoin_ : std::string(kShortCoin);
  if (button_ != nullptr && button_->image && button_->button && button_->button->interactable) {
    if (!buttonOwn_) buttonOwn_ = button_->image->color;
    // Dimmed towards the screen's grey, opaque, so the card's shadow does not show through;
    // a dark button towards a dark grey, so that its white caption still reads.
    const Color own = *buttonOwn_;
    const bool dark = own.r * 0.2126F + own.g * 0.7152F + own.b * 0.0722F < 0.5F;
    const Color grey = dark ? Color::rgb(0x5C6478) : Color::rgb(0xDCE0E8);
    auto mix = [](float a, float b) { return a + (b - a) * 0.6F; };
    button_->image->color =
        canPay ? own : Color{mix(own.r, grey.r), mix(own.g, grey.g), mix(own.b, grey.b), own.a};
  }
}

}  // namespace kv
