// SPDX-License-Identifier: MIT
// The answer of the translation service, read as JSON: a translated text that
// holds a colon or a quote is taken whole, escapes decoded.
#include <nlohmann/json.hpp>

#include "localization/AutoTranslate.h"

namespace kv {

std::optional<std::string> parseTranslationAnswer(std::string_view answer) {
  const nlohmann::json doc = nlohmann::json::parse(answer, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
  const auto data = doc.find("data");
  if (data == doc.end() || !data->is_object()) return std::nullopt;
  const auto list = data->find("translations");
  if (list == data->end() || !list->is_array() || list->empty() || !(*list)[0].is_object())
    return std::nullopt;
  const auto text = (*list)[0].find("translatedText");
  if (text == (*list)[0].end() || !text->is_string()) return std::nullopt;
  return text->get<std::string>();
}

std::string escapeLineBreaks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    if (text[i] == '\n') {
      out += "\\n";
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace kv
