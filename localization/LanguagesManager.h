// SPDX-License-Identifier: MIT
// LanguagesManager: the text table of the selected language, shared by the whole
// application. Loading empties the table and refills it in place, so every holder
// of a reference sees the new language at once.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "platform/Resources.h"

namespace kv {

class LanguagesManager {
 public:
  LanguagesManager(PrefStore& store, const Resources& resources, Log& log)
      : store_(store), resources_(resources), log_(log) {}

  // The text table: key to text, keys compared exactly.
  std::unordered_map<std::string, std::string> Fields;

  // Rebuilds Fields from the file of the code in `SelectedLanguage_`.
  // Returns false when the load stopped early (no file, a repeated key).
  bool TextToDownload();
  // Rebuilds Fields from the file of `code` (English when it names no file).
  bool LoadLanguage(std::string code);

  // The text of `key`, or no text (logging "There is no key with name: [key] in your text files").
  std::optional<std::string> GetTraduction(const std::string& key) const;

  // Direct lookup for content lists: the empty string when the key is missing.
  const std::string& text(const std::string& key) const;

  // Parses one language file into `fields` (emptied first). Stops at a repeated
  // key and returns its line number (1-based); returns 0 when the whole file loaded.
  static std::size_t parse(std::string_view content,
                           std::unordered_map<std::string, std::string>& fields,
                           std::string* repeatedKey = nullptr);

  // One key line of a language file, its text unescaped.
  struct Entry {
    std::size_t line;  // 1-based
    std::string key;
    std::string text;
  };
  // Calls `visit` for every key line of `content` in file order, by the same
  // rules as parse(); stops when `visit` returns false.
  static void forEachEntry(std::string_view content, const std::function<bool(Entry&&)>& visit);

  // Whether `code` may name a language file: two or three lower-case letters,
  // optionally "-" and a region of letters or digits.
  static bool isValidCode(std::string_view code);

 private:
  PrefStore& store_;
  const Resources& resources_;
  Log& log_;
};

}  // namespace kv
