// SPDX-License-Identifier: MIT
// Purchases: the table behind the one press handler of every purchase and
// choice button. A row matches the pressed control by its tag or by its name;
// the rows are tested in the order they were added and the first match runs,
// none falls through to a later one. Features add their rows at set-up (the
// controller adds the rows of the features above the economy), so the economy
// never needs to know what a row of another feature does.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ViewObject.h"

namespace kv {

class Purchases {
 public:
  enum class Match { Tag, Name };
  using Handler = std::function<void(ViewObject&)>;

  struct Row {
    Match match;
    std::string key;  // the tag or the name that the row answers
    Handler run;
  };

  void onTag(std::string tag, Handler run) { add(Match::Tag, std::move(tag), std::move(run)); }
  void onName(std::string name, Handler run) { add(Match::Name, std::move(name), std::move(run)); }

  // Runs the first row that matches `pressed`; false when none does.
  bool press(ViewObject& pressed) const;
  // The first row that matches `pressed`, or null.
  const Row* find(const ViewObject& pressed) const;
  // Every row in matching order, so a test can go through them all.
  const std::vector<Row>& rows() const { return rows_; }

 private:
  void add(Match match, std::string key, Handler run);

  std::vector<Row> rows_;
};

}  // namespace kv
