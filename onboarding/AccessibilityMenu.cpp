// SPDX-License-Identifier: MIT
#include "onboarding/AccessibilityMenu.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/StoreKeys.h"
#include "localization/LanguagesManager.h"
#include "localization/TextKeys.h"

namespace kv {

namespace {

// Keeps the sound volumes and the accessibility choices in the store and carries them to the sound
// objects, the choices' own apply functions and the buttons on screen. The store is the one
// source: StepVolume and Choose write there first, and the drawing code reads the value back
// through volume() and choice(), which repair what is out of range. ApplyAll runs the same path
// for everything, at start and from the "Accessibility" route. Rows have to be added before start
// for that first pass to reach them.
bool isMusic(std::string_view channel) {
  return channel == "Music";
}

// Any name but "Music" gets the effects key, so code that writes must check the name first, as
// StepVolume does.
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
  // ApplyAll on this route redraws the rows, so a mute switch turned since the last pass shows in
  // the volume lines.
  nav.add({"Accessibility", {&refs.AccessibilityPanel}, {}, [this] { ApplyAll(); }});
  nav.add({"ExitAccessibility", {}, {&refs.AccessibilityPanel}, nullptr});
}

int AccessibilityMenu::volume(std::string_view channel) const {
  return std::clamp(context_.store.getInt(volumeKey(channel), kFullVolume), 0, kFullVolume);
}

void AccessibilityMenu::StepVolume(std::string_view channel, int delta) {
  if (channel != "Effects" && !isMusic(channel)) return;
  // The step starts from the clamped volume and is clamped again: 95 plus 10 stores 100, 5 minus
  // 10 stores 0.
  context_.store.setInt(volumeKey(channel), std::clamp(volume(channel) + delta, 0, kFullVolume));
  applyVolumes();
}

void AccessibilityMenu::applyVolumes() {
  // The cast comes before the division, since whole-number division would turn 70 / 100 into 0
  // instead of 0.7.
  const float effects = static_cast<float>(volume("Effects")) / kFullVolume;
  for (ViewObject* source : refs.effectSources) setVolume(source, effects);
  setVolume(refs.musicSource, static_cast<float>(volume("Music")) / kFullVolume);
  showValue(refs.effectsValue, "Effects");
  showValue(refs.musicValue, "Music");
}

void AccessibilityMenu::ApplyAll() {
  applyVolumes();
  for (const AccessChoice& c : choices_) {
    if (c.apply) c.apply(choice(c.key));
    show(c);
  }
}

void AccessibilityMenu::addChoice(AccessChoice choice) {
  // choice() falls back on the first value, so a row without values has no default and is left
  // out.
  if (choice.values.empty()) return;
  choices_.push_back(std::move(choice));
}

// The pointer leads into choices_, and a later addChoice can move the elements, so it must not be
// kept.
const AccessChoice* AccessibilityMenu::find(std::string_view key) const {
  for (const AccessChoice& c : choices_) {
    if (c.key == key) return &c;
  }
  return nullptr;
}

int AccessibilityMenu::choice(std::string_view key) const {
  const AccessChoice* c = find(key);
  if (c == nullptr) return 0;
  const int stored = context_.store.getInt(key, c->values.front());
  // A stored value the row does not list reads as the first one, and the store keeps the old
  // number: with values 1, 2, 3 a stored 7 gives 1.
  return std::ranges::find(c->values, stored) != c->values.end() ? stored : c->values.front();
}

void AccessibilityMenu::Choose(std::string_view key, int value) {
  const AccessChoice* c = find(key);
  if (c == nullptr || std::ranges::find(c->values, value) == c->values.end()) return;
  // The store is written before show, which reads the value back. The apply function must not add
  // rows, because c points into choices_.
  context_.store.setInt(key, value);
  if (c->apply) c->apply(value);
  show(*c);
}

void AccessibilityMenu::Toggle(std::string_view key) {
  const AccessChoice* c = find(key);
  if (c != nullptr && c->isSwitch()) Choose(key, choice(key) == 0 ? 1 : 0);
}

void AccessibilityMenu::show(const AccessChoice& c) const {
  const int value = choice(c.key);
  auto paint = [&c](ViewObject* button, bool chosen) {
    if (button == nullptr) return;
    if (button->image) button->image->color = chosen ? c.look.chosenFill : c.look.idleFill;
    if (button->childCount() > 0 && button->child(0).text)
      button->child(0).text->color = chosen ? c.look.chosenInk : c.look.idleInk;
    if (ViewObject* mark = button->childNamed("Mark")) mark->setActive(chosen);
  };
  // Only a switch with a single button takes this path and has its caption rewritten; one with two
  // buttons is painted below like any other choice.
  if (c.isSwitch() && c.options.size() == 1) {
    ViewObject* button = c.options.front();
    paint(button, value == 1);
    if (button != nullptr && button->childCount() > 0 && button->child(0).text)
      button->child(0).text->text =
          texts_.text(std::string(value == 1 ? textkeys::kAccessOn : textkeys::kAccessOff));
    return;
  }
  // Button i stands for values[i], so both lists need the same order; surplus buttons or values
  // are passed over.
  for (std::size_t i = 0; i < c.options.size() && i < c.values.size(); ++i)
    paint(c.options[i], c.values[i] == value);
}

void AccessibilityMenu::showValue(ViewObject* line, std::string_view channel) const {
  if (line == nullptr || !line->text) return;
  // A muted switch wins: the line says so, and the volume waits for the switch.
  if (context_.store.getInt(muteKey(channel)) != 0) {
    line->text->text = texts_.text(std::string(textkeys::kAccessMuted));
  } else {
    line->text->text = std::to_string(volume(channel)) + " %";
  }
}

}  // namespace kv
