// SPDX-License-Identifier: MIT
#include "core/NicknamesData.h"

#include <set>

#include "platform/ContentError.h"

namespace kv {

namespace {

// Decodes UTF-8 into code points; returns false on a malformed sequence.
bool decodeUtf8(const std::string& s, std::vector<char32_t>& out) {
  // Callers can reuse one vector across lines, since the old contents are dropped first. After a
  // false return it may hold the code points decoded before the bad one.
  out.clear();
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    std::size_t len = 0;
    char32_t cp = 0;
    // The lead byte gives the sequence length and the top bits of the code point. For the bytes D0
    // 9F, D0 gives length 2 and 0x10, then 9F adds 0x1F: (0x10 << 6) | 0x1F is 0x41F, a Cyrillic
    // letter.
    if (c < 0x80U) {
      len = 1, cp = c;
    } else if ((c & 0xE0U) == 0xC0U) {
      len = 2, cp = c & 0x1FU;
    } else if ((c & 0xF0U) == 0xE0U) {
      len = 3, cp = c & 0x0FU;
    } else if ((c & 0xF8U) == 0xF0U) {
      len = 4, cp = c & 0x07U;
    } else {
      return false;
    }
    // Catches a sequence cut off by the end of the string before the loop below would read past
    // it.
    if (i + len > s.size()) return false;
    for (std::size_t k = 1; k < len; ++k) {
      const auto cc = static_cast<unsigned char>(s[i + k]);
      if ((cc & 0xC0U) != 0x80U) return false;
      cp = (cp << 6U) | (cc & 0x3FU);
    }
    out.push_back(cp);
    i += len;
  }
  return true;
}

bool isCyrillic(char32_t cp) {
  return cp >= 0x0400 && cp <= 0x04FF;
}

bool isLatinOrDigit(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Handles read as real viewers' handles: mostly Latin letters and digits, with
// some hyphens, underscores, blanks and other punctuation among them.
void checkMix(const std::string& file, const std::vector<std::string>& nicks) {
  std::size_t bytes = 0;
  std::size_t latin = 0;
  bool hyphen = false, underscore = false, blank = false, other = false;
  for (const std::string& n : nicks) {
    for (char c : n) {
      ++bytes;
      if (isLatinOrDigit(c)) {
        ++latin;
      } else if (c == '-') {
        hyphen = true;
      } else if (c == '_') {
        underscore = true;
      } else if (c == ' ') {
        blank = true;
      } else if (static_cast<unsigned char>(c) < 0x80) {
        other = true;
      }
    }
  }
  // The 75% test in whole numbers, avoiding a division: 75 of 100 gives 300 < 300 and passes, 74
  // gives 296 < 300 and throws. A two-byte Cyrillic letter adds two to bytes and nothing to latin.
  if (latin * 4 < bytes * 3) {
    throw ContentError(
        file, "(file)",
        "nicknames must be mostly Latin letters and digits (at least 75% of characters)");
  }
  if (!hyphen || !underscore || !blank || !other) {
    throw ContentError(
        file, "(file)",
        "some nicknames must hold a hyphen, an underscore, a blank and other punctuation");
  }
}

}  // namespace

const std::string& NicknamesData::pick(Random& random) const {
  // Needs a non-empty list; one that came from load has kCount entries.
  return nicks[static_cast<std::size_t>(random.range(0, static_cast<int>(nicks.size())))];
}

std::vector<std::string> NicknamesData::load(const Resources& resources) {
  const std::string file = "Content/nicknames.txt";
  auto text = resources.loadText(file);
  if (!text) throw ContentError(file, "(file)", "cannot be read");
  std::vector<std::string> nicks;
  std::set<std::string> seen;
  std::size_t cyrillic = 0;
  std::size_t pos = 0;
  std::size_t lineNo = 0;
  std::vector<char32_t> cps;
  while (pos < text->size()) {
    std::size_t end = text->find('\n', pos);
    if (end == std::string::npos) end = text->size();
    std::string line = text->substr(pos, end - pos);
    // Steps over the newline, so a final newline adds no entry. A blank line elsewhere yields an
    // empty nickname, which the length check rejects.
    pos = end + 1;
    ++lineNo;
    // Files with CRLF line ends load too; a '\r' left in place would count towards the length and
    // as other punctuation.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string where = "line " + std::to_string(lineNo);
    if (!decodeUtf8(line, cps)) throw ContentError(file, where, "is not valid UTF-8");
    // Length is counted in code points, not bytes: 20 Cyrillic letters take 40 bytes and still
    // pass.
    if (cps.empty() || cps.size() > 20)
      throw ContentError(file, where, "a nickname has 1 to 20 characters");
    if (line.find_first_of("{}") != std::string::npos)
      throw ContentError(file, where, "a nickname holds no brace");
    if (!seen.insert(line).second)
      throw ContentError(file, where, "'" + line + "' is listed twice");
    for (char32_t cp : cps) {
      if (isCyrillic(cp)) {
        ++cyrillic;
        // One Cyrillic letter is enough; going on would count the same nickname again.
        break;
      }
    }
    nicks.push_back(std::move(line));
  }
  if (nicks.size() != kCount) {
    throw ContentError(
        file, "(file)",
        "holds " + std::to_string(nicks.size()) + " nicknames, needs " + std::to_string(kCount));
  }
  if (cyrillic != 18) {
    throw ContentError(
        file, "(file)",
        std::to_string(cyrillic) + " nicknames hold Cyrillic letters, needs exactly 18");
  }
  checkMix(file, nicks);
  return nicks;
}

}  // namespace kv
