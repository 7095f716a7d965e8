// SPDX-License-Identifier: MIT
#include "app/window/Sound.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <set>

namespace kv::window {

namespace {

// Builds four short sounds in memory as mono float samples and plays them on mixer channels.
// synthFor picks a recipe by clip name, and chunk converts its samples to the device format and
// caches the result per clip, so each sound is synthesized once. One-shots go through play, while
// loops are kept one channel per clip in loopChannels_. Two callers share that map: setMusic,
// which also marks a clip in explicitLoops_, and syncLoops, which walks the view tree and leaves
// marked clips alone.
constexpr float kTau = 2.0F * std::numbers::pi_v<float>;

std::vector<float> silence(int rate, float seconds) {
  return std::vector<float>(static_cast<std::size_t>(static_cast<float>(rate) * seconds), 0.0F);
}

// A soft bell-like note added into `out` at `start` seconds; tails wrap around
// when `wrap` is set (for the music loop).
void addNote(std::vector<float>& out, int rate, float start, float freq, float amp, float attack,
             float decay, float length, float bright, bool wrap) {
  // Attack and decay must be above zero, since both divide below.
  const auto n = static_cast<std::size_t>(static_cast<float>(rate) * length);
  const auto s0 = static_cast<std::size_t>(static_cast<float>(rate) * start);
  for (std::size_t i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(rate);
    // The level rises linearly over the attack, falls exponentially, and fades to zero over the
    // last 0.02 s.
    const float env = std::min(1.0F, t / attack) * std::exp(-t / decay) *
                      std::min(1.0F, (length - t) / 0.02F);  // no click at the cut
    // The second and third harmonics carry extra decays of their own, so a note starts bright and
    // mellows. A `bright` of 0 leaves a plain sine.
    const float v = std::sin(kTau * freq * t) +
                    bright * std::sin(kTau * 2 * freq * t) * std::exp(-t / (decay * 0.5F)) +
                    0.5F * bright * std::sin(kTau * 3 * freq * t) * std::exp(-t / (decay * 0.3F));
    std::size_t at = s0 + i;
    if (at >= out.size()) {
      if (!wrap) break;
      at %= out.size();
    }
    out[at] += amp * env * v;
  }
}

void normalize(std::vector<float>& s, float peak) {
  float m = 0;
  for (float v : s) m = std::max(m, std::abs(v));
  // An all-zero buffer has no peak to scale by, and dividing by it would fill the samples with
  // NaN.
  if (m <= 0) return;
  for (float& v : s) v *= peak / m;
}

float midi(int note) {
  // Note 69 is 440 Hz and twelve steps double it, so 81 gives 880 Hz.
  return 440.0F * std::pow(2.0F, static_cast<float>(note - 69) / 12.0F);
}

}  // namespace

std::vector<float> synthClick(int rate) {
  std::vector<float> out = silence(rate, 0.05F);
  std::uint32_t noise = 12345;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(rate);
    // Unsigned overflow wraps by definition and the seed is fixed, so each call yields the same
    // noise. The top 24 bits divided by 2^23, minus 1, land in -1..1.
    noise = noise * 1664525U + 1013904223U;
    const float n = (static_cast<float>(noise >> 8U) / 8388608.0F - 1.0F) * std::exp(-t / 0.002F);
    out[i] = std::min(1.0F, t / 0.0008F) *
             (0.6F * std::sin(kTau * 1500 * t) * std::exp(-t / 0.007F) +
              0.3F * std::sin(kTau * 720 * t) * std::exp(-t / 0.014F) + 0.12F * n);
  }
  normalize(out, 0.55F);
  return out;
}

std::vector<float> synthAlert(int rate) {
  std::vector<float> out = silence(rate, 0.7F);
  addNote(out, rate, 0.0F, midi(88), 0.5F, 0.004F, 0.16F, 0.5F, 0.35F, false);    // E6
  // Starts at 0.13 s and lasts 0.55 s, ending at 0.68 s, just inside the 0.7 s buffer. A longer
  // note would be cut off, as wrap is off.
  addNote(out, rate, 0.13F, midi(93), 0.55F, 0.004F, 0.2F, 0.55F, 0.35F, false);  // A6
  normalize(out, 0.5F);
  return out;
}

std::vector<float> synthPurchase(int rate) {
  std::vector<float> out = silence(rate, 0.75F);
  addNote(out, rate, 0.0F, 180, 0.35F, 0.002F, 0.04F, 0.12F, 0.0F, false);  // the drop of the coin
  addNote(out, rate, 0.0F, midi(83), 0.45F, 0.003F, 0.09F, 0.3F, 0.4F, false);    // B5
  addNote(out, rate, 0.07F, midi(88), 0.5F, 0.003F, 0.25F, 0.65F, 0.45F, false);  // E6
  addNote(out, rate, 0.07F, midi(100), 0.12F, 0.003F, 0.12F, 0.5F, 0.2F, false);  // sparkle
  normalize(out, 0.5F);
  return out;
}

