#include "platform/Resources.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace kv {

std::filesystem::path Resources::locate(const std::filesystem::path& executable) {
  if (const char* env = std::getenv("KELVANE_RESOURCES"); env != nullptr && *env != '\0')
    return env;
  std::error_code ec;
  const auto beside =
      std::filesystem::weakly_canonical(executable, ec).parent_path().parent_path() / "Resources";
  if (!ec && std::filesystem::is_directory(beside / "Content")) return beside;
  return KELVANE_RESOURCE_DIR;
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
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream buf;
  buf << in.rdbuf();
  return buf.str();
}

}  // namespace kv
