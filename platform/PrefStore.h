// PrefStore: the game state, typed values under case-sensitive string keys.
//
// Every read and write is an in-memory operation; the frame loop writes every
// frame. Keys written since the last flush are tracked so that the persistence
// layer (PersistentStore) can write them to disk in one transaction.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace kv {

class PrefStore {
 public:
  using Value = std::variant<std::int32_t, float, std::string>;

  // A missing key, or a key holding another type, reads as the fallback.
  std::int32_t getInt(const std::string& key, std::int32_t fallback = 0) const;
  float getFloat(const std::string& key, float fallback = 0.0F) const;
  std::string getString(const std::string& key, const std::string& fallback = {}) const;
  bool hasKey(const std::string& key) const { return values_.contains(key); }

  // Writing a key with another type replaces both its value and its type.
  void setInt(const std::string& key, std::int32_t value) { put(key, value); }
  void setFloat(const std::string& key, float value) { put(key, value); }
  void setString(const std::string& key, const std::string& value) { put(key, value); }

  const std::map<std::string, Value>& entries() const { return values_; }
  std::size_t size() const { return values_.size(); }

  // --- persistence support ---
  bool hasDirty() const { return !dirty_.empty(); }
  std::size_t dirtyCount() const { return dirty_.size(); }
  // The entries written since the last call, in key order; the dirty set is cleared.
  std::vector<std::pair<std::string, Value>> takeDirty();
  // Puts keys back into the dirty set after a failed write, so the next flush retries them.
  void markDirty(const std::vector<std::pair<std::string, Value>>& entries);
  // Loads values read from disk without marking them dirty.
  void load(std::map<std::string, Value> values);
  // Incremented on every write.
  std::uint64_t writeCount() const { return writes_; }
  // Called by the write that makes a key dirty while none was: the moment an
  // unsaved change begins, from which the flush policy measures its delay.
  std::function<void()> onFirstDirty;

 private:
  void put(const std::string& key, Value value);

  std::map<std::string, Value> values_;
  std::set<std::string> dirty_;
  std::uint64_t writes_ = 0;
};

}  // namespace kv
