// SPDX-License-Identifier: MIT
// HTTPS GET through libcurl, certificates always verified. An extra trusted root
// (a test's own certificate authority) can be added to the system's roots.
#pragma once

#include <filesystem>
#include <optional>

#include "localization/AutoTranslate.h"

namespace kv {

class CurlHttpGet final : public HttpGet {
 public:
  explicit CurlHttpGet(std::optional<std::filesystem::path> extraRoot = std::nullopt);
  ~CurlHttpGet() override;
  CurlHttpGet(const CurlHttpGet&) = delete;
  CurlHttpGet& operator=(const CurlHttpGet&) = delete;
  CurlHttpGet(CurlHttpGet&&) = delete;
  CurlHttpGet& operator=(CurlHttpGet&&) = delete;

  Response get(const std::string& url) override;

 private:
  std::string roots_;  // the system's roots plus the extra one, when one was given
  bool extraRootMissing_ = false;
};

}  // namespace kv
