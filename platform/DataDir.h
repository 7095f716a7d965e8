// SPDX-License-Identifier: MIT
// Where the player's progress lives when no --data-dir is given.
#pragma once

#include <filesystem>

namespace kv {

// $XDG_DATA_HOME/kelvane, else $HOME/.local/share/kelvane, else ./kelvane-data.
// A relative XDG_DATA_HOME is ignored, as the XDG base directory rules require.
std::filesystem::path defaultDataDir();

}  // namespace kv
