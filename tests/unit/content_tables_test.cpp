// SPDX-License-Identifier: MIT
// The shipped tables load, and a broken table is reported with its file, the
// entry and the rule it breaks.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "core/GameContent.h"
#include "core/NicknamesData.h"
#include "platform/ContentError.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Loads the shipped tables through GameContent::load and holds them to the sizes the game relies
// on, then breaks copies of them and expects a ContentError with a given text. BrokenContent
// copies the resources to a scratch folder; edit() changes one JSON file there and loadError()
// turns the outcome of a load into a text to search. The nickname list is plain text with a loader
// of its own, so its test brings its own write and error helpers.
TEST(ContentTables, ShippedTablesKeepTheirLimits) {
  const GameContent c = GameContent::load(Resources(KELVANE_RESOURCE_DIR));
  // ASSERT, because the next line indexes entry 9.
  ASSERT_EQ(c.ShopStruct.size(), 10U);
  EXPECT_EQ(c.ShopStruct[9].dateProduct.size(), 2U);
  EXPECT_GE(c.gamesShops.size(), 56U);
  EXPECT_FALSE(c.gamesShops[GameContent::kNoGameVideo].forSale);
  EXPECT_EQ(c.carShop.size(), 10U);
  EXPECT_EQ(c.adTypes.size(), 12U);
  EXPECT_EQ(c.partners.size(), 4U);
  EXPECT_GT(c.partners[0].viewsPerRevenue, 0);
  // A new player must afford a first game from the start money.
  bool affordable = false;
  // The 100 is the Money a fresh store gets at first launch; if that changes, this limit has to
  // follow.
  for (const auto& g : c.gamesShops) affordable = affordable || (g.forSale && g.cost <= 100);
  EXPECT_TRUE(affordable);
}

class BrokenContent : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps parallel test processes apart. Within one process the name stays the
    // same, so calling SetUp() again replaces the folder with a fresh copy.
    dir = fs::temp_directory_path() / ("kelvane-content-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::copy(KELVANE_RESOURCE_DIR, dir, fs::copy_options::recursive);
  }
  void TearDown() override { fs::remove_all(dir); }

  void edit(const std::string& file, const std::function<void(json&)>& change) {
    const fs::path p = dir / "Content" / file;
    json doc = json::parse(std::ifstream(p));
    change(doc);
    // dump() writes object keys in sorted order with an indent of 1, so the file's layout changes
    // but not its data.
    std::ofstream(p) << doc.dump(1);
  }

  // Only ContentError is caught; another exception escapes and fails the test. "(loaded)" contains
  // none of the expected messages, so a broken table that loads fails as well.
  std::string loadError() {
    try {
      (void)GameContent::load(Resources(dir));
    } catch (const ContentError& e) {
      return e.what();
    }
    return "(loaded)";
  }

  fs::path dir;
};

