// SPDX-License-Identifier: MIT
#include "platform/PrefStore.h"

namespace kv {

std::int32_t PrefStore::getInt(std::string_view key, std::int32_t fallback) const {
  auto it = values_.find(std::string(key));
  if (it == values_.end()) return fallback;
  if (const auto* v = std::get_if<std::int32_t>(&it->second)) return *v;
  return fallback;
}

float PrefStore::getFloat(std::string_view key, float fallback) const {
  auto it = values_.find(std::string(key));
  if (it == values_.end()) return fallback;
  if (const auto* v = std::get_if<float>(&it->second)) return *v;
  return fallback;
}

std::string PrefStore::getString(std::string_view key, const std::string& fallback) const {
  auto it = values_.find(std::string(key));
  if (it == values_.end()) return fallback;
  if (const auto* v = std::get_if<std::string>(&it->second)) return *v;
  return fallback;
}

void PrefStore::put(std::string_view key, Value value) {
  ++writes_;
  std::string name(key);
  auto it = values_.find(name);
  if (it != values_.end()) {
    if (it->second == value) return;  // unchanged: nothing to persist
    it->second = std::move(value);
  } else {
    it = values_.emplace(std::move(name), std::move(value)).first;
  }
  const bool wasClean = dirty_.empty();
  dirty_.insert(&*it);
  if (wasClean && onFirstDirty) onFirstDirty();
}

const std::vector<PrefStore::Entry>& PrefStore::dirtyEntries() {
  dirtyList_.assign(dirty_.begin(), dirty_.end());
  return dirtyList_;
}

void PrefStore::markAllDirty() {
  for (const auto& entry : values_) dirty_.insert(&entry);
}

void PrefStore::load(std::map<std::string, Value> values) {
  values_ = std::move(values);
  dirty_.clear();
}

}  // namespace kv
