// SPDX-License-Identifier: MIT
// Device services on a desktop: no vibration motor, links open in the browser.
#pragma once

#include <string>

#include "platform/Log.h"
#include "platform/Services.h"

namespace kv::window {

class DesktopDevice final : public Device {
 public:
  explicit DesktopDevice(Log& log) : log_(log) {}
  void vibrate() override {}
  // Opens web addresses (isWebAddress) with xdg-open, the address passed as one
  // argument (no shell); anything else is refused with a log line.
  void openUrl(const std::string& url) override;
  // Through SDL_OpenURL with the folder's file:// address: no shell, no command line.
  void openFolder(const std::string& folder) override;

 private:
  Log& log_;
};

}  // namespace kv::window
