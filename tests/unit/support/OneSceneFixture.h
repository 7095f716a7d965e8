// SPDX-License-Identifier: MIT
// A runtime with one small scene "S" built by the test, for components and the
// script driver checked away from the main scene. ScriptedOneScene adds a script
// driver over it, as the headless host would play it.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>

#include "MainSceneFixture.h"
#include "platform/ScriptDriver.h"

namespace kv::test {

class OneSceneFixture : public ::testing::Test {
 protected:
  // Starts the runtime on a 540×960 scene whose content `build` adds.
  void loadScene(std::function<void(Scene&, Runtime&)> build) {
    rt = std::make_unique<Runtime>(
        RuntimeServices{store, random, log, testResources(), audio, device}, ClipLibrary{});
    rt->registerScene("S", [build = std::move(build)](Runtime& r) {
      auto scene = std::make_unique<Scene>("S", Runtime::kScreenWidth, Runtime::kScreenHeight);
      build(*scene, r);
      return scene;
    });
    rt->loadScene("S");
  }

  Log log;
  PrefStore store;
  SeededRandom random{1};
  SilentAudio audio;
  RecordingDevice device;
  std::unique_ptr<Runtime> rt;
};

class ScriptedOneScene : public OneSceneFixture, public ScriptHost {
 protected:
  Runtime& runtime() override { return *rt; }
  void advance(double /*seconds*/) override {}
  void afterCommand() override {}
  void background() override {}
  void foreground() override {}
  void restart() override {}

  std::ostringstream out;
  ScriptDriver driver{*this, out};
};

}  // namespace kv::test
