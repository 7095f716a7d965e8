// SPDX-License-Identifier: MIT
// Dates as the chosen language writes them: the records keep "2026-12-23", the
// screens show it through the language's pattern ("{d}.{m}.{y}" -> "23.12.2026").
#pragma once

#include <string>
#include <string_view>

namespace kv {

// `iso` ("YYYY-MM-DD") through `pattern`, whose {d}, {m} and {y} stand for the day
// and month (two digits) and the year; a text that is no such date, or an empty
// pattern, comes back as it is.
std::string localDate(std::string_view iso, std::string_view pattern);

}  // namespace kv