std::vector<float> synthMusic(int rate) {
  // Four bars at 96 beats a minute: C, A minor, F, G with added colour tones, as
  // a slow pad, a bass on beats one and three and a quiet arpeggio in eighths.
  const float beat = 60.0F / 96.0F;
  // A beat is 0.625 s and a bar 2.5 s, so the whole loop is 10 s.
  const float bar = 4 * beat;
  std::vector<float> out = silence(rate, 4 * bar);
  const int chords[4][4] = {{60, 64, 67, 71}, {57, 60, 64, 67}, {53, 57, 60, 64}, {55, 59, 62, 64}};
  const int bass[4] = {36, 33, 29, 31};
  for (int c = 0; c < 4; ++c) {
    const float t0 = static_cast<float>(c) * bar;
    for (int note : chords[c]) {
      // Pad notes outlast their bar by 0.6 s to overlap the next chord. The last bar starts at 7.5
      // s, so its tail wraps onto the first 0.6 s of the loop.
      addNote(out, rate, t0, midi(note), 0.07F, 0.5F, 2.2F, bar + 0.6F, 0.05F, true);
      // A copy tuned 0.4% sharp beats slowly against the first: about 1 Hz for note 60 at 261.6
      // Hz.
      addNote(out, rate, t0, midi(note) * 1.004F, 0.05F, 0.6F, 2.2F, bar + 0.6F, 0.0F, true);
    }
    for (int b = 0; b < 4; b += 2) {
      addNote(out, rate, t0 + static_cast<float>(b) * beat, midi(bass[c] + 12), 0.16F, 0.01F, 0.45F,
              1.2F, 0.15F, true);
    }
    static const int order[8] = {0, 1, 2, 3, 2, 1, 2, 3};
    for (int e = 0; e < 8; ++e) {
      const int note = chords[c][order[e]] + 12;
      addNote(out, rate, t0 + static_cast<float>(e) * beat / 2, midi(note), 0.05F, 0.005F, 0.22F,
              0.7F, 0.25F, true);
    }
  }
  // Scaling waits until all notes are summed, because overlapping notes add up. The lower peak
  // keeps music under the effects, which reach 0.5 or more.
  normalize(out, 0.32F);
  return out;
}

std::vector<float> synthFor(const std::string& clip, int rate) {
  if (clip == "click") return synthClick(rate);
  if (clip == "alert") return synthAlert(rate);
  if (clip == "purchase") return synthPurchase(rate);
  if (clip == "music") return synthMusic(rate);
  return {};
}

WindowAudio::WindowAudio(Log& log) : log_(log) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    log_.info(std::string("window: no sound (") + SDL_GetError() + "); playing silent");
    return;
  }
  int freq = 0;
  int channels = 0;
  Uint16 format = 0;
  // The device may have opened with other values than requested, so the clips are built from what
  // it reports.
  Mix_QuerySpec(&freq, &format, &channels);
  // chunk writes only these two sample layouts.
  if (format != AUDIO_S16SYS && format != AUDIO_F32SYS) {
    log_.info(
        "window: the sound device wants a sample format this game does not write; playing silent");
    Mix_CloseAudio();
    return;
  }
  rate_ = freq;
  channels_ = std::max(1, channels);
  format_ = format;
  Mix_AllocateChannels(16);
  open_ = true;
  // Builds the clips up front so a first play does not wait for synthesis. rate_, channels_ and
  // format_ must be set before this, as chunk reads them.
  for (const char* clip : {"click", "alert", "purchase", "music"}) chunk(clip);
}

WindowAudio::~WindowAudio() {
  if (!open_) return;
  // Playback stops before the chunks are freed, and the chunks go before the mixer closes.
  // buffers_ is a member, so the sample memory outlives this whole body.
  Mix_HaltChannel(-1);
  for (auto& [name, c] : chunks_) {
    if (c != nullptr) Mix_FreeChunk(c);
  }
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* WindowAudio::chunk(const std::string& clip) {
  if (auto it = chunks_.find(clip); it != chunks_.end()) return it->second;
  const std::vector<float> mono = synthFor(clip, rate_);
  if (mono.empty()) {
    log_.info("window: no sound named '" + clip + "'");
    // Caching the null means an unknown name is logged once rather than on every request.
    chunks_[clip] = nullptr;
    return nullptr;
  }
  // Mix_QuickLoad_RAW keeps a pointer to these bytes instead of copying them, so the buffer must
  // stay in the map and keep its size while the chunk exists.
  std::vector<std::uint8_t>& buf = buffers_[clip];
  const std::size_t frames = mono.size();
  const std::size_t sampleBytes = format_ == AUDIO_F32SYS ? 4 : 2;
  // Each mono sample is repeated for every channel: 2205 frames in 16-bit stereo take 8820 bytes.
  buf.resize(frames * static_cast<std::size_t>(channels_) * sampleBytes);
  std::size_t at = 0;
  for (float v : mono) {
    for (int ch = 0; ch < channels_; ++ch) {
      if (format_ == AUDIO_F32SYS) {
        std::memcpy(&buf[at], &v, 4);
      } else {
        const auto s =
            static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0F, 1.0F) * 32767.0F));
        std::memcpy(&buf[at], &s, 2);
      }
      at += sampleBytes;
    }
  }
  Mix_Chunk* c = Mix_QuickLoad_RAW(buf.data(), static_cast<Uint32>(buf.size()));
  chunks_[clip] = c;
  return c;
}

