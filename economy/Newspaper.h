// The newspaper's trend marks: a badge on a game or advertiser that the current
// edition features, where the player chooses them (the games shop, the library,
// the advertiser list). The badge follows the featured flags every frame while
// its holder is shown, so no screen has to remember to refresh it.
#pragma once

#include <functional>
#include <utility>

#include "platform/Scene.h"

namespace kv {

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
