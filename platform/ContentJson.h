// SPDX-License-Identifier: MIT
// The one way a content table is read: Resources/<file> parsed as JSON, with a
// ContentError naming the file when it cannot be read or is not valid JSON.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "platform/Resources.h"

namespace kv {

// `file` is the path below Resources/, e.g. "Content/games.json".
nlohmann::json readContentJson(const Resources& resources, const std::string& file);
// The same for a document already read; `file` names it in the error.
nlohmann::json parseContentJson(const std::string& text, const std::string& file);

}  // namespace kv
