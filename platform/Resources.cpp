// SPDX-License-Identifier: MIT
#include "platform/Resources.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace kv {

// The data folder of an installed game, relative to the folder of its executable
// (the build sets it from its install directories when they differ from these).
#ifndef KELVANE_DATA_FROM_BINDIR
#define KELVANE_DATA_FROM_BINDIR "../share/kelvane"
#endif

std::filesystem::path Resources::runningExecutable(const std::filesystem::path& argv0) {
  std::error_code ec;
  auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec && self.is_absolute()) return self;
  return std::filesystem::absolute(argv0, ec);
}

std::vector<std::filesystem::path> Resources::searchPath(const std::filesystem::path& executable) {
  std::vector<std::filesystem::path> places;
  if (const char* env = std::getenv("KELVANE_RESOURCES"); env != nullptr && *env != '\0')
    places.emplace_back(env);
  const auto folder = executable.parent_path();
  places.push_back((folder / KELVANE_DATA_FROM_BINDIR).lexically_normal());
  places.push_back(folder / "Resources");
  return places;
}

std::optional<std::filesystem::path> Resources::locate(const std::filesystem::path& executable) {
  if (const char* env = std::getenv("KELVANE_RESOURCES"); env != nullptr && *env != '\0')
    return std::filesystem::path(env);
  for (const auto& place : searchPath(executable)) {
    std::error_code ec;
    if (std::filesystem::is_directory(place / "Content", ec)) return place;
  }
  return std::nullopt;
}

std::optional<std::filesystem::path> Resources::resolve(const std::string& path) const {
  const std::filesystem::path rel(path);
  if (rel.empty() || rel.is_absolute() || rel.has_root_name()) return std::nullopt;
  for (const auto& part : rel) {
    if (part == "..") return std::nullopt;
  }
  std::filesystem::path full = root_ / rel;
  if (!rel.has_extension()) full += ".txt";
  return full;
}

std::optional<std::string> Resources::loadText(const std::string& path) const {
  auto full = resolve(path);
  if (!full) return std::nullopt;
  return readWholeFile(*full);
}

std::optional<std::string> readWholeFile(const std::filesystem::path& file) {
  // A folder opens as a stream that reads nothing, and a device one that never ends.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream buf;
  buf << in.rdbuf();
  return buf.str();
}

}  // namespace kv
