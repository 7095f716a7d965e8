// SPDX-License-Identifier: MIT
#include "platform/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace kv {

FolderLock::FolderLock(const std::filesystem::path& dir, bool create) {
  std::error_code ec;
  if (create) std::filesystem::create_directories(dir, ec);
  const std::filesystem::path file = dir / kFileName;
  // Close-on-exec: a program the game starts (a file dialog, a browser) must not inherit
  // the lock and keep the folder locked after the game is gone.
  fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd_ < 0) {
    why_ = "cannot open " + file.string() + ": " + std::strerror(errno);
    return;
  }
  int rc = 0;
  do {
    rc = ::flock(fd_, LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  if (rc == 0) return;
  const int err = errno;
  ::close(fd_);
  fd_ = -1;
  if (err == EWOULDBLOCK) throw FolderInUse(dir);
  why_ = "cannot lock " + file.string() + ": " + std::strerror(err);
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace kv
