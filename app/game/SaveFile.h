// SPDX-License-Identifier: MIT
// SaveFile: the one file a player carries to another machine.
//
// A UTF-8 JSON document:
//   { "format": "kelvane-save", "formatVersion": 1,
//     "content": { "gameVersion", "exportedAt",
//                  "store": [ {"key", "type", "value", "bits"?, "hex"?}, ... ],
//                  "services": { "gamesRecords": [ entries like the store's ] } },
//     "sha256": hex digest of the compact dump of "content" }
// Floats carry the hex of their 32-bit pattern beside the decimal value, so nothing
// is rounded; a string that is not valid UTF-8 (written by an older build) carries
// its bytes in hex. Reading checks everything (format, version, checksum, every
// key against the key catalogue) before the caller touches the player's save.
#pragma once

#include <ctime>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/GameContent.h"
#include "platform/PrefStore.h"

namespace kv {

class SaveFileError : public std::runtime_error {
 public:
  SaveFileError(const std::string& file, const std::string& where, const std::string& rule)
      : std::runtime_error(file + ": " + where + ": " + rule) {}
};

inline constexpr const char* kSaveFormat = "kelvane-save";
inline constexpr int kSaveFormatVersion = 1;

struct SaveContents {
  std::map<std::string, PrefStore::Value> store;
  // The games service's own records (achievements earned, best scores and their
  // history), which it keeps in a file of its own.
  std::map<std::string, PrefStore::Value> gamesRecords;
};

// The document for `contents`, ready to write.
std::string writeSaveText(const SaveContents& contents, const std::string& gameVersion,
                          std::time_t exportedAt);

// Parses and checks a document; throws SaveFileError naming `fileName`, the entry
// and the rule broken. Nothing is returned unless every entry may be stored.
SaveContents readSaveText(const std::string& text, const std::string& fileName,
                          const GameContent& content);

// The deepest nesting a save file may have: a real one nests five levels deep, and a
// document nested far deeper would exhaust the stack of whatever walks it recursively.
inline constexpr int kSaveMaxDepth = 16;
// The longest save file read: a real one is a few hundred kilobytes.
inline constexpr std::size_t kSaveMaxBytes = 16U * 1024U * 1024U;

// Why the games service may not keep `value` under `key`, or nothing when it may: the
// rule an imported record and a record loaded from the service's own file both pass.
std::optional<std::string> checkGamesRecord(const std::string& key, const PrefStore::Value& value);

// SHA-256 of `bytes`, in lower-case hex.
std::string sha256Hex(const std::string& bytes);

}  // namespace kv
