// SPDX-License-Identifier: MIT
// The language the player's system speaks, to offer it first on the language panel.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kv {

// The locale the system asks for messages in (LC_ALL, then LC_MESSAGES, then LANG,
// as the C library reads them), or "" when none is set.
std::string systemLocale();

// The index in `codes` ("en", "pt-BR", ...) of the language of `locale`
// ("pt_BR.UTF-8", "de_AT", "ru"): the language and region first, then the language
// alone; -1 for a locale of none of them ("C", "POSIX", "").
int languageOfLocale(std::string_view locale, const std::vector<std::string>& codes);

}  // namespace kv
