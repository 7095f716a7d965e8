// SPDX-License-Identifier: MIT
// PrefStore: the game state, typed values under case-sensitive string keys.
//
// Every read and write is an in-memory operation; the frame loop writes every
// frame. Keys written since the last flush are tracked so that the persistence
// layer (PersistentStore) can write them to disk in one transaction.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

namespace kv {

class PrefStore {
 public:
  using Value = std::variant<std::int32_t, float, std::string>;

  PrefStore() = default;
  // The dirty set points into the values, so a copy would point into the original.
  PrefStore(const PrefStore&) = delete;
  PrefStore& operator=(const PrefStore&) = delete;
  // Map nodes move with the map, so the index and the dirty set stay right; the
  // store moved from forgets the nodes it no longer holds.
  PrefStore(PrefStore&& other) noexcept { *this = std::move(other); }
  PrefStore& operator=(PrefStore&& other) noexcept;
  ~PrefStore() = default;

  // A missing key, or a key holding another type, reads as the fallback.
  // Keys are taken as views so that the named constants of core/StoreKeys.h pass as they are.
  std::int32_t getInt(std::string_view key, std::int32_t fallback = 0) const;
  float getFloat(std::string_view key, float fallback = 0.0F) const;
  std::string getString(std::string_view key, const std::string& fallback = {}) const;
  bool hasKey(std::string_view key) const { return index_.contains(key); }

  // Writing a key with another type replaces both its value and its type.
  void setInt(std::string_view key, std::int32_t value) { put(key, value); }
  void setFloat(std::string_view key, float value) { put(key, value); }
  void setString(std::string_view key, const std::string& value) { put(key, value); }

  const std::map<std::string, Value>& entries() const { return values_; }
  std::size_t size() const { return values_.size(); }

  // --- persistence support ---
  // A stored entry; it stays where it is for the life of the store (keys are never erased).
  using Entry = const std::pair<const std::string, Value>*;
  bool hasDirty() const { return !dirty_.empty(); }
  std::size_t dirtyCount() const { return dirty_.size(); }
  // The entries written since the last clearDirty(), in key order. The list is
  // rebuilt in place, so reading it allocates nothing once it has grown.
  const std::vector<Entry>& dirtyEntries();
  // After they were saved.
  void clearDirty() { dirty_.clear(); }
  // Every entry is dirty again, as for a new, empty file.
  void markAllDirty();
  // Loads values read from disk without marking them dirty.
  void load(std::map<std::string, Value> values);
  // Incremented on every write.
  std::uint64_t writeCount() const { return writes_; }
  // Called by the write that makes a key dirty while none was: the moment an
  // unsaved change begins, from which the flush policy measures its delay.
  std::function<void()> onFirstDirty;

 private:
  using Node = std::pair<const std::string, Value>;
  void put(std::string_view key, Value value);
  Node* node(std::string_view key) const;
  const Value* find(std::string_view key) const;
  void reindex();

  struct ByKey {
    bool operator()(Entry a, Entry b) const { return a->first < b->first; }
  };

  std::map<std::string, Value> values_;
  // The frame loop reads dozens of keys a frame: a hash of views into the map's
  // own keys (a node never moves) finds one without building a string.
  std::unordered_map<std::string_view, Node*> index_;
  // Most reads name a key by one of the same few constants: the last node found
  // through each spelling's address is tried first (its key is compared, as a
  // passing temporary may reuse an address).
  struct Recent {
    const char* data = nullptr;
    Node* node = nullptr;
  };
  static constexpr std::size_t kRecent = 128;
  mutable std::array<Recent, kRecent> recent_{};
  // Kept unordered, as every write adds to it; dirtyEntries() sorts it by key.
  std::unordered_set<Entry> dirty_;
  std::vector<Entry> dirtyList_;
  std::uint64_t writes_ = 0;
};

}  // namespace kv
