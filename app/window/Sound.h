// SPDX-License-Identifier: MIT
// Sound for the window: the click, alert and purchase sounds and a soft music
// loop, synthesized at start (no sound files), played through SDL2_mixer. When
// no audio device opens (a build machine, a muted container) the game runs
// silent after one log line.
#pragma once

#include <SDL_mixer.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/ViewObject.h"

namespace kv::window {

// Mono samples in -1..1 at `rate` Hz. The music loop ends where it begins, so it
// can repeat without a click.
std::vector<float> synthClick(int rate);
std::vector<float> synthAlert(int rate);
std::vector<float> synthPurchase(int rate);
std::vector<float> synthMusic(int rate);
// The sound of a clip name ("click", "alert", "purchase", "music"); empty for others.
std::vector<float> synthFor(const std::string& clip, int rate);

class WindowAudio final : public Audio {
 public:
  explicit WindowAudio(Log& log);
  ~WindowAudio() override;
  WindowAudio(const WindowAudio&) = delete;
  WindowAudio& operator=(const WindowAudio&) = delete;
  WindowAudio(WindowAudio&&) = delete;
  WindowAudio& operator=(WindowAudio&&) = delete;

  void play(const SoundSource& source) override;
  void setMusic(const SoundSource& source, bool on) override;
  // Looping sources of the tree play while they are enabled and shown, as a
  // music source set to play on its own would; called once a frame.
  void syncLoops(const ViewObject& root);
  // Stops everything (the app went to the background) or lets it play again.
  void pause(bool paused);
  bool available() const { return open_; }

 private:
  Mix_Chunk* chunk(const std::string& clip);

  Log& log_;
  bool open_ = false;
  int rate_ = 44100;
  int channels_ = 2;
  Uint16 format_ = AUDIO_S16SYS;
  std::map<std::string, Mix_Chunk*> chunks_;
  std::map<std::string, std::vector<std::uint8_t>> buffers_;
  std::map<std::string, int> loopChannels_;    // clip -> channel of a playing loop
  std::map<std::string, bool> explicitLoops_;  // clips started through setMusic
  bool paused_ = false;
};

}  // namespace kv::window
