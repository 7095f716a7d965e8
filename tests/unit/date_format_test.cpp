// SPDX-License-Identifier: MIT
// Dates on the screens follow the language's pattern; what is not a date stays as it is.
#include <gtest/gtest.h>

#include "localization/DateFormat.h"

namespace kv {
namespace {

TEST(DateFormat, TheLanguagesPatternWritesTheStoredDate) {
  struct Case {
    const char* iso;
    const char* pattern;
    const char* shown;
  };
  const Case cases[] = {
      {"2026-12-03", "{d}.{m}.{y}", "03.12.2026"},
      {"2026-12-03", "{m}/{d}/{y}", "12/03/2026"},
      {"2026-12-03", "{d}/{m}/{y}", "03/12/2026"},
      {"2026-12-03", "", "2026-12-03"},
      {"2026-1-3", "{d}.{m}.{y}", "2026-1-3"},  // not the stored form
      {"yesterday", "{d}.{m}.{y}", "yesterday"},
      {"2026-12-03", "{d} {x} {y}", "03 {x} 2026"},  // an unknown mark is kept
  };
  for (const Case& c : cases) EXPECT_EQ(localDate(c.iso, c.pattern), c.shown) << c.pattern;
}

}  // namespace
}  // namespace kv
