// SPDX-License-Identifier: MIT
#include "platform/DataDir.h"

#include <cstdlib>

namespace kv {

// Builds the path from the environment alone, without creating or checking a folder; an empty
// XDG_DATA_HOME counts as relative and falls through to HOME, and an empty HOME to the working
// directory.
std::filesystem::path defaultDataDir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg != nullptr && std::filesystem::path(xdg).is_absolute()) {
    return std::filesystem::path(xdg) / "kelvane";
  }
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home != '\0')
    return std::filesystem::path(home) / ".local" / "share" / "kelvane";
  return std::filesystem::path(".") / "kelvane-data";
}

}  // namespace kv
