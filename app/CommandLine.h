// SPDX-License-Identifier: MIT
// The command-line conventions both programs share: a usage error (an unknown
// option, a missing or bad value) is one line that says what is wrong and points
// at --help, with exit status 2; --help and --version print and exit 0. The
// value checks describe themselves in plain words, so --help shows no parser
// type names.
#pragma once

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kv::cli {

inline constexpr int kUsageError = 2;

// What the parser's error says, in the words of the option it is about.
inline std::string describe(const CLI::ParseError& e) {
  std::string what = e.what();  // returned as it is: not const, so it moves
  const auto afterColon = [&what] {
    const auto at = what.find(": ");
    return at == std::string::npos ? what : what.substr(at + 2);
  };
  if (dynamic_cast<const CLI::ExtrasError*>(&e) != nullptr) {
    const std::string extra = afterColon();
    return (extra.rfind('-', 0) == 0 ? "unknown option " : "unexpected argument ") + extra;
  }
  if (dynamic_cast<const CLI::ArgumentMismatch*>(&e) != nullptr) {
    const auto at = what.find(':');
    if (at != std::string::npos && what.rfind("--", 0) == 0)
      return what.substr(0, at) + " needs a value";
  }
  return what;
}

// Parses the command line. Returns the exit status when the program is to stop
// here (help or version printed: 0; a usage error: 2), none to go on.
inline std::optional<int> parse(CLI::App& app, int argc, char** argv) {
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    std::cerr << app.get_name() << ": " << describe(e) << "; see " << app.get_name() << " --help\n";
    return kUsageError;
  }
  return std::nullopt;
}

inline CLI::Validator wholeNumber() {
  return CLI::Validator(
      [](std::string& v) -> std::string {
        std::uint64_t n = 0;
        const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
        if (v.empty() || ec != std::errc() || end != v.data() + v.size())
          return "'" + v + "' is not a whole number from 0 to 18446744073709551615";
        return "";
      },
      "");
}

inline CLI::Validator positiveNumber() {
  return CLI::Validator(
      [](std::string& v) -> std::string {
        double d = 0;
        const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), d);
        if (v.empty() || ec != std::errc() || end != v.data() + v.size() || !std::isfinite(d) ||
            d <= 0)
          return "'" + v + "' is not a number above 0";
        return "";
      },
      "");
}

inline CLI::Validator oneOf(std::vector<std::string> allowed) {
  return CLI::Validator(
      [allowed = std::move(allowed)](std::string& v) -> std::string {
        for (const auto& a : allowed)
          if (v == a) return "";
        std::string list;
        for (std::size_t i = 0; i < allowed.size(); ++i)
          list += (i == 0 ? "" : i + 1 == allowed.size() ? " or " : ", ") + allowed[i];
        return "'" + v + "' is not " + list;
      },
      "");
}

}  // namespace kv::cli
