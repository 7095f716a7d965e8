// SPDX-License-Identifier: MIT
// The settings panel: a card over the whole screen with the sound and music
// switches, the language choice, the four links, the games service's two
// screens and the close button; and the
// two controls named "Settings" that open it, one on the desktop and one in the
// room. The purchase handler dispatches on those names.
#include <algorithm>
#include <cmath>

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
constexpr float kAccentToBody = 24;  // from the accent under the title to the controls
// The scrolling part reaches this far above and below the controls, so their
// shadows are not cut off.
constexpr float kShadowAbove = 8;
constexpr float kShadowBelow = 14;
constexpr float kScreenMargin = 24;  // between a card as tall as the screen and its edges
constexpr float kCloseH = 64;
constexpr float kLineSkip = 1.4F;  // a line's height to its text's size
constexpr float kPillH = 128;      // a sound switch: its icon above its caption
constexpr float kPillCaptionY = 82;
constexpr float kPillCaptionSize = 28;
constexpr float kFolderW = 140;

// The height of `count` lines of `size` at text size `scale`.
float lines(int count, float size, float scale) {
  return std::ceil(static_cast<float>(count) * size * scale * kLineSkip);
}

// A box of height `normal` at the normal size, grown for `count` lines at a larger one.
float grown(float normal, int count, float size, float scale) {
  return scale > 1 ? std::max(normal, lines(count, size, scale)) : normal;
}

// The parts the close fades out (and the opening fades back in).
ViewObject& fades(ViewObject& o) {
  o.animation = AnimationPlayer{};
  return o;
}

struct PanelBuild {
  MainSceneBuild& b;
  ViewObject& card;  // where the controls go: the card's scrolling content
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
struct ImportConfirmCard {
  ViewObject& card;
  ViewObject& title;
  ViewObject& text;
  ViewObject& replace;
  ViewObject& cancel;
};

ImportConfirmCard buildImportConfirm(MainSceneBuild& b, ViewObject& backdrop, SettingsRefs& refs) {
  Controller& c = b.controller;
  ViewObject& box = panel(backdrop, "ImportConfirm", 0, 0, 540, 960, Color::rgb(0x0B0E16, 0.5F));
  box.blocksInput = true;
  box.setActive(false);
  ViewObject& card = panel(box, "Card", 30, 190, 480, 580, palette::kPanel, 24);
  card.blocksInput = true;
  ViewObject& title = label(card, "Title", "Import this channel?", 24, 16, 432, 84, 24);
  b.translate(title, "UI_SETTINGS_IMPORTTITLE").text->bold = true;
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
  return {card, title, text, replace, cancel};
}

// At a larger text size the question's title takes two lines and the card grows with it.
void layOutImportConfirm(const ImportConfirmCard& p, float scale) {
  const float titleH = scale > 1 ? lines(2, 24, scale) : 84;
  place(p.title, 24, 16, 432, titleH);
  const float textY = 16 + titleH + 4;
  place(p.text, 24, textY, 432, 340);
  const float buttonsY = textY + 340 + 38;
  place(p.replace, 24, buttonsY, 210, 70);
  place(p.cancel, 246, buttonsY, 210, 70);
  const float cardH = buttonsY + 70 + 28;
  place(p.card, 30, (Runtime::kScreenHeight - cardH) / 2, 480, cardH);
}

// The parts of the settings card that move with the text size. At the normal
// size the controls stand two to a line; at a larger one each takes the card's
// width (the longest captions need it), and the controls scroll between the
// title and the close button.
struct SettingsCard {
  ViewObject& card;
  ViewObject& title;
  ViewObject& accent;
  ViewObject& body;
  ViewObject& content;
  ViewObject& close;
  ViewObject& sound;
  ViewObject& music;
  ViewObject& language;
  ViewObject& fullscreen;
  ViewObject& access;
  ViewObject& keys;
  ViewObject& linksTitle;
  ViewObject& icons;
  ViewObject& privacy;
  ViewObject& community;
  ViewObject& site;
  ViewObject& saveTitle;
  ViewObject& exportSave;
  ViewObject& importSave;
  ViewObject& status;
  ViewObject& folder;
  ViewObject* achievements;  // the games service's, when it has them
  ViewObject* leaderboard;
};

// Lays the controls out top to bottom in the content's space.
class Column {
 public:
  explicit Column(bool wide) : wide_(wide) {}
  float y = 0;

