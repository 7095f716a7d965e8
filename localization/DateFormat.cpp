// SPDX-License-Identifier: MIT
#include "localization/DateFormat.h"

#include <cctype>

namespace kv {

namespace {

// Rewrites a stored year-month-day date through a language's pattern, and hands the text back
// unchanged when its shape is wrong. Only the shape is checked, so "2026-99-99" is converted too;
// the digit test refuses an empty piece.
bool digits(std::string_view s) {
  for (char ch : s) {
    if (std::isdigit(static_cast<unsigned char>(ch)) == 0) return false;
  }
  return !s.empty();
}

}  // namespace

std::string localDate(std::string_view iso, std::string_view pattern) {
  const bool isDate = iso.size() == 10 && iso[4] == '-' && iso[7] == '-' &&
                      digits(iso.substr(0, 4)) && digits(iso.substr(5, 2)) &&
                      digits(iso.substr(8, 2));
  if (!isDate || pattern.empty()) return std::string(iso);
  std::string out;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const std::string_view rest = pattern.substr(i);
    if (rest.starts_with("{d}")) {
      out += iso.substr(8, 2);
    } else if (rest.starts_with("{m}")) {
      out += iso.substr(5, 2);
    } else if (rest.starts_with("{y}")) {
      out += iso.substr(0, 4);
    } else {
      out += pattern[i];
      continue;
    }
    // A marker is three characters long: two are skipped here, the third by the loop.
    i += 2;
  }
  return out;
}

}  // namespace kv
