// SPDX-License-Identifier: MIT
// The settings panel: a card over the whole screen with the sound and music
// switches, the language choice, the four links, the games service's two
// screens and the close button; and the
// two controls named "Settings" that open it, one on the desktop and one in the
// room. The purchase handler dispatches on those names.
#include "controller/Controller.h"
#include "onboarding/SettingsLayout.h"
#include "scenes/MainScene.h"
#include "scenes/Ui.h"

namespace kv {

using namespace ui;

namespace {

constexpr float kCardW = 480;
constexpr float kInset = 24;
constexpr float kInner = kCardW - 2 * kInset;
constexpr float kHalf = (kInner - 12) / 2;

// The parts the close fades out (and the opening fades back in).
ViewObject& fades(ViewObject& o) {
  o.animation = AnimationPlayer{};
  return o;
}

struct PanelBuild {
  MainSceneBuild& b;
  ViewObject& card;
  std::vector<ViewObject*>& parts;

  void put(std::size_t index, ViewObject& o) {
    if (parts.size() <= index) parts.resize(index + 1, nullptr);
    parts[index] = &fades(o);
  }
  // A button whose image and caption both fade.
  ViewObject& button(const std::string& name, const std::string& caption, const std::string& key,
                     float x, float y, float w, float h, Color color, Color ink) {
    ViewObject& btn = ui::button(card, name, caption, x, y, w, h, color, ink);
    b.translate(btn.child(0), key);
    parts.push_back(&fades(btn.child(0)));
    return btn;
  }
  // A switch: a dark pill with its icon above its caption, both in the switched-on look.
  ViewObject& toggle(const std::string& name, const std::string& tag, const std::string& sprite,
                     const std::string& caption, const std::string& key, float x, float y) {
    Controller& c = b.controller;
    ViewObject& pill = button(name, caption, key, x, y, kHalf, 128, palette::kPanelDark, c.clrs[6]);
    pill.tag = tag;
    pill.image->cornerRadius = 22;
    place(pill.child(0), 0, 82, kHalf, 36);
    pill.child(0).text->bold = true;
    ViewObject& icon = picture(pill, "Icon", sprite, kHalf / 2 - 30, 16, 60, 60);
    icon.image->color = c.clrs[6];
    pill.button->onClick = [&c](ViewObject& pressed) { c.Settings(pressed); };
    parts.push_back(&fades(pill));
    return pill;
  }
  ViewObject& link(const std::string& type, const std::string& caption, const std::string& key,
                   float x, float y) {
    ViewObject& btn =
        button(type + "Btn", caption, key, x, y, kHalf, 60, palette::kSlot, palette::kInk);
    btn.child(0).text->size = 22;
    btn.button->onClick = [&c = b.controller, type](ViewObject&) { c.Links(type); };
    return btn;
  }
};

// F11 and Alt+Enter change the stored choice wherever the player is: while the
// panel is up its switch follows at once.
class FullscreenSwitchView final : public Behaviour {
 public:
  FullscreenSwitchView(ViewObject& object, SettingsMenu& menu) : Behaviour(object), menu_(menu) {}
  // Showing the state it already shows changes nothing (and so draws nothing).
  void update(float /*dt*/) override { menu_.ShowFullscreen(); }

