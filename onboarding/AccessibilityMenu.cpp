// SPDX-License-Identifier: MIT
#include "onboarding/AccessibilityMenu.h"

#include <algorithm>
#include <string>

#include "core/StoreKeys.h"
#include "localization/LanguagesManager.h"

namespace kv {

namespace {

bool isMusic(std::string_view channel) {
  return channel == "Music";
}

std::string_view volumeKey(std::string_view channel) {
  return isMusic(channel) ? keys::MusicVolume : keys::EffectsVolume;
}

std::string_view muteKey(std::string_view channel) {
  return isMusic(channel) ? keys::MusicOn : keys::SoundOn;
}

void setVolume(ViewObject* source, float volume) {
  if (source != nullptr && source->sound) source->sound->volume = volume;
}

}  // namespace

void AccessibilityMenu::addRoutes(Navigator& nav) {
  nav.add({"Accessibility", {&refs.AccessibilityPanel}, {}, [this] { ApplyVolumes(); }});
  nav.add({"ExitAccessibility", {}, {&refs.AccessibilityPanel}, nullptr});
}

int AccessibilityMenu::volume(std::string_view channel) const {
  return std::clamp(context_.store.getInt(volumeKey(channel), kFullVolume), 0, kFullVolume);
}

void AccessibilityMenu::StepVolume(std::string_view channel, int delta) {
  if (channel != "Effects" && !isMusic(channel)) return;
  context_.store.setInt(volumeKey(channel), std::clamp(volume(channel) + delta, 0, kFullVolume));
  ApplyVolumes();
}

void AccessibilityMenu::ApplyVolumes() {
  const float effects = static_cast<float>(volume("Effects")) / kFullVolume;
  for (ViewObject* source : refs.effectSources) setVolume(source, effects);
  setVolume(refs.musicSource, static_cast<float>(volume("Music")) / kFullVolume);
  showValue(refs.effectsValue, "Effects");
  showValue(refs.musicValue, "Music");
}

void AccessibilityMenu::showValue(ViewObject* line, std::string_view channel) const {
  if (line == nullptr || !line->text) return;
  // A muted switch wins: the line says so, and the volume waits for the switch.
  if (context_.store.getInt(muteKey(channel)) != 0) {
    line->text->text = texts_.text("UI_ACCESS_MUTED");
  } else {
    line->text->text = std::to_string(volume(channel)) + " %";
  }
}

}  // namespace kv
