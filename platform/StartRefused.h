// SPDX-License-Identifier: MIT
// StartRefused: the game cannot start on its data folder, and says why (another game
// plays from it, its save is locked by another program). The window shows the reason in
// a dialog, the command line prints it; either way the game exits without changing anything.
#pragma once

#include <stdexcept>
#include <string>

namespace kv {

class StartRefused : public std::runtime_error {
 public:
  explicit StartRefused(const std::string& why) : std::runtime_error(why) {}
};

}  // namespace kv
