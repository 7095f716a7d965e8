// SPDX-License-Identifier: MIT
// FolderLock: one game per data folder.
//
// Two processes writing the same store would each overwrite the other's keys, and an
// import while a game runs would be overwritten by the running game. Whoever touches a
// data folder (a game, an import, an export) first holds an exclusive advisory lock on
// `kelvane.lock` inside it. The kernel releases a flock when its process ends, however
// it ends, so a killed game leaves no stale lock behind.
#pragma once

#include <filesystem>
#include <string>

#include "platform/StartRefused.h"

namespace kv {

// Another process holds the data folder.
class FolderInUse : public StartRefused {
 public:
  explicit FolderInUse(const std::filesystem::path& dir)
      : StartRefused("another Kelvane is playing from " + dir.string() +
                     "; close it first, or choose another folder with --data-dir") {}
};

class FolderLock {
 public:
  static constexpr const char* kFileName = "kelvane.lock";

  // Takes the lock on `dir`, creating the folder when `create` is set. Throws FolderInUse
  // when another process holds it. A folder that cannot hold the lock file (missing and not
  // to be created, read-only) is not locked: `held()` then says false and `why()` says why.
  explicit FolderLock(const std::filesystem::path& dir, bool create = true);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  FolderLock(FolderLock&&) = delete;
  FolderLock& operator=(FolderLock&&) = delete;

  bool held() const { return fd_ >= 0; }
  const std::string& why() const { return why_; }

 private:
  int fd_ = -1;
  std::string why_;
};

}  // namespace kv
