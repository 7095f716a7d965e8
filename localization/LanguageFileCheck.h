// SPDX-License-Identifier: MIT
// The check that keeps the language files honest: every file against the
// source language (ru.txt), every family against the list that receives it, and
// every key the game looks up against the files. Each problem is one line that
// names the file, the line and the key.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace kv {

struct LanguageFamily {
  std::string prefix;
  std::size_t length;  // entries the receiving list reads: prefix + 0 to length - 1
};

struct LookedUpKey {
  std::string key;
  std::string by;  // who looks it up, for the message ("the code", "the label Canvas/...")
};

// Checks every "<code>.txt" under `languagesDir` (and that each code in
// `expectedCodes` has one). Returns the problems, in file order.
std::vector<std::string> checkLanguageFiles(const std::filesystem::path& languagesDir,
                                            const std::vector<std::string>& expectedCodes,
                                            const std::vector<LanguageFamily>& families,
                                            const std::vector<LookedUpKey>& lookedUp);

}  // namespace kv
