// SPDX-License-Identifier: MIT
// The play-script reader on a small scene: any line is run or refused with an
// error, never a crash.
#include <cstdint>
#include <sstream>
#include <string>

#include "platform/PrefStore.h"
#include "platform/Runtime.h"
#include "platform/ScriptDriver.h"

namespace {

// Runs arbitrary bytes as a play script against a small in-memory game, so that a crash in reading
// or running a line shows up. The entry point builds a host, hands it to the script driver with a
// text stream for output, and lets the driver call back into the host to move time, pause, resume
// or reload the scene. The device here does nothing, so no script can open an address or a folder.
class NullDevice final : public kv::Device {
 public:
  void vibrate() override {}
  void openUrl(const std::string&) override {}
  void openFolder(const std::string&) override {}
};

class FuzzHost final : public kv::ScriptHost {
 public:
  // The services are declared before runtime_, so they exist when it is built from them and
  // outlive it on destruction. Keep that order.
  FuzzHost()
      : resources_("."),
        runtime_(kv::RuntimeServices{store_, random_, log_, resources_, audio_, device_},
                 kv::ClipLibrary{}) {
    runtime_.registerScene("Main", [](kv::Runtime&) {
      auto scene = std::make_unique<kv::Scene>("Main", 540, 960);
      kv::ViewObject& panel = scene->root().addChild("Panel");
      kv::ViewObject& plus = panel.addChild("Plus");
      plus.button = kv::Button{};
      kv::ViewObject& input = panel.addChild("Name");
      input.input = kv::TextInput{};
      input.input->characterLimit = 5;
      kv::ViewObject& drop = panel.addChild("Type");
      drop.dropdown = kv::Dropdown{};
      drop.dropdown->options = {"a", "b", "c"};
      // Shares its name with the button above, so a script that names Plus meets a duplicate.
      panel.addChild("Plus").text = kv::Label{};
      return scene;
    });
    runtime_.loadScene("Main");
  }
  kv::Runtime& runtime() override { return runtime_; }
  // Steps whole frames of 1/60 s: 0.02 s gives two frames, 10 s stops at 60, and zero or a
  // negative wait gives none.
  void advance(double seconds) override {
    // Long waits are capped: the fuzzer looks for parsing faults, not for patience.
    for (int i = 0; i < 60 && seconds > 0; ++i, seconds -= 1.0 / 60) runtime_.frame(1.0F / 60);
  }
  void afterCommand() override {}
  void background() override { runtime_.applicationPause(true); }
  void foreground() override { runtime_.applicationPause(false); }
  void restart() override { runtime_.loadScene("Main"); }

 private:
  kv::PrefStore store_;
  kv::SeededRandom random_{1};
  kv::Log log_;
  kv::Resources resources_;
  kv::SilentAudio audio_;
  NullDevice device_;
  kv::Runtime runtime_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Built anew for each input, with a fixed random seed.
  FuzzHost host;
  std::ostringstream out;
  kv::ScriptDriver driver(host, out);
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  driver.run(in);
  return 0;
}
