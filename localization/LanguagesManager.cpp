// SPDX-License-Identifier: MIT
#include "localization/LanguagesManager.h"

#include <cctype>

#include "core/StoreKeys.h"

namespace kv {

namespace {

// Turns backslash plus "n" into a line break and copies every other character. A doubled backslash
// is no escape: in "\\n" the first one is copied, then the second joins the "n" to make the break.
void replaceEscapedNewlines(std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += text[i];
    }
  }
  text = std::move(out);
}

}  // namespace

void LanguagesManager::forEachEntry(std::string_view content,
                                    const std::function<bool(Entry&&)>& visit) {
  std::size_t lineNo = 0;
  std::size_t pos = 0;
  // "<=" lets empty content, or the end after a final line break, pass once more as an empty last
  // line; it has no "=", so it yields no entry.
  while (pos <= content.size()) {
    // Lines end at "\n" (a "\r" right before it belongs to the break); a lone "\r" stays in the
    // line.
    std::size_t end = content.find('\n', pos);
    const bool last = end == std::string_view::npos;
    if (last) end = content.size();
    std::string_view line = content.substr(pos, end - pos);
    if (!last && !line.empty() && line.back() == '\r') line.remove_suffix(1);
    ++lineNo;
    const std::size_t eq = line.find('=');
    // The first "=" splits the line, so "A=b=c" gives key "A" and text "b=c". Nothing is trimmed:
    // spaces around "=" stay in the key or text. Finding "=" also proves the line is not empty,
    // which front() needs.
    if (eq != std::string_view::npos && line.front() != '#') {
      std::string text(line.substr(eq + 1));
      replaceEscapedNewlines(text);
      if (!visit(Entry{lineNo, std::string(line.substr(0, eq)), std::move(text)})) return;
    }
    if (last) break;
    pos = end + 1;
  }
}

std::size_t LanguagesManager::parse(std::string_view content,
                                    std::unordered_map<std::string, std::string>& fields,
                                    std::string* repeatedKey) {
  fields.clear();
  std::size_t stoppedAt = 0;
  forEachEntry(content, [&](Entry&& e) {
    // The key is copied, not moved, because a failed insert still needs it for the report. The
    // first text of a repeated key stays, as do the entries before it.
    if (fields.emplace(e.key, std::move(e.text)).second) return true;
    if (repeatedKey != nullptr) *repeatedKey = e.key;
    stoppedAt = e.line;
    return false;
  });
  return stoppedAt;
}

bool LanguagesManager::isValidCode(std::string_view code) {
  std::size_t i = 0;
  while (i < code.size() && code[i] >= 'a' && code[i] <= 'z') ++i;
  if (i < 2 || i > 3) return false;
  if (i == code.size()) return true;
  // For "pt-BR" i is 2, so the region has 5 - 2 - 1 = 2 characters; 1 to 8 are accepted.
  if (code[i] != '-' || i + 1 == code.size() || code.size() - i - 1 > 8) return false;
  for (std::size_t j = i + 1; j < code.size(); ++j) {
    if (std::isalnum(static_cast<unsigned char>(code[j])) == 0) return false;
  }
  return true;
}

bool LanguagesManager::TextToDownload() {
  return LoadLanguage(store_.getString(keys::SelectedLanguage_));
}

// Clearing comes first, so a missing file leaves the table empty and a repeated key leaves it
// partly filled. References handed out by text() do not survive this call.
bool LanguagesManager::LoadLanguage(std::string code) {
  Fields.clear();
  // The code comes from the store and becomes part of a resource path: only a
  // well-formed language code is accepted, anything else falls back to English.
  if (!isValidCode(code)) {
    log_.error("language code '" + code + "' is not a language code; loading \"en\"");
    code = "en";
  }
  std::optional<std::string> content = resources_.loadText("Languages/" + code);
  if (!content && code != "en") {
    log_.error("no language file for '" + code + "'; loading \"en\"");
    // Changing `code` as well keeps the later repeated-key message naming the file that was really
    // read.
    code = "en";
    content = resources_.loadText("Languages/" + code);
  }
  if (!content) {
    log_.error("no language file for 'en'; every text is missing");
    return false;
  }
  std::string repeated;
  const std::size_t stoppedAt = parse(*content, Fields, &repeated);
  if (stoppedAt != 0) {
    log_.error("Languages/" + code + ".txt line " + std::to_string(stoppedAt) + ": the key [" +
               repeated + "] is already in the table; loading stopped there");
    return false;
  }
  return true;
}

std::optional<std::string> LanguagesManager::GetTraduction(const std::string& key) const {
  auto it = Fields.find(key);
  if (it != Fields.end()) return it->second;
  log_.error("There is no key with name: [" + key + "] in your text files");
  return std::nullopt;
}

// Unlike GetTraduction, a miss is not logged. The static empty string gives the returned reference
// something lasting to point to.
const std::string& LanguagesManager::text(const std::string& key) const {
  static const std::string kEmpty;
  auto it = Fields.find(key);
  return it == Fields.end() ? kEmpty : it->second;
}

}  // namespace kv