TEST_F(BrokenContent, EachRuleNamesFileEntryAndRule) {
  // Entries in the expected paths count from 0. Of two equal names the later one is reported:
  // entry 4 takes the name of entry 5, and the message points at 5.
  const struct {
    const char* file;
    std::function<void(json&)> change;
    const char* expected;
  } cases[] = {
      {"components.json",
       [](json& d) {
         // Kind 9 ships with two products, the most it may hold, so a copy of the first makes a
         // third.
         d["ShopStruct"][9]["dateProduct"].push_back(d["ShopStruct"][9]["dateProduct"][0]);
       },
       "Content/components.json: /ShopStruct/9/dateProduct: may hold at most 2 entries"},
      {"components.json", [](json& d) { d["ShopStruct"][0]["dateProduct"][2]["cost"] = 1; },
       "Content/components.json: /ShopStruct/0/dateProduct/2/cost: costs must rise"},
      {"games.json", [](json& d) { d["gamesShops"][3]["recommendedGPU"] = 40; },
       "Content/games.json: /gamesShops/3/recommendedGPU: must name a product of component kind 2"},
      {"games.json",
       [](json& d) { d["gamesShops"][4]["nameProduct"] = d["gamesShops"][5]["nameProduct"]; },
       "Content/games.json: /gamesShops/5/nameProduct: duplicate name"},
      {"games.json", [](json& d) { d["librarySlots"] = 3; },
       "Content/games.json: /librarySlots: needs a slot"},
      {"games.json", [](json& d) { d["gamesShops"][1]["cost"] = "cheap"; },
       "Content/games.json: /gamesShops/1/cost: must be a number"},
      {"advertisers.json", [](json& d) { d["adTypes"][3]["FollowersMin"] = 0; },
       "Content/advertisers.json: /adTypes/3/FollowersMin: must rise"},
      {"partners.json", [](json& d) { d["partners"][0]["viewsPerRevenue"] = 0; },
       "Content/partners.json: /partners/0/viewsPerRevenue: must be above 0"},
      {"cars.json", [](json& d) { d["carShop"].erase(0); },
       "Content/cars.json: /carShop: needs at least 10 entries"},
      {"clothes.json", [](json& d) { d["clothesShop_"][1]["gender"][0].erase("cost"); },
       "Content/clothes.json: /clothesShop_/1/gender/0: missing field 'cost'"},
      // Links are opened in the browser: only plain web addresses are accepted.
      {"links.json", [](json& d) { d["links"]["VK"] = "file:///etc/passwd"; },
       "Content/links.json: /links/VK: must be an http:// or https:// address"},
      {"links.json", [](json& d) { d["links"]["Site"] = "https://example.org/a b"; },
       "Content/links.json: /links/Site: must be an http:// or https:// address"},
      {"links.json", [](json& d) { d["links"].erase("Icon8"); },
       "Content/links.json: /links: missing link 'Icon8'"},
      {"links.json", [](json& d) { d["adPrivacyPolicy"] = 3; },
       "Content/links.json: /adPrivacyPolicy: must be a string"},
  };
  for (const auto& c : cases) {
    // Undoes the edit of the case before; otherwise an earlier broken file could be reported in
    // place of this one.
    SetUp();
    edit(c.file, c.change);
    EXPECT_NE(loadError().find(c.expected), std::string::npos) << loadError();
  }
  SetUp();
  for (const char* text :
       {"{ not json", "{\"carShop\": 7e677}"}) {  // the second overflows a double
    std::ofstream(dir / "Content" / "cars.json") << text;
    EXPECT_NE(loadError().find("Content/cars.json: (document): not valid JSON"), std::string::npos)
        << text;
  }
}

// Cyrillic letters in UTF-8 consist of bytes from 0x80 up. Without the cast, a signed char would
// turn those bytes negative and they would pass as below 0x80.
bool isLatin(const std::string& n) {
  return std::all_of(n.begin(), n.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

TEST_F(BrokenContent, AContentFileThatIsAFolderIsSaidToBeOne) {
  // The file has to go first, since a folder cannot be created under a name that a file holds.
  fs::remove(dir / "Content" / "games.json");
  fs::create_directory(dir / "Content" / "games.json");
  EXPECT_NE(loadError().find("Content/games.json: (file): is a folder in "), std::string::npos)
      << loadError();
}

TEST_F(BrokenContent, NicknameRules) {
  const auto nickFile = dir / "Content" / "nicknames.txt";
  // Read once, before a case rewrites the file, so that every case can start from the shipped
  // list.
  const auto original = [&] {
    std::ifstream in(nickFile);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
  }();
  auto write = [&](std::vector<std::string> lines) {
    std::ofstream out(nickFile);
    for (const auto& l : lines) out << l << '\n';
  };
  auto error = [&] {
    try {
      (void)NicknamesData::load(Resources(dir));
    } catch (const ContentError& e) {
      return std::string(e.what());
    }
    return std::string("(loaded)");
  };
  // The untouched list must load, or an error below could not be put down to its change.
  EXPECT_EQ(error(), "(loaded)");
  const struct {
    std::function<void(std::vector<std::string>&)> change;
    const char* expected;
  } cases[] = {
      {[](auto& l) { l[10] = "brace{d}"; },
       "Content/nicknames.txt: line 11: a nickname holds no brace"},
      {[](auto& l) { l[20] = l[19]; }, "Content/nicknames.txt: line 21: '"},
      {[](auto& l) { l[5] = "abcdefghijklmnopqrstu"; },
       "line 6: a nickname has 1 to 20 characters"},
      {[](auto& l) { l.erase(std::find_if(l.begin(), l.end(), isLatin)); },
       "holds 1020 nicknames, needs 1021"},
      {[](auto& l) {
         *std::find_if(l.begin(), l.end(), [](const std::string& n) { return !isLatin(n); }) =
             "zz9";
       },
       "17 nicknames hold Cyrillic letters, needs exactly 18"},
      {[](auto& l) {
         // One character replaces another, so lengths and the total stay as they were and only the
         // blanks are gone.
         for (auto& n : l) std::replace(n.begin(), n.end(), ' ', '~');
       },
       "some nicknames must hold a hyphen, an underscore, a blank and other punctuation"},
  };
  for (const auto& c : cases) {
    auto lines = original;
    c.change(lines);
    write(lines);
    EXPECT_NE(error().find(c.expected), std::string::npos) << error();
  }
}

}  // namespace
}  // namespace kv
