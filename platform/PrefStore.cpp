// SPDX-License-Identifier: MIT
#include "platform/PrefStore.h"

#include <algorithm>
#include <cstring>

namespace kv {

namespace {

// Equal keys, compared inline: a store lookup checks one on every read, and keys
// are short. Keys of 8 to 16 bytes are compared as two overlapping words.
bool sameKey(std::string_view a, std::string_view b) {
  const std::size_t n = a.size();
  if (n != b.size()) return false;
  // For 10 bytes the two words cover bytes 0-7 and 2-9. Below 8 the offset n - 8 would wrap
  // around, and above 16 the words would leave a gap in the middle.
  if (n >= 8 && n <= 16) {
    std::uint64_t a0 = 0, a1 = 0, b0 = 0, b1 = 0;
    std::memcpy(&a0, a.data(), 8);
    std::memcpy(&b0, b.data(), 8);
    std::memcpy(&a1, a.data() + n - 8, 8);
    std::memcpy(&b1, b.data() + n - 8, 8);
    return a0 == b0 && a1 == b1;
  }
  if (n < 8) {
    for (std::size_t i = 0; i < n; ++i) {
      if (a[i] != b[i]) return false;
    }
    return true;
  }
  return a == b;
}

}  // namespace

PrefStore& PrefStore::operator=(PrefStore&& other) noexcept {
  if (this == &other) return *this;
  values_ = std::move(other.values_);
  index_ = std::move(other.index_);
  recent_ = other.recent_;
  dirty_ = std::move(other.dirty_);
  dirtyList_ = std::move(other.dirtyList_);
  writes_ = other.writes_;
  onFirstDirty = std::move(other.onFirstDirty);
  other.values_.clear();
  other.index_.clear();
  // node() tries this cache before the index, so a leftover entry would still reach nodes that now
  // belong to the other store.
  other.recent_ = {};
  other.dirty_.clear();
  other.dirtyList_.clear();
  return *this;
}

PrefStore::Node* PrefStore::node(std::string_view key) const {
  // Address 0x1008 gives 513, so slot 1. Spellings that share a slot overwrite each other at the
  // cost of an index lookup; a missing key is not cached, so a later put() is seen.
  Recent& r = recent_[(reinterpret_cast<std::uintptr_t>(key.data()) >> 3) % kRecent];
  if (r.node != nullptr && r.data == key.data() && sameKey(r.node->first, key)) return r.node;
  const auto it = index_.find(key);
  if (it == index_.end()) return nullptr;
  r = Recent{key.data(), it->second};
  return it->second;
}

const PrefStore::Value* PrefStore::find(std::string_view key) const {
  Node* n = node(key);
  return n == nullptr ? nullptr : &n->second;
}

std::int32_t PrefStore::getInt(std::string_view key, std::int32_t fallback) const {
  const Value* value = find(key);
  if (value == nullptr) return fallback;
  if (const auto* v = std::get_if<std::int32_t>(value)) return *v;
  return fallback;
}

float PrefStore::getFloat(std::string_view key, float fallback) const {
  const Value* value = find(key);
  if (value == nullptr) return fallback;
  if (const auto* v = std::get_if<float>(value)) return *v;
  return fallback;
}

std::string PrefStore::getString(std::string_view key, const std::string& fallback) const {
  const Value* value = find(key);
  if (value == nullptr) return fallback;
  if (const auto* v = std::get_if<std::string>(value)) return *v;
  return fallback;
}

void PrefStore::put(std::string_view key, Value value) {
  ++writes_;
  Node* entry = node(key);
  if (entry != nullptr) {
    // Variant equality includes the type, so int 1 over float 1.0 is a change. NaN never equals
    // itself, so writing it again marks the key dirty again.
    if (entry->second == value) return;  // unchanged: nothing to persist
    entry->second = std::move(value);
  } else {
    entry = &*values_.emplace(std::string(key), std::move(value)).first;
    // The index key must view the stored string, as the caller's buffer may be gone after this
    // call.
    index_.emplace(entry->first, entry);
  }
  const bool wasClean = dirty_.empty();
  dirty_.insert(entry);
  // Runs after the insert, so the callback already finds hasDirty() true.
  if (wasClean && onFirstDirty) onFirstDirty();
}

void PrefStore::reindex() {
  // After load() a slot kept from the old map would make node() read a freed key.
  recent_ = {};
  index_.clear();
  index_.reserve(values_.size());
  for (auto& entry : values_) index_.emplace(entry.first, &entry);
}

const std::vector<PrefStore::Entry>& PrefStore::dirtyEntries() {
  dirtyList_.assign(dirty_.begin(), dirty_.end());
  std::sort(dirtyList_.begin(), dirtyList_.end(), ByKey{});
  return dirtyList_;
}

// Does not call onFirstDirty; once entries are marked here, a later put() finds the set non-empty
// and stays silent too.
void PrefStore::markAllDirty() {
  for (const auto& entry : values_) dirty_.insert(&entry);
}

void PrefStore::load(std::map<std::string, Value> values) {
  values_ = std::move(values);
  reindex();
  dirty_.clear();
}

}  // namespace kv
