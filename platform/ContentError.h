// SPDX-License-Identifier: MIT
// The one error type of content loading: which file, which entry, which rule.
#pragma once

#include <stdexcept>
#include <string>

namespace kv {

class ContentError : public std::runtime_error {
 public:
  ContentError(std::string file, std::string entry, std::string rule)
      : std::runtime_error(file + ": " + entry + ": " + rule),
        file_(std::move(file)),
        entry_(std::move(entry)),
        rule_(std::move(rule)) {}

  const std::string& file() const { return file_; }
  const std::string& entry() const { return entry_; }
  const std::string& rule() const { return rule_; }

 private:
  std::string file_;
  std::string entry_;
  std::string rule_;
};

}  // namespace kv
