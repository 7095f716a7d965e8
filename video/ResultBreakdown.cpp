// SPDX-License-Identifier: MIT
#include "video/ResultBreakdown.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace kv {

namespace {

// "b1" then one section per measure, "|" between them; a section is the terms
// "kind,category,amount" separated by ";"; after the measures, "|" and the nine
// quality verdicts "asked,given,met" separated by ";". Amounts are written in the
// shortest form that reads back to the same double.
constexpr std::string_view kTag = "b1";

void appendNumber(std::string& out, double v) {
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  out.append(buf, r.ptr);
}

std::vector<std::string_view> split(std::string_view s, char sep) {
  std::vector<std::string_view> out;
  std::size_t from = 0;
  for (;;) {
    const std::size_t at = s.find(sep, from);
    out.push_back(
        s.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
    if (at == std::string_view::npos) return out;
    from = at + 1;
  }
}

template <class T>
bool read(std::string_view s, T& v) {
  const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

}  // namespace

double ResultBreakdown::total(Measure m) const {
  double sum = 0;
  for (const auto& t : of(m)) sum += t.amount;
  return sum;
}

double ResultBreakdown::moved(Measure m, int category) const {
  double sum = 0;
  for (const auto& t : of(m)) {
    if (t.kind == TermKind::Quality && t.category == category) sum += t.amount;
  }
  return sum;
}

std::string ResultBreakdown::serialize() const {
  std::string out(kTag);
  for (const auto& section : terms) {
    out += '|';
    for (std::size_t i = 0; i < section.size(); ++i) {
      if (i > 0) out += ';';
      out += std::to_string(static_cast<int>(section[i].kind)) + ',' +
             std::to_string(section[i].category) + ',';
      appendNumber(out, section[i].amount);
    }
  }
  out += '|';
  for (std::size_t i = 0; i < qualities.size(); ++i) {
    if (i > 0) out += ';';
    out += std::to_string(qualities[i].asked) + ',' + std::to_string(qualities[i].given) + ',' +
           (qualities[i].met ? '1' : '0');
  }
  return out;
}

std::optional<ResultBreakdown> ResultBreakdown::parse(std::string_view text) {
  const auto parts = split(text, '|');
  if (parts.size() != 2 + kMeasures || parts[0] != kTag) return std::nullopt;
  ResultBreakdown b;
  for (int m = 0; m < kMeasures; ++m) {
    const std::string_view section = parts[static_cast<std::size_t>(1 + m)];
    if (section.empty()) continue;
    for (const std::string_view term : split(section, ';')) {
      const auto f = split(term, ',');
      int kind = 0;
      BreakdownTerm t;
      if (f.size() != 3 || !read(f[0], kind) || !read(f[1], t.category) || !read(f[2], t.amount)) {
        return std::nullopt;
      }
      if (kind < 0 || kind > static_cast<int>(TermKind::Rounding)) return std::nullopt;
      t.kind = static_cast<TermKind>(kind);
      // A quality term names its category and no other term has one: the panel indexes
      // its rows by it. Amounts are sums the panel adds and prints, never NaN or infinite.
      const bool quality = t.kind == TermKind::Quality;
      if (quality ? t.category < 0 || t.category >= kQualityCategories : t.category != -1)
        return std::nullopt;
      if (!std::isfinite(t.amount)) return std::nullopt;
      b.terms[static_cast<std::size_t>(m)].push_back(t);
    }
  }
  const auto verdicts = split(parts.back(), ';');
  if (verdicts.size() != kQualityCategories) return std::nullopt;
  for (std::size_t i = 0; i < verdicts.size(); ++i) {
    const auto f = split(verdicts[i], ',');
    QualityVerdict& q = b.qualities[i];
    if (f.size() != 3 || !read(f[0], q.asked) || !read(f[1], q.given) ||
        (f[2] != "0" && f[2] != "1")) {
      return std::nullopt;
    }
    q.met = f[2] == "1";
  }
  return b;
}

}  // namespace kv
