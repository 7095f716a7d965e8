// SPDX-License-Identifier: MIT
#include "onboarding/SettingsMenu.h"

#include <string>
#include <string_view>

#include "core/Effects.h"
#include "core/StoreKeys.h"

namespace kv {

namespace {

// Colours an icon (its image) or a caption (its label) with entry `i` of the colour table.
void paint(ViewObject* o, const std::vector<Color>& clrs, std::size_t i) {
  if (o == nullptr || i >= clrs.size()) return;
  if (o->image) o->image->color = clrs[i];
  if (o->text) o->text->color = clrs[i];
}

void enableSource(ViewObject* o, bool on) {
  if (o != nullptr && o->sound) o->sound->enabled = on;
}

constexpr std::size_t kOffLook = 5, kOnLook = 6;  // entries of the colour table

// A muted switch's icon is struck through ("icon_sound" -> "icon_sound_muted"), so
// the state does not rest on the unlit colour alone.
void strike(ViewObject* icon, bool muted) {
  if (icon == nullptr || !icon->image) return;
  std::string& sprite = icon->image->sprite;
  constexpr std::string_view kMuted = "_muted";
  const bool struck = sprite.size() > kMuted.size() && sprite.ends_with(kMuted);
  if (struck && !muted) sprite.resize(sprite.size() - kMuted.size());
  if (!struck && muted && !sprite.empty()) sprite += kMuted;
}

// Undoes what the last close's fade left: clips hold their last key, so without
// this a panel opened a second time would show nothing.
void restoreLook(ViewObject* o) {
  if (o == nullptr) return;
  if (o->animation) o->animation->stop();
  if (o->image) o->image->color.a = 1;
  if (o->text) o->text->color.a = 1;
  if (o->richText) o->richText->color.a = 1;
}

}  // namespace

void SettingsMenu::Open() {
  // An import's question left open when the panel closed is answered no.
  if (refs.ImportConfirm != nullptr && refs.ImportConfirm->activeSelf()) CancelImport();
  for (ViewObject* o : refs.settingsPanel) restoreLook(o);
  ShowFullscreen();  // F11 may have changed it since
  if (refs.SettingsPanel != nullptr) refs.SettingsPanel->setActive(true);
}

void SettingsMenu::Close() {
  context_.effects.EnableAnimations(refs.settingsPanel, "off");
  if (refs.SettingsPanel != nullptr)
    context_.runtime.start(Effects::OffObj(*refs.SettingsPanel, 0.5F));
}

void SettingsMenu::Settings(ViewObject& pressed) {
  if (pressed.tag == "Fullscreen") {
    PrefStore& p = context_.store;
    p.setInt(keys::Fullscreen, p.getInt(keys::Fullscreen) != 0 ? 0 : 1);
    ShowFullscreen();
    return;
  }
  const bool sound = pressed.tag == "Sound";
  if (!sound && pressed.tag != "Music") return;
  PrefStore& p = context_.store;
  const std::string_view key = sound ? keys::SoundOn : keys::MusicOn;
  const bool wasMuted = p.getInt(key) != 0;
  const std::size_t look = wasMuted ? kOnLook : kOffLook;
  paint(sound ? refs.soundIcon : refs.musicIcon, clrs_, look);
  paint(sound ? refs.soundCaption : refs.musicCaption, clrs_, look);
  strike(sound ? refs.soundIcon : refs.musicIcon, !wasMuted);
  p.setInt(key, wasMuted ? 0 : 1);
  if (sound) {
    for (ViewObject* source : refs.effectSources) enableSource(source, wasMuted);
  } else {
    enableSource(refs.musicSource, wasMuted);
  }
}

// An audible setting keeps the colours the scene gave the icon and caption.
void SettingsMenu::RefreshSounds() {
  PrefStore& p = context_.store;
  const bool soundMuted = p.getInt(keys::SoundOn) != 0;
  for (ViewObject* source : refs.effectSources) enableSource(source, !soundMuted);
  if (soundMuted) {
    paint(refs.soundIcon, clrs_, kOffLook);
    paint(refs.soundCaption, clrs_, kOffLook);
  }
  strike(refs.soundIcon, soundMuted);
  const bool musicMuted = p.getInt(keys::MusicOn) != 0;
  enableSource(refs.musicSource, !musicMuted);
  if (musicMuted) {
    paint(refs.musicCaption, clrs_, kOffLook);
    paint(refs.musicIcon, clrs_, kOffLook);
  }
  strike(refs.musicIcon, musicMuted);
}

void SettingsMenu::ShowFullscreen() {
  const bool on = context_.store.getInt(keys::Fullscreen) != 0;
  if (refs.fullscreenOn != nullptr) refs.fullscreenOn->setActive(on);
  if (refs.fullscreenOff != nullptr) refs.fullscreenOff->setActive(!on);
}

void SettingsMenu::Links(const std::string& type) {
  const auto& links = context_.content.links.byType;
  if (auto it = links.find(type); it != links.end()) context_.runtime.device().openUrl(it->second);
}

}  // namespace kv
