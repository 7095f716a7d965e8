#include "platform/PrefStore.h"

namespace kv {

std::int32_t PrefStore::getInt(const std::string& key, std::int32_t fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (const auto* v = std::get_if<std::int32_t>(&it->second)) return *v;
  return fallback;
}

float PrefStore::getFloat(const std::string& key, float fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (const auto* v = std::get_if<float>(&it->second)) return *v;
  return fallback;
}

std::string PrefStore::getString(const std::string& key, const std::string& fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (const auto* v = std::get_if<std::string>(&it->second)) return *v;
  return fallback;
}

void PrefStore::put(const std::string& key, Value value) {
  ++writes_;
  auto it = values_.find(key);
  if (it != values_.end()) {
    if (it->second == value) return;  // unchanged: nothing to persist
    it->second = std::move(value);
  } else {
    values_.emplace(key, std::move(value));
  }
  const bool wasClean = dirty_.empty();
  dirty_.insert(key);
  if (wasClean && onFirstDirty) onFirstDirty();
}

std::vector<std::pair<std::string, PrefStore::Value>> PrefStore::takeDirty() {
  std::vector<std::pair<std::string, Value>> out;
  out.reserve(dirty_.size());
  for (const auto& key : dirty_) out.emplace_back(key, values_.at(key));
  dirty_.clear();
  return out;
}

void PrefStore::markDirty(const std::vector<std::pair<std::string, Value>>& entries) {
  for (const auto& [key, value] : entries) {
    if (values_.contains(key)) dirty_.insert(key);
  }
}

void PrefStore::load(std::map<std::string, Value> values) {
  values_ = std::move(values);
  dirty_.clear();
}

}  // namespace kv
