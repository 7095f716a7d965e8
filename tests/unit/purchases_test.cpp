// SPDX-License-Identifier: MIT
// The purchase table behind the one press handler: rows tested in order, the
// first match runs and none falls through; the main scene's table in the order
// the shops rely on, and every row answered by a control of the scene.
#include "economy/Purchases.h"

#include <functional>

#include "support/MainSceneFixture.h"

namespace kv::test {
namespace {

TEST(PurchaseTable, TheFirstMatchingRowRunsAndNoneFallsThrough) {
  Purchases table;
  std::vector<std::string> ran;
  table.onTag("Car", [&ran](ViewObject& b) { ran.push_back("car " + b.name); });
  table.onName("3", [&ran](ViewObject&) { ran.push_back("name 3"); });
  table.onTag("Car", [&ran](ViewObject&) { ran.push_back("second car row"); });

  ViewObject car("3");
  car.tag = "Car";
  EXPECT_TRUE(table.press(car));
  EXPECT_EQ(ran, std::vector<std::string>{"car 3"}) << "the tag row comes first and stops there";

  ViewObject byName("3");
  byName.tag = "Clothes";
  ran.clear();
  EXPECT_TRUE(table.press(byName));
  EXPECT_EQ(ran, std::vector<std::string>{"name 3"});

  ViewObject other("Car");  // a name that is only a tag elsewhere matches no tag row
  ran.clear();
  EXPECT_FALSE(table.press(other));
  EXPECT_TRUE(ran.empty());
  EXPECT_EQ(table.find(other), nullptr);
}

class MainPurchases : public MainSceneFixture {
 protected:
  void SetUp() override { launch(); }
};

TEST_F(MainPurchases, RowsAreTestedInTheShopsOrder) {
  using M = Purchases::Match;
  const std::vector<std::pair<M, std::string>> expected = {
      {M::Tag, "Component"},         {M::Tag, "Game"},
      {M::Tag, "SelectGame"},        {M::Name, "AcceptBuyGame"},
      {M::Name, "DeclineBuyGame"},   {M::Tag, "Partners"},
      {M::Name, "AcceptSelectGame"}, {M::Name, "DeclineSelectGame"},
      {M::Tag, "ADSelect"},          {M::Tag, "Car"},
      {M::Tag, "Clothes"},           {M::Name, "Settings"},
      {M::Name, "ExitBTN"}};
  const auto& rows = controller().purchases().rows();
  ASSERT_EQ(rows.size(), expected.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].match, expected[i].first) << i;
    EXPECT_EQ(rows[i].key, expected[i].second) << i;
    EXPECT_TRUE(static_cast<bool>(rows[i].run)) << rows[i].key;
  }
}

// A row that no control of the scene answers is a shop that cannot be reached.
TEST_F(MainPurchases, EveryRowIsAnsweredByAControlOfTheScene) {
  std::vector<const ViewObject*> controls;
  std::function<void(const ViewObject&)> walk = [&](const ViewObject& o) {
    if (o.button) controls.push_back(&o);
    for (const auto& child : o.children()) walk(*child);
  };
  walk(rt->scene()->root());
  for (const Purchases::Row& row : controller().purchases().rows()) {
    bool answered = false;
    for (const ViewObject* o : controls) {
      const std::string& value = row.match == Purchases::Match::Tag ? o->tag : o->name;
      answered = answered || value == row.key;
    }
    EXPECT_TRUE(answered) << row.key;
  }
}

}  // namespace
}  // namespace kv::test
