// SPDX-License-Identifier: MIT
#include "economy/Purchases.h"

#include <utility>

namespace kv {

void Purchases::add(Match match, std::string key, Handler run) {
  rows_.push_back(Row{match, std::move(key), std::move(run)});
}

// The result points into `rows_`, so adding a row later may leave it dangling.
const Purchases::Row* Purchases::find(const ViewObject& pressed) const {
  for (const Row& row : rows_) {
    const std::string& value = row.match == Match::Tag ? pressed.tag : pressed.name;
    if (value == row.key) return &row;
  }
  return nullptr;
}

// True means that a row matched and its handler ran, not that the purchase went through.
bool Purchases::press(ViewObject& pressed) const {
  const Row* row = find(pressed);
  if (row == nullptr) return false;
  row->run(pressed);
  return true;
}

}  // namespace kv