  // Two controls side by side, or one under the other when the column is wide.
  void pair(ViewObject* left, ViewObject* right, float h, float gapAfter) {
    if (!wide_) {
      if (left != nullptr) place(*left, kInset, y, kHalf, h);
      if (right != nullptr) place(*right, kInset + kHalf + 12, y, kHalf, h);
      y += h + gapAfter;
      return;
    }
    for (ViewObject* o : {left, right}) {
      if (o == nullptr) continue;
      place(*o, kInset, y, kInner, h);
      y += h + (o == right || right == nullptr ? gapAfter : 12);
    }
  }
  void line(ViewObject& o, float h, float gapAfter) {
    place(o, kInset, y, kInner, h);
    y += h + gapAfter;
  }

 private:
  bool wide_;
};

void layOutPill(ViewObject& pill, float x, float y, float h, float captionH) {
  place(pill, x, y, kHalf, h);
  place(pill.child(0), 0, kPillCaptionY, kHalf, captionH);
}

void layOutFullscreen(ViewObject& full, float w, float captionH, float stateH) {
  place(full.child(0), 8, 4, w - 16, captionH);
  for (const char* state : {"On", "Off"}) {
    place(*full.childNamed(state), 8, 4 + captionH, w - 16, stateH);
  }
}

void layOut(const SettingsCard& p, float scale) {
  const bool wide = scale > 1;
  Column col(wide);
  // The sound switches keep their pair: their words are short in every language.
  const float pillCaptionH = grown(36, 1, kPillCaptionSize, scale);
  const float pillH = kPillCaptionY + pillCaptionH + 10;
  layOutPill(p.sound, kInset, kShadowAbove, pillH, pillCaptionH);
  layOutPill(p.music, kInset + kHalf + 12, kShadowAbove, pillH, pillCaptionH);
  col.y = kShadowAbove + pillH + 24;

  // Fullscreen: its caption and under it the state in words.
  const float fullCaptionH = grown(32, 1, 20, scale);
  const float fullStateH = grown(24, 1, 16, scale);
  const float fullH = std::max(64.0F, 4 + fullCaptionH + fullStateH + 6);
  if (wide) {
    col.line(p.language, 64, 12);
    col.line(p.fullscreen, fullH, 16);
  } else {
    col.pair(&p.language, &p.fullscreen, 64, 16);
  }
  layOutFullscreen(p.fullscreen, wide ? kInner : kHalf, fullCaptionH, fullStateH);
  col.pair(&p.access, &p.keys, 64, 24);

  const float headingH = grown(32, 1, 22, scale);
  col.line(p.linksTitle, headingH, 8);
  col.pair(&p.icons, &p.privacy, 60, 12);
  col.pair(&p.community, &p.site, 60, 24);
  col.line(p.saveTitle, headingH, 8);
  col.pair(&p.exportSave, &p.importSave, 60, 8);
  // The status line, and beside it (under it, when wide) the folder an export went to.
  if (wide) {
    col.line(p.status, lines(3, 15, scale), 8);
    col.line(p.folder, grown(44, 1, 17, scale), 16);
  } else {
    place(p.status, kInset, col.y, kInner - kFolderW - 8, 56);
    place(p.folder, kInset + kInner - kFolderW, col.y + 6, kFolderW, 44);
    col.y += 56 + 16;
  }
  col.pair(p.achievements, p.leaderboard, 60, 0);

  // The title grows with its text, and the accent under it and the controls move down.
  const float titleH = grown(56, 1, 34, scale);
  place(p.title, kInset, 28, kInner, titleH);
  const float accentY = 28 + titleH + 8;
  place(p.accent, kCardW / 2 - 40, accentY, 80, 6);
  const float contentH = col.y + kShadowBelow;
  const float bodyY = accentY + kAccentToBody - kShadowAbove;
  const float foot = 28 + kCloseH + 28;
  const float room = Runtime::kScreenHeight - 2 * kScreenMargin - bodyY - foot + kShadowBelow;
  // The normal size keeps the card it always had.
  const float bodyH = wide ? std::min(contentH, room) : contentH;
  place(p.content, 0, 0, kCardW, contentH);
  place(p.body, 0, bodyY, kCardW, bodyH);
  p.content.localPosition.y =
      std::clamp(p.content.localPosition.y, 0.0F, std::max(0.0F, contentH - bodyH));
  const float closeY = bodyY + bodyH - kShadowBelow + 28;
  place(p.close, (kCardW - 240) / 2, closeY, 240, kCloseH);
  const float cardH = closeY + kCloseH + 28;
  place(p.card, (Runtime::kScreenWidth - kCardW) / 2, (Runtime::kScreenHeight - cardH) / 2, kCardW,
        cardH);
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

  ViewObject& title = label(card, "Title", "Settings", kInset, 28, kInner, 56, 34);
  title.text->bold = true;
  b.translate(title, "UI_SETTINGS_TITLE");
  // The controls under the title, in a part that scrolls where they outgrow the screen.
  ViewObject& body = node(card, "Body", 0, 0, kCardW, 0);
  body.scrolls = true;
  body.clips = true;
  ViewObject& content = node(body, "Content", 0, 0, kCardW, 0);
  PanelBuild p{b, content, c.settingsPanel};
  p.put(0, card);
  p.put(3, title);
  ViewObject& accent = panel(card, "Accent", kCardW / 2 - 40, 92, 80, 6, palette::kAccent, 3);
  p.parts.push_back(&fades(accent));

  ViewObject& sound =
      p.toggle("SoundSwitch", "Sound", "icon_sound", "Sound", "UI_SETTINGS_SOUND", kInset, 0);
  ViewObject& music = p.toggle("MusicSwitch", "Music", "icon_music", "Music", "UI_SETTINGS_MUSIC",
                               kInset + kHalf + 12, 0);
  SettingsRefs& refs = c.settingsMenu().refs;
  refs.soundIcon = sound.childNamed("Icon");
  refs.soundCaption = &sound.child(0);
  refs.musicIcon = music.childNamed("Icon");
  refs.musicCaption = &music.child(0);
  p.put(settingslayout::kSoundIcon, *refs.soundIcon);
  p.put(settingslayout::kSoundCaption, *refs.soundCaption);
  p.put(settingslayout::kMusicIcon, *refs.musicIcon);
  p.put(settingslayout::kMusicCaption, *refs.musicCaption);

  ViewObject& language = p.button("CallSelectLanguageBtn", "Language", "UI_SETTINGS_LANGUAGE", 0, 0,
                                  kHalf, 64, palette::kAccentAlt, palette::kInkOnDark);
  language.button->onClick = [&c](ViewObject&) { c.CallSelectLanguage(); };
  p.put(4, language);
  // Fullscreen: its caption, and under it the state in words, not only in colour.
  ViewObject& full = p.button("FullscreenSwitch", "Fullscreen", "UI_INPUT_FULLSCREEN", 0, 0, kHalf,
                              64, palette::kSlot, palette::kInk);
  full.tag = "Fullscreen";
  full.child(0).text->size = 20;
  full.child(0).text->bold = true;
  for (const bool on : {true, false}) {
    ViewObject& state =
        label(full, on ? "On" : "Off", on ? "On" : "Off", 0, 0, 0, 0, 16, palette::kInkSoft);
    b.translate(state, on ? "UI_INPUT_ON" : "UI_INPUT_OFF");
    p.parts.push_back(&fades(state));
    (on ? refs.fullscreenOn : refs.fullscreenOff) = &state;
  }
  full.button->onClick = [&c](ViewObject& pressed) { c.Settings(pressed); };
  b.scene.add<FullscreenSwitchView>(full, c.settingsMenu());
  ViewObject& access = p.button("AccessibilityBtn", "Accessibility", "UI_ACCESS_TITLE", 0, 0, kHalf,
                                64, palette::kAccentAlt, palette::kInkOnDark);
  access.button->onClick = [&c](ViewObject&) { c.ButtonsCall("Accessibility"); };
  ViewObject& keys = p.button("KeysAndControlsBtn", "Keys and controls", "UI_PAUSE_KEYS", 0, 0,
                              kHalf, 64, palette::kAccentAlt, palette::kInkOnDark);
  keys.button->onClick = [&c](ViewObject&) { c.navigator().run("KeysAndControls"); };
  // Side by side, the two captions take the type size of the other half-width buttons.
  access.child(0).text->size = 22;
  keys.child(0).text->size = 22;

  ViewObject& heading =
      label(content, "LinksTitle", "Links", 0, 0, 0, 0, 22, palette::kInkSoft, HAlign::Left);
  b.translate(heading, "UI_SETTINGS_LINKS");
  p.parts.push_back(&fades(heading));
  ViewObject& icons = p.link("Icon8", "Icon credits", "UI_SETTINGS_ICONS", 0, 0);
  ViewObject& privacy = p.link("Privacy", "Privacy policy", "UI_SETTINGS_PRIVACY", 0, 0);
  p.put(5, icons);
  p.put(6, privacy);
  ViewObject& community = p.link("VK", "Our community", "UI_SETTINGS_COMMUNITY", 0, 0);
  ViewObject& site = p.link("Site", "Our website", "UI_SETTINGS_SITE", 0, 0);
  p.put(7, community);
  p.put(8, site);

  // The channel as one file, to carry to another machine.
  ViewObject& saveHeading =
      label(content, "SaveTitle", "Your channel", 0, 0, 0, 0, 22, palette::kInkSoft, HAlign::Left);
  b.translate(saveHeading, "UI_SETTINGS_SAVE");
  p.parts.push_back(&fades(saveHeading));
  ViewObject& exportBtn = p.button("ExportSaveBtn", "Export save", "UI_SETTINGS_EXPORT", 0, 0,
                                   kHalf, 60, palette::kSlot, palette::kInk);
  exportBtn.child(0).text->size = 22;
  exportBtn.button->onClick = [&c](ViewObject&) { c.ExportSave(); };
  ViewObject& importBtn = p.button("ImportSaveBtn", "Import save", "UI_SETTINGS_IMPORT", 0, 0,
                                   kHalf, 60, palette::kSlot, palette::kInk);
  importBtn.child(0).text->size = 22;
  importBtn.button->onClick = [&c](ViewObject&) { c.ImportSave(); };
  // The status line, and beside it the folder an export went to, in the desktop's file
  // manager; usable once there is one.
  c.SaveStatus = &label(content, "SaveStatus", "", 0, 0, 0, 0, 15, palette::kInkSoft, HAlign::Left);
  p.parts.push_back(&fades(*c.SaveStatus));
  ViewObject& folder = p.button("OpenFolderBtn", "Open folder", "UI_SETTINGS_OPENFOLDER", 0, 0,
                                kFolderW, 44, palette::kSlot, palette::kInk);
  folder.child(0).text->size = 17;
  folder.button->interactable = false;
  folder.button->onClick = [&c](ViewObject&) { c.settingsMenu().OpenExportFolder(); };
  refs.OpenFolder = &folder;
  // This element stays empty: the recording panel hides it when a finished video
  // is reopened, and nothing of this panel should vanish then.
  if (p.parts.size() <= settingslayout::kHiddenOnReopen) {
    p.parts.resize(settingslayout::kHiddenOnReopen + 1, nullptr);
  }
  buildGamesServiceButtons(b, content, kInset, 0, kHalf, 60);

  ViewObject& close = ui::button(card, "ExitBTN", "Close", (kCardW - 240) / 2, 0, 240, kCloseH,
                                 palette::kPanelDark, palette::kInkOnDark);
  b.translate(close.child(0), "UI_SETTINGS_CLOSE");
  p.parts.push_back(&fades(close.child(0)));
  close.button->onClick = [&c](ViewObject& pressed) { c.BuyBTN(pressed); };
  p.parts.push_back(&fades(close));

  const SettingsCard parts{card,
                           title,
                           accent,
                           body,
                           content,
                           close,
                           sound,
                           music,
                           language,
                           full,
                           access,
                           keys,
                           heading,
                           icons,
                           privacy,
                           community,
                           site,
                           saveHeading,
                           exportBtn,
                           importBtn,
                           *c.SaveStatus,
                           folder,
                           content.childNamed("AchievementsBtn"),
                           content.childNamed("LeaderboardBtn")};
  const ImportConfirmCard confirm = buildImportConfirm(b, backdrop, refs);
  layOut(parts, 1);
  layOutImportConfirm(confirm, 1);
  b.scene.onTextScale([parts, confirm](float scale) {
    layOut(parts, scale);
    layOutImportConfirm(confirm, scale);
  });
  openers(b);
  bindSounds(c.Audio, refs);
}

}  // namespace kv
