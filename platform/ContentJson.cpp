// SPDX-License-Identifier: MIT
#include "platform/ContentJson.h"

#include <filesystem>
#include <system_error>

#include "platform/ContentError.h"

namespace kv {

nlohmann::json readContentJson(const Resources& resources, const std::string& file) {
  auto text = resources.loadText(file);
  if (!text) {
    std::error_code ec;
    if (std::filesystem::is_directory(resources.root() / file, ec))
      throw ContentError(file, "(file)",
                         "is a folder in " + resources.root().string() + ", not a file");
    throw ContentError(file, "(file)", "cannot be read from " + resources.root().string());
  }
  return parseContentJson(*text, file);
}

nlohmann::json parseContentJson(const std::string& text, const std::string& file) {
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    // Any failure of the reader (a syntax error, a number too large for a double) is the file's
    // fault.
    throw ContentError(file, "(document)", std::string("not valid JSON: ") + e.what());
  }
}

}  // namespace kv
