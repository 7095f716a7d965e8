// SPDX-License-Identifier: MIT
// The table of what each video type asks for: the shipped one loads, and a broken
// one is refused naming the file, the entry and the rule.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/RequestedQualities.h"
#include "platform/ContentError.h"

namespace kv {
namespace {

// Loads the table from a resource folder, first the shipped one and then a temporary one rewritten
// for each broken case. A refusal arrives as a ContentError whose entry is the path to the faulty
// value inside the JSON, so the expected paths depend on where the cases place their fault.
TEST(RequestedQualities, ShippedTableHasOneEntryPerVideoType) {
  const auto table = loadRequestedQualities(Resources(KELVANE_RESOURCE_DIR));
  ASSERT_EQ(table.size(), 10U);
  for (const RequestedQualites& t : table) {
    EXPECT_GE(static_cast<int>(t.SkillsToSettings.size()), t.ValuestoMinDegree);
  }
}

TEST(RequestedQualities, BrokenTablesNameEntryAndRule) {
  const std::filesystem::path root =
      std::filesystem::temp_directory_path() / "kelvane-requested-qualities";
  std::filesystem::create_directories(root / "Content");
  // Nine valid entries come first, so the count of ten is met and the fault under test sits at
  // index 9.
  auto rows = [](const std::string& tenth) {
    std::string s = R"({"requestedQualites": [)";
    for (int i = 0; i < 9; ++i) s += R"({"ValuestoMinDegree": 1, "SkillsToSettings": [0]},)";
    return s + tenth + "]}";
  };
  struct Case {
    std::string json;
    std::string entry;
    std::string rule;
  };
  // The third case asks for two skills and lists one; the fourth lists 3, which is no valid skill
  // index.
  const Case cases[] = {
      {R"({"requestedQualites": []})", "/requestedQualites", "needs exactly 10 entries"},
      {rows(R"({"ValuestoMinDegree": 0, "SkillsToSettings": [0]})"),
       "/requestedQualites/9/ValuestoMinDegree", "must be 1, 2 or 3"},
      {rows(R"({"ValuestoMinDegree": 2, "SkillsToSettings": [0]})"),
       "/requestedQualites/9/SkillsToSettings", "needs at least"},
      {rows(R"({"ValuestoMinDegree": 1, "SkillsToSettings": [3]})"),
       "/requestedQualites/9/SkillsToSettings/0", "skill index"},
      {rows(R"({"SkillsToSettings": [1]})"), "/requestedQualites/9",
       "missing field 'ValuestoMinDegree'"},
      {"{", "(document)", "not valid JSON"},
  };
  for (const Case& k : cases) {
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is loaded.
    std::ofstream(root / "Content" / "requested_qualities.json") << k.json;
    try {
      (void)loadRequestedQualities(Resources(root));
      ADD_FAILURE() << "accepted: " << k.json;
    } catch (const ContentError& e) {
      EXPECT_EQ(e.file(), "Content/requested_qualities.json");
      EXPECT_EQ(e.entry(), k.entry);
      // Only a part of the rule is compared, which leaves its full wording free to change.
      EXPECT_NE(e.rule().find(k.rule), std::string::npos) << e.rule();
    }
  }
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace kv
