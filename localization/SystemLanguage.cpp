// SPDX-License-Identifier: MIT
#include "localization/SystemLanguage.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace kv {

namespace {

// tolower needs a value in unsigned char range, so bytes above 127 must not arrive as negative
// chars.
std::string lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
  return out;
}

}  // namespace

std::string systemLocale() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    // A variable set to an empty string counts as unset, and the next one is tried.
    if (value != nullptr && *value != '\0') return value;
  }
  return {};
}

int languageOfLocale(std::string_view locale, const std::vector<std::string>& codes) {
  // "pt_BR.UTF-8@euro" -> "pt-br"; "C" and "POSIX" name no language.
  locale = locale.substr(0, locale.find_first_of(".@"));
  std::string tag = lower(locale);
  std::replace(tag.begin(), tag.end(), '_', '-');
  if (tag.empty() || tag == "c" || tag == "posix") return -1;
  const std::string language = tag.substr(0, tag.find('-'));
  // The exact pass covers the whole list before the language-only pass starts. With codes "pt",
  // "pt-BR" and locale "pt_BR", pass 0 returns 1; comparing languages at once would stop at 0.
  // "de_AT" against "en", "de" matches only in pass 1, giving 1.
  for (int pass = 0; pass < 2; ++pass) {
    for (std::size_t i = 0; i < codes.size(); ++i) {
      const std::string code = lower(codes[i]);
      const bool same = pass == 0 ? code == tag : code.substr(0, code.find('-')) == language;
      if (same) return static_cast<int>(i);
    }
  }
  return -1;
}

}  // namespace kv
