// The settings panel: the sound and music switches, the links, and opening and
// closing the panel. `SoundOn` and `MusicOn` hold 1 when muted: the names say
// the opposite of what they store, and saved games rely on that meaning.
#include "controller/Controller.h"

namespace kv {

namespace {

ViewObject* part(const std::vector<ViewObject*>& parts, std::size_t i) {
  return i < parts.size() ? parts[i] : nullptr;
}

// Colours an icon (its image) or a caption (its label) with entry `i` of the colour table.
void paint(ViewObject* o, const std::vector<Color>& clrs, std::size_t i) {
  if (o == nullptr || i >= clrs.size()) return;
  if (o->image) o->image->color = clrs[i];
  if (o->text) o->text->color = clrs[i];
}

void enableSource(ViewObject* o, bool on) {
  if (o != nullptr && o->sound) o->sound->enabled = on;
}

constexpr std::size_t kSoundIcon = 1, kMusicIcon = 2, kSoundCaption = 10, kMusicCaption = 11;
constexpr std::size_t kOffLook = 5, kOnLook = 6;  // entries of the colour table
constexpr std::size_t kMusicSource = 0;
constexpr std::size_t kEffectSources[] = {5, 6, 7};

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

void Controller::OpenSettingsPanel() {
  for (ViewObject* o : settingsPanel) restoreLook(o);
  if (SettingsPanel != nullptr) SettingsPanel->setActive(true);
}

void Controller::CloseSettingsPanel() {
  EnableAnimations(settingsPanel, "off");
  if (SettingsPanel != nullptr) rt_.start(OffObj(*SettingsPanel, 0.5F));
}

void Controller::Settings(ViewObject& pressed) {
  const bool sound = pressed.tag == "Sound";
  if (!sound && pressed.tag != "Music") return;
  const char* key = sound ? "SoundOn" : "MusicOn";
  const bool wasMuted = prefs().getInt(key) != 0;
  const std::size_t look = wasMuted ? kOnLook : kOffLook;
  paint(part(settingsPanel, sound ? kSoundIcon : kMusicIcon), clrs, look);
  paint(part(settingsPanel, sound ? kSoundCaption : kMusicCaption), clrs, look);
  prefs().setInt(key, wasMuted ? 0 : 1);
  if (sound) {
    for (std::size_t i : kEffectSources) enableSource(part(Audio, i), wasMuted);
  } else {
    enableSource(part(Audio, kMusicSource), wasMuted);
  }
}

// An audible setting keeps the colours the scene gave the icon and caption.
void Controller::RefreshSounds() {
  const bool soundMuted = prefs().getInt("SoundOn") != 0;
  for (std::size_t i : kEffectSources) enableSource(part(Audio, i), !soundMuted);
  if (soundMuted) {
    paint(part(settingsPanel, kSoundIcon), clrs, kOffLook);
    paint(part(settingsPanel, kSoundCaption), clrs, kOffLook);
  }
  const bool musicMuted = prefs().getInt("MusicOn") != 0;
  enableSource(part(Audio, kMusicSource), !musicMuted);
  if (musicMuted) {
    paint(part(settingsPanel, kMusicCaption), clrs, kOffLook);
    paint(part(settingsPanel, kMusicIcon), clrs, kOffLook);
  }
}

void Controller::Links(const std::string& type) {
  const auto& links = content_.links.byType;
  if (auto it = links.find(type); it != links.end()) rt_.device().openUrl(it->second);
}

}  // namespace kv
