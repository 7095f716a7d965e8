// SPDX-License-Identifier: MIT
// The whole import path fed arbitrary files: the bytes are read back through the
// importer's own file reader (regular file, size limit), parsed with the nesting limit,
// checksummed and checked against the game's limits. Each must be refused with a
// SaveFileError or read whole; inputs up to 1 MB reach the depth and size checks.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <string>

#include "app/game/SaveTransfer.h"
#include "platform/Resources.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const kv::GameContent content = kv::GameContent::load(kv::Resources(KELVANE_RESOURCE_DIR));
  // A file in memory: the reader opens it by name, as it opens the player's file.
  static const int fd = memfd_create("save.json", MFD_CLOEXEC);
  static const std::string name = "/proc/self/fd/" + std::to_string(fd);
  if (fd < 0 || ftruncate(fd, 0) != 0 || pwrite(fd, data, size, 0) != static_cast<ssize_t>(size))
    return 0;
  try {
    (void)kv::readSaveFile(name, content);
  } catch (const kv::SaveFileError&) {
  }
  return 0;
}
