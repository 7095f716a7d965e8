// SPDX-License-Identifier: MIT
// The content of the channel and character forms, and the component that runs
// them. The menu and the two form panels come from the screen builder.
#include "controller/Controller.h"
#include "onboarding/ChannelAndCharacter.h"
#include "onboarding/CreationLayout.h"
#include "onboarding/CreationViews.h"
#include "scenes/LargerText.h"
#include "scenes/MainScene.h"
#include "scenes/Panels.h"
#include "scenes/Ui.h"

namespace kv {

using namespace ui;

namespace {

// The bound check lets a short colour table still give a usable colour: with six entries, index 6
// fails the test and the caller's fallback is used.
Color colour(const Controller& c, std::size_t i, Color fallback) {
  return i < c.clrs.size() ? c.clrs[i] : fallback;
}

// Fills the channel panel and hands its parts to the component and the view. The panel pointer is
// dereferenced unchecked, so it must be set before this runs. The marks, the checks and the
// component's icon list each grow by one per pass, so index i means the same icon in all three.
void buildChannelForm(MainSceneBuild& b, ChannelAndCharacter& cc) {
  Controller& c = b.controller;
  ViewObject& form = *c.ChannelCreating;
  b.translate(label(form, "IconHint", "Pick an icon", 20, 180, 500, 44, 26, palette::kInkSoft),
              "UI_CHANNEL_ICON");
  ViewObject& icons = node(form, "ChannelIcons", 30, 232, 480, 440);
  const auto& content = b.services.content.channelIcons;
  ChannelFormView& view = b.scene.add<ChannelFormView>(form, cc);
  for (std::size_t i = 0; i < content.size(); ++i) {
    // Four icons to a row: icon 5 lands in column 1 of row 1, at x = 126, y = 110. The 440-high
    // holder has room for four rows, the last ending at 430.
    const float x = static_cast<float>(i % 4) * 120 + 6;
    // The division is done on integers before the cast, so all four icons of a row get the same y.
    const float y = static_cast<float>(i / 4) * 110;
    // An unpicked icon wears the "unpicked" colour; picking it gives it the "picked" one.
    ViewObject& icon =
        button(icons, std::to_string(i), "", x, y, 104, 100, colour(c, 6, palette::kPositive));
    icon.image->cornerRadius = 18;
    // The ring lies under the picture, the check over its corner.
    ViewObject& mark = node(icon, "PickedMark", 0, 0, 104, 100);
    // The ring reaches 4 past the 104 by 100 button on each side and the inner plate starts 4
    // inside it, which leaves a band 8 wide in the accent colour.
    panel(mark, "Ring", -4, -4, 112, 108, palette::kAccentAlt, 22);
    panel(mark, "Inside", 4, 4, 96, 92, colour(c, 4, palette::kPositive), 14);
    mark.setActive(false);
    view.pickedMarks.push_back(&mark);
    picture(icon, "Picture", content[i].img, 12, 10, 80, 80);
    ViewObject& check = picture(icon, "PickedCheck", "icon_check", 74, -8, 38, 38);
    check.setActive(false);
    view.pickedChecks.push_back(&check);
    // One handler serves every icon; it receives the pressed button, whose name is its index in
    // the content list.
    icon.button->onClick = [&cc](ViewObject& self) { cc.SelectIconChannel(self); };
    cc.channelIcons.push_back(content[i].img);
  }
  b.translate(label(form, "NameHint", "Channel name", 30, 680, 480, 40, 24, palette::kInkSoft,
                    HAlign::Left),
              "UI_CHANNEL_NAME");
  ViewObject& name = textInput(form, "NameChannel", "Enter a name...", 30, 722, 480, 66, 24);
  b.translate(name, "UI_CHANNEL_NAMEPLACEHOLDER");
  cc.NameChannel = &name;
  navButton(b, form, "ExitChannelCreating", "UI_CHANNEL_BACK", "Back", 30, 812, 200, 84,
            palette::kPanelDark);
  ViewObject& create =
      button(form, "CreateChannelBtn", "Create", 250, 812, 260, 84, palette::kAccent);
  // The translation key is bound to the button's first child, its caption, and not to the button
  // itself.
  b.translate(create.child(0), "UI_CHANNEL_CREATE");
  create.button->onClick = [&cc](ViewObject&) { cc.CreateChannel(); };
}

// Works as the channel form does, but first copies the outfit images into the component, because
// the type buttons and the number of looks are both taken from that copy.
void buildCharacterForm(MainSceneBuild& b, ChannelAndCharacter& cc) {
  Controller& c = b.controller;
  ViewObject& form = *c.CharacterCreating;
  for (const auto& type : b.services.content.clothesShop_) {
    ChannelAndCharacter::CharacterIcons looks;
    for (const auto& outfit : type.gender) looks.characterIco_.push_back(outfit.img);
    cc.characterIcons.push_back(std::move(looks));
  }
  b.translate(label(form, "TypeHint", "Who are you?", 20, 176, 380, 40, 24, palette::kInkSoft,
                    HAlign::Left),
              "UI_CHARACTER_TYPE");
  ViewObject& types = node(form, "CharacterTypes", 20, 220, 380, 64);
  static const char* typeKeys[] = {"UI_CHARACTER_MALE", "UI_CHARACTER_FEMALE"};
  static const char* typeCaptions[] = {"Guy", "Girl"};
  CharacterFormView& view = b.scene.add<CharacterFormView>(form, c.context().store, cc);
  view.typeIdle = palette::kSlot;
  view.typeIdleInk = palette::kInk;
  view.typePickedInk = palette::kInkOnDark;
  // The limit of 2 matches the key and caption arrays, so a third type in the content gets no
  // button and never reads past their ends.
  for (std::size_t t = 0; t < cc.characterIcons.size() && t < 2; ++t) {
    const Color own = t == 0 ? palette::kAccentAlt : palette::kAccent;
    view.typeColors.push_back(own);
    ViewObject& type = button(types, std::to_string(t), typeCaptions[t],
                              static_cast<float>(t) * 190, 0, 176, 64, own);
    b.translate(type.child(0), typeKeys[t]);
    type.button->onClick = [&cc](ViewObject& self) { cc.SelectGender(self); };
    view.typeButtons.push_back(&type);
  }
  // At a larger text size the two types take what the row has up to the
  // preview, for "Девушка" at 150 %.
  onLargerText(
      b.scene,
      [&types, &view] {
        // Lists the row and its buttons, the same objects the second function places. The buttons
        // are read from the view when this is called, not when it is registered.
        std::vector<ViewObject*> moved{&types};
        moved.insert(moved.end(), view.typeButtons.begin(), view.typeButtons.end());
        return moved;
      },
      [&types, &view](float) {
        // The second button runs from 196 to 386, filling the row exactly; the row then ends at
        // 406, 4 short of the preview's left edge at 410.
        place(types, 20, 220, 386, 64);
        for (std::size_t t = 0; t < view.typeButtons.size(); ++t)
          place(*view.typeButtons[t], static_cast<float>(t) * 196, 0, 190, 64);
      });
  ViewObject& preview = panel(form, "PreviewFrame", 410, 176, 110, 110, palette::kPanel, 55);
  // The picture sits 5 inside the round frame on each side, so the frame shows as a ring around
  // it. The view is then given this same picture as its preview.
  cc.CharacterIco.push_back(
      &picture(preview, "CharacterPreview", cc.characterSprite(0, 0), 5, 5, 100, 100));
  view.preview = cc.CharacterIco.back();
  view.face = palette::kPanel;
  view.ring = colour(c, 5, palette::kSettingOff);
  view.pickedRing = palette::kAccentAlt;

  b.translate(
      label(form, "LookHint", "Pick a look", 20, 298, 500, 40, 24, palette::kInkSoft, HAlign::Left),
      "UI_CHARACTER_LOOK");
  ViewObject& looks = node(form, "CharacterLooks", 30, 342, 480, 330);
  // Looks are counted from type 0, and with no types the count is 0, so element 0 of an empty list
  // is never read.
  const std::size_t lookCount =
      cc.characterIcons.empty() ? 0 : cc.characterIcons[0].characterIco_.size();
  for (std::size_t i = 0; i < lookCount; ++i) {
    // Same four-column grid as the channel icons: look 6 stands at x = 248, y = 110. Three rows
    // end at 324, within the holder's 330.
    const float x = static_cast<float>(i % 4) * 120 + 8;
    const float y = static_cast<float>(i / 4) * 110;
    ViewObject& look = button(looks, std::to_string(i), "", x, y, 104, 104, palette::kPanel);
    look.image->cornerRadius = 52;
    // The ring that marks the picked look, then the look itself (CreationLayout.h).
    // A soft grey ring until a look is picked (the colour table's "off" grey is
    // the muted switches' darker one).
    ViewObject& ring = panel(look, "Ring", 2, 2, 100, 100, palette::kSettingOff, 50);
    (void)ring;
    // The buttons start out with type 0's pictures, in step with the preview above.
    picture(look, "Picture", cc.characterSprite(0, static_cast<int>(i)), 8, 8, 88, 88);
    look.button->onClick = [&cc](ViewObject& self) { cc.SelectIconCharacter(self); };
    // Kept in index order, so a button's position here equals the number it is named after.
    cc.characterLookButtons.push_back(&look);
  }
  b.translate(label(form, "NameHint", "Character name", 30, 680, 480, 40, 24, palette::kInkSoft,
                    HAlign::Left),
              "UI_CHARACTER_NAME");
  ViewObject& name = textInput(form, "NameCharacter", "Enter a name...", 30, 722, 480, 66, 24);
  b.translate(name, "UI_CHARACTER_NAMEPLACEHOLDER");
  cc.NameCharacter = &name;
  navButton(b, form, "ExitCharacterCreating", "UI_CHARACTER_BACK", "Back", 30, 812, 200, 84,
            palette::kPanelDark);
  ViewObject& create =
      button(form, "CreateCharacterBtn", "Create", 250, 812, 260, 84, palette::kAccent);
  b.translate(create.child(0), "UI_CHARACTER_CREATE");
  create.button->onClick = [&cc](ViewObject&) { cc.CreateCharacter(); };
}

}  // namespace

// Creates the component first, since both form builders store references to it in their click
// handlers. The controller's panels must exist by now, because they are read here and the forms
// are built into them.
void buildCreationScreens(MainSceneBuild& b) {
  Controller& c = b.controller;
  ViewObject& holder = b.canvas.addChild("ChannelAndCharacter");
  // The callback passes screen names on to the controller's button handler, so the component can
  // ask for a change of screen through it.
  ChannelAndCharacter& cc = b.scene.add<ChannelAndCharacter>(
      holder, c.context(), c.clrs, [&c](const std::string& name) { c.ButtonsCall(name); });
  cc.MonitorPanel = c.MonitorPanel;
  cc.ChannelAndCharacterMenuCreating = c.ChannelAndCharacterMenuCreating;
  cc.ChannelAndCharacterMenuCreatingOBJ = c.ChannelAndCharacterMenuCreatingOBJ;
  cc.ChannelCreating = c.ChannelCreating;
  cc.CharacterCreating = c.CharacterCreating;
  c.channelAndCharacter = &cc;
  buildChannelForm(b, cc);
  buildCharacterForm(b, cc);
  const auto& menu = c.ChannelAndCharacterMenuCreatingOBJ;
  // The tests run in this order for a reason: the size guards the index, the null test guards the
  // pointer, and only then is the button looked at. A menu without a resume entry is left as it
  // is.
  if (menu.size() > creationlayout::kResume && menu[creationlayout::kResume] != nullptr &&
      menu[creationlayout::kResume]->button) {
    menu[creationlayout::kResume]->button->onClick = [&cc](ViewObject&) { cc.ResumeGame(); };
  }
}

}  // namespace kv
