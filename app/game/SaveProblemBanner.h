// SPDX-License-Identifier: MIT
// SaveProblemBanner: a notice over every scene while progress is not being saved (a
// read-only or full data folder, a store another program locks) and for a while after an
// import that failed. It says what is wrong in the game's language, with the reason as
// the store or the import gave it, and goes away by itself once saving works again.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/Scene.h"

namespace kv {

class SaveProblemBanner final : public Behaviour {
 public:
  // The lines to show now; none while all is well.
  using Lines = std::function<std::vector<std::string>()>;
  // `notices`: good news shown, in green, while there is no problem to tell.
  SaveProblemBanner(ViewObject& object, Lines lines, Lines notices = {})
      : Behaviour(object), lines_(std::move(lines)), notices_(std::move(notices)) {}

  void OnGUI(GuiOverlay& overlay) override;
  std::vector<std::string> lines() const { return lines_(); }
  std::vector<std::string> notices() const {
    return notices_ ? notices_() : std::vector<std::string>{};
  }

  // `text` broken at spaces into lines of at most `width` characters (a word longer than that
  // stands on a line of its own): the overlay draws one line a label.
  static std::vector<std::string> wrap(const std::string& text, std::size_t width);

 private:
  Lines lines_;
  Lines notices_;
};

}  // namespace kv
