// StreamController: the live stream. For now it only holds the chat and donation
// lines that the language pass fills; the stream itself comes with the stream
// feature.
#pragma once

#include <string>
#include <vector>

#include "platform/Scene.h"

namespace kv {

class StreamController final : public Behaviour {
 public:
  explicit StreamController(ViewObject& object) : Behaviour(object) {}

  std::vector<std::string> chatTexts;    // chat messages, from "CHATTEXTS" + index
  std::vector<std::string> DonateTexts;  // donation messages, from "DONATETEXT" + index
};

}  // namespace kv
