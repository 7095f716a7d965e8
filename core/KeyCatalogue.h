// SPDX-License-Identifier: MIT
// KeyCatalogue: every key the game keeps in its store, with its type and the values
// it may hold, checked against the content tables its indexes point into.
//
// The game itself never validates what it reads back (it wrote it); the catalogue is
// for values that come from outside the game, such as an imported save, so that a
// file from elsewhere can never make the game index past a table or pay with NaN.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/GameContent.h"
#include "platform/PrefStore.h"

namespace kv {

enum class KeyType { Int, Float, String };

// "int", "float" or "string": the names a save file uses for the three types.
const char* keyTypeName(KeyType type);
std::optional<KeyType> keyTypeFromName(std::string_view name);
KeyType typeOf(const PrefStore::Value& value);

// The type the game stores under `key`, or nothing for a key the game never writes.
std::optional<KeyType> catalogueType(std::string_view key, const GameContent& content);

// Why `value` may not be stored under `key` (an unknown key, another type, a value
// outside its range or table), or nothing when it may.
std::optional<std::string> checkStoreEntry(std::string_view key, const PrefStore::Value& value,
                                           const GameContent& content);

}  // namespace kv