void WindowAudio::play(const SoundSource& source) {
  if (!open_ || !source.enabled || paused_) return;
  if (source.loop) {
    // Going through setMusic marks the clip as explicit, so syncLoops will not stop it.
    setMusic(source, true);
    return;
  }
  Mix_Chunk* c = chunk(source.clip);
  if (c == nullptr) return;
  // -1 takes the first free channel and 0 means no repeats. With all channels busy the result is
  // negative and the sound is dropped.
  const int ch = Mix_PlayChannel(-1, c, 0);
  if (ch >= 0)
    Mix_Volume(ch, static_cast<int>(std::clamp(source.volume, 0.0F, 1.0F) * MIX_MAX_VOLUME));
}

void WindowAudio::setMusic(const SoundSource& source, bool on) {
  // Recorded even without a device. The entry stays when the value is false, so syncLoops keeps
  // off this clip after it was stopped here too.
  explicitLoops_[source.clip] = on && source.enabled;
  if (!open_) return;
  auto playing = loopChannels_.find(source.clip);
  if (on && source.enabled) {
    if (playing != loopChannels_.end()) return;
    Mix_Chunk* c = chunk(source.clip);
    if (c == nullptr) return;
    const int ch = Mix_PlayChannel(-1, c, -1);
    if (ch < 0) return;
    Mix_Volume(ch, static_cast<int>(std::clamp(source.volume, 0.0F, 1.0F) * MIX_MAX_VOLUME));
    // pause only reached the channels active at that moment, so a loop started later has to be
    // paused here.
    if (paused_) Mix_Pause(ch);
    loopChannels_[source.clip] = ch;
  } else if (playing != loopChannels_.end()) {
    Mix_HaltChannel(playing->second);
    loopChannels_.erase(playing);
  }
}

void WindowAudio::syncLoops(const ViewObject& root) {
  if (!open_) return;
  std::map<std::string, const SoundSource*> wanted;
  // `seen` holds every looping clip in the tree, `wanted` only those that should sound now.
  // Sources sharing a clip share one channel, and the last one visited sets the volume.
  std::set<std::string> seen;
  std::vector<const ViewObject*> stack{&root};
  while (!stack.empty()) {
    const ViewObject* o = stack.back();
    stack.pop_back();
    if (o->sound && o->sound->loop) {
      seen.insert(o->sound->clip);
      if (o->sound->enabled && o->shown()) wanted[o->sound->clip] = &*o->sound;
    }
    for (const auto& c : o->children()) stack.push_back(c.get());
  }
  // A loop whose source left the tree (a new scene) stops with it.
  for (auto it = loopChannels_.begin(); it != loopChannels_.end();) {
    if (seen.count(it->first) == 0 && explicitLoops_.count(it->first) == 0) {
      Mix_HaltChannel(it->second);
      it = loopChannels_.erase(it);
    } else {
      ++it;
    }
  }
  for (const std::string& clip : seen) {
    if (explicitLoops_.count(clip) != 0) continue;  // the game drives this one itself
    auto w = wanted.find(clip);
    const bool on = w != wanted.end();
    const bool playing = loopChannels_.count(clip) != 0;
    if (on && !playing) {
      Mix_Chunk* c = chunk(clip);
      if (c == nullptr) continue;
      const int ch = Mix_PlayChannel(-1, c, -1);
      if (ch < 0) continue;
      Mix_Volume(ch, static_cast<int>(std::clamp(w->second->volume, 0.0F, 1.0F) * MIX_MAX_VOLUME));
      if (paused_) Mix_Pause(ch);
      loopChannels_[clip] = ch;
    } else if (!on && playing) {
      Mix_HaltChannel(loopChannels_[clip]);
      loopChannels_.erase(clip);
    }
  }
}

void WindowAudio::pause(bool paused) {
  // Kept even without a device; play drops one-shots while it is set.
  paused_ = paused;
  if (!open_) return;
  if (paused) {
    Mix_Pause(-1);
  } else {
    Mix_Resume(-1);
  }
}

}  // namespace kv::window