 private:
  SettingsMenu& menu_;
};

ViewObject* at(const std::vector<ViewObject*>& list, std::size_t i) {
  return i < list.size() ? list[i] : nullptr;
}

// The switches reach the sound objects, which the scene makes first, by name.
void bindSounds(const std::vector<ViewObject*>& audio, SettingsRefs& refs) {
  refs.musicSource = at(audio, settingslayout::kMusicSource);
  for (std::size_t i = 0; i < refs.effectSources.size(); ++i) {
    refs.effectSources[i] = at(audio, settingslayout::kEffectSources[i]);
  }
}

// The controls that open the panel: they go through the purchase handler, which knows them by name.
void openers(MainSceneBuild& b) {
  Controller& c = b.controller;
  auto bind = [&c](ViewObject& o) {
    o.button->onClick = [&c](ViewObject& pressed) { c.BuyBTN(pressed); };
  };
  if (c.MonitorPanel != nullptr) {
    if (ViewObject* apps = c.MonitorPanel->childNamed("Apps")) {
      // The last place of the desktop's grid of apps (three to a row).
      ViewObject& app = button(*apps, "Settings", "", 330, 480, 150, 110, Color::rgb(0x475569));
      app.image->sprite = "app_settings";
      bind(app);
      b.translate(label(*apps, "SettingsLabel", "Settings", 325, 592, 160, 36, 20),
                  "UI_DESKTOP_SETTINGS");
    }
  }
  if (c.MainRoom != nullptr) {
    // Top right, under the HUD; wide enough for the longest word for settings
    // among the languages.
    ViewObject& room =
        button(*c.MainRoom, "Settings", "Settings", 344, 112, 180, 52, palette::kAccentAlt);
    b.translate(room.child(0), "UI_ROOM_SETTINGS");
    bind(room);
  }
}

// What an import asks before it replaces the save: which channel goes, which comes,
// and that the one there now is kept beside it.
void buildImportConfirm(MainSceneBuild& b, ViewObject& backdrop, SettingsRefs& refs) {
  Controller& c = b.controller;
  ViewObject& box = panel(backdrop, "ImportConfirm", 0, 0, 540, 960, Color::rgb(0x0B0E16, 0.5F));
  box.blocksInput = true;
  box.setActive(false);
  ViewObject& card = panel(box, "Card", 30, 190, 480, 580, palette::kPanel, 24);
  card.blocksInput = true;
  b.translate(label(card, "Title", "Import this channel?", 24, 16, 432, 84, 24),
              "UI_SETTINGS_IMPORTTITLE")
      .text->bold = true;
  ViewObject& text = label(card, "Text", "", 24, 104, 432, 340, 19, palette::kInk, HAlign::Left);
  text.text->valign = VAlign::Top;
  ViewObject& replace =
      button(card, "ConfirmImportBtn", "Replace", 24, 482, 210, 70, palette::kAccent);
  b.translate(replace.child(0), "UI_SETTINGS_REPLACE");
  replace.child(0).text->size = 22;
  replace.button->onClick = [&c](ViewObject&) { c.settingsMenu().ConfirmImport(); };
  ViewObject& cancel =
      button(card, "CancelImportBtn", "Cancel", 246, 482, 210, 70, palette::kPanelDark);
  b.translate(cancel.child(0), "UI_SETTINGS_CANCEL");
  cancel.child(0).text->size = 22;
  cancel.button->onClick = [&c](ViewObject&) { c.settingsMenu().CancelImport(); };
  refs.ImportConfirm = &box;
  refs.ImportConfirmText = &text;
}

}  // namespace

void buildSettingsPanel(MainSceneBuild& b) {
  Controller& c = b.controller;
  ViewObject& backdrop = screenPanel(b.canvas, "SettingsPanel", Color::rgb(0x0B0E16, 0.72F));
  backdrop.setActive(false);
  c.SettingsPanel = &backdrop;
  c.saveFiles = b.services.saveFiles;
  ViewObject& card = panel(backdrop, "Card", 0, 0, kCardW, 0, palette::kPanel, 28);
  card.blocksInput = true;
  c.settingsPanel.clear();
  PanelBuild p{b, card, c.settingsPanel};
  p.put(0, card);

  ViewObject& title = label(card, "Title", "Settings", kInset, 28, kInner, 56, 34);
  title.text->bold = true;
  b.translate(title, "UI_SETTINGS_TITLE");
  p.put(3, title);
  p.parts.push_back(&fades(panel(card, "Accent", kCardW / 2 - 40, 92, 80, 6, palette::kAccent, 3)));

  float y = 116;
  ViewObject& sound =
      p.toggle("SoundSwitch", "Sound", "icon_sound", "Sound", "UI_SETTINGS_SOUND", kInset, y);
  ViewObject& music = p.toggle("MusicSwitch", "Music", "icon_music", "Music", "UI_SETTINGS_MUSIC",
                               kInset + kHalf + 12, y);
  SettingsRefs& refs = c.settingsMenu().refs;
  refs.soundIcon = sound.childNamed("Icon");
  refs.soundCaption = &sound.child(0);
  refs.musicIcon = music.childNamed("Icon");
  refs.musicCaption = &music.child(0);
  p.put(settingslayout::kSoundIcon, *refs.soundIcon);
  p.put(settingslayout::kSoundCaption, *refs.soundCaption);
  p.put(settingslayout::kMusicIcon, *refs.musicIcon);
  p.put(settingslayout::kMusicCaption, *refs.musicCaption);
  y += 128 + 24;

  ViewObject& language = p.button("CallSelectLanguageBtn", "Language", "UI_SETTINGS_LANGUAGE",
                                  kInset, y, kHalf, 64, palette::kAccentAlt, palette::kInkOnDark);
  language.button->onClick = [&c](ViewObject&) { c.CallSelectLanguage(); };
  p.put(4, language);
  // Fullscreen: its caption, and under it the state in words, not only in colour.
  ViewObject& full = p.button("FullscreenSwitch", "Fullscreen", "UI_INPUT_FULLSCREEN",
                              kInset + kHalf + 12, y, kHalf, 64, palette::kSlot, palette::kInk);
  full.tag = "Fullscreen";
  place(full.child(0), 8, 4, kHalf - 16, 32);
  full.child(0).text->size = 20;
  full.child(0).text->bold = true;
  for (const bool on : {true, false}) {
    ViewObject& state = label(full, on ? "On" : "Off", on ? "On" : "Off", 8, 36, kHalf - 16, 24, 16,
                              palette::kInkSoft);
    b.translate(state, on ? "UI_INPUT_ON" : "UI_INPUT_OFF");
    p.parts.push_back(&fades(state));
    (on ? refs.fullscreenOn : refs.fullscreenOff) = &state;
  }
  full.button->onClick = [&c](ViewObject& pressed) { c.Settings(pressed); };
  b.scene.add<FullscreenSwitchView>(full, c.settingsMenu());
  y += 64 + 16;
  ViewObject& access = p.button("AccessibilityBtn", "Accessibility", "UI_ACCESS_TITLE", kInset, y,
                                kHalf, 64, palette::kAccentAlt, palette::kInkOnDark);
  access.button->onClick = [&c](ViewObject&) { c.ButtonsCall("Accessibility"); };
  ViewObject& keys =
      p.button("KeysAndControlsBtn", "Keys and controls", "UI_PAUSE_KEYS", kInset + kHalf + 12, y,
               kHalf, 64, palette::kAccentAlt, palette::kInkOnDark);
  keys.button->onClick = [&c](ViewObject&) { c.navigator().run("KeysAndControls"); };
  // Side by side, the two captions take the type size of the other half-width buttons.
  access.child(0).text->size = 22;
  keys.child(0).text->size = 22;
  y += 64 + 24;

  ViewObject& heading = label(card, "LinksTitle", "Links", kInset, y, kInner, 32, 22,
                              palette::kInkSoft, HAlign::Left);
  b.translate(heading, "UI_SETTINGS_LINKS");
  p.parts.push_back(&fades(heading));
  y += 40;
  p.put(5, p.link("Icon8", "Icon credits", "UI_SETTINGS_ICONS", kInset, y));
  p.put(6, p.link("Privacy", "Privacy policy", "UI_SETTINGS_PRIVACY", kInset + kHalf + 12, y));
  y += 72;
  p.put(7, p.link("VK", "Our community", "UI_SETTINGS_COMMUNITY", kInset, y));
  p.put(8, p.link("Site", "Our website", "UI_SETTINGS_SITE", kInset + kHalf + 12, y));
  y += 60 + 24;

  // The channel as one file, to carry to another machine.
  ViewObject& saveHeading = label(card, "SaveTitle", "Your channel", kInset, y, kInner, 32, 22,
                                  palette::kInkSoft, HAlign::Left);
  b.translate(saveHeading, "UI_SETTINGS_SAVE");
  p.parts.push_back(&fades(saveHeading));
  y += 40;
  ViewObject& exportBtn = p.button("ExportSaveBtn", "Export save", "UI_SETTINGS_EXPORT", kInset, y,
                                   kHalf, 60, palette::kSlot, palette::kInk);
  exportBtn.child(0).text->size = 22;
  exportBtn.button->onClick = [&c](ViewObject&) { c.ExportSave(); };
  ViewObject& importBtn =
      p.button("ImportSaveBtn", "Import save", "UI_SETTINGS_IMPORT", kInset + kHalf + 12, y, kHalf,
               60, palette::kSlot, palette::kInk);
  importBtn.child(0).text->size = 22;
  importBtn.button->onClick = [&c](ViewObject&) { c.ImportSave(); };
  y += 68;
  // The status line, and beside it the folder an export went to, in the desktop's file
  // manager; usable once there is one.
  constexpr float kFolderW = 140;
  c.SaveStatus = &label(card, "SaveStatus", "", kInset, y, kInner - kFolderW - 8, 56, 15,
                        palette::kInkSoft, HAlign::Left);
  p.parts.push_back(&fades(*c.SaveStatus));
  ViewObject& folder =
      p.button("OpenFolderBtn", "Open folder", "UI_SETTINGS_OPENFOLDER", kInset + kInner - kFolderW,
               y + 6, kFolderW, 44, palette::kSlot, palette::kInk);
  folder.child(0).text->size = 17;
  folder.button->interactable = false;
  folder.button->onClick = [&c](ViewObject&) { c.settingsMenu().OpenExportFolder(); };
  refs.OpenFolder = &folder;
  y += 56 + 16;
  // This element stays empty: the recording panel hides it when a finished video
  // is reopened, and nothing of this panel should vanish then.
  if (p.parts.size() <= settingslayout::kHiddenOnReopen) {
    p.parts.resize(settingslayout::kHiddenOnReopen + 1, nullptr);
  }
  buildGamesServiceButtons(b, card, kInset, y, kHalf, 60);
  y += 60 + 28;

  ViewObject& close = p.button("ExitBTN", "Close", "UI_SETTINGS_CLOSE", (kCardW - 240) / 2, y, 240,
                               64, palette::kPanelDark, palette::kInkOnDark);
  close.button->onClick = [&c](ViewObject& pressed) { c.BuyBTN(pressed); };
  p.parts.push_back(&fades(close));
  y += 64 + 28;
  place(card, (540 - kCardW) / 2, (960 - y) / 2, kCardW, y);

  buildImportConfirm(b, backdrop, refs);
  openers(b);
  bindSounds(c.Audio, refs);
}

}  // namespace kv
