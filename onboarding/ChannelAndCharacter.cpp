// SPDX-License-Identifier: MIT
#include "onboarding/ChannelAndCharacter.h"

#include "core/StoreKeys.h"
#include "onboarding/CreationLayout.h"
#include "platform/NumberFormat.h"

namespace kv {

namespace {

// Runs the creation of the channel and of the character, and decides at start whether the creation
// menu or the desktop is shown. Picks arrive as objects whose names are numbers and are held in
// selectedIco and selectedChar; the Create methods check the pick and the typed name, store them,
// set the created flag and then hand over to the navigator callback. The created flags in the
// store are what start goes by on the next launch. The sprite lookups turn type, look and icon
// numbers into pictures and give an empty string outside the tables.
void setShown(ViewObject* o, bool shown) {
  if (o != nullptr) o->setActive(shown);
}

// An index past the end of the colour table leaves the colour as it was.
void tint(ViewObject* o, const std::vector<Color>& colours, std::size_t index) {
  if (o != nullptr && o->image && index < colours.size()) o->image->color = colours[index];
}

bool bothCreated(const PrefStore& p) {
  return p.getInt(keys::CreatedCharacter) == 1 && p.getInt(keys::CreatedChannel) == 1;
}

// The result is a reference, so the fallback has to be a static string that outlives the call. A
// missing field reads as empty, which the Create methods refuse.
const std::string& inputText(const ViewObject* field) {
  static const std::string empty;
  return field != nullptr && field->input ? field->input->text : empty;
}

}  // namespace

void ChannelAndCharacter::start() {
  PrefStore& p = context_.store;
  selectedIco = p.getInt(keys::selectedIcoChannel);
  selectedChar = p.getInt(keys::selectedIcoCharacter);
  // An entry beyond the end of the list becomes null, which setShown ignores, so a shorter menu
  // list does no harm.
  const auto element = [this](std::size_t i) {
    return i < ChannelAndCharacterMenuCreatingOBJ.size() ? ChannelAndCharacterMenuCreatingOBJ[i]
                                                         : nullptr;
  };
  if (bothCreated(p)) {
    setShown(element(creationlayout::kResume), true);
    setShown(ChannelAndCharacterMenuCreating, false);
    setShown(MonitorPanel, true);
    return;
  }
  setShown(ChannelAndCharacterMenuCreating, true);
  setShown(element(creationlayout::kResume), false);
  const bool channel = p.getInt(keys::CreatedChannel) == 1;
  const bool character = p.getInt(keys::CreatedCharacter) == 1;
  // A finished half loses its button and its mark, while the other half's entry is left alone.
  if (channel) {
    setShown(element(creationlayout::kChannelButton), false);
    setShown(element(creationlayout::kChannelMark), false);
  }
  if (character) {
    setShown(element(creationlayout::kCharacterButton), false);
    setShown(element(creationlayout::kCharacterMark), false);
  }
}

void ChannelAndCharacter::SelectIconChannel(ViewObject& icon) {
  // The object's name is the icon number; a name that is no number leaves the earlier pick in
  // place.
  const auto n = parseInt(icon.name);
  if (!n) return;
  selectedIco = *n;
  tint(&icon, clrs_, 4);
  // The names are compared because picking the same icon twice would otherwise wipe the colour set
  // on the line above.
  if (previousIcon != nullptr && previousIcon->name != icon.name) tint(previousIcon, clrs_, 6);
  previousIcon = &icon;
}

void ChannelAndCharacter::CreateChannel() {
  // The icon is checked before the name, so when both are missing only notification 15 is raised.
  if (selectedIco == kNone) {
    context_.effects.Notification(15);
    return;
  }
  const std::string& name = inputText(NameChannel);
  if (name.empty()) {
    context_.effects.Notification(16);
    return;
  }
  PrefStore& p = context_.store;
  p.setString(keys::NameChannel, name);
  p.setInt(keys::selectedIcoChannel, selectedIco);
  // The flag is set after the name and icon, and the navigator is called last, so whatever it
  // opens finds a complete channel in the store.
  p.setInt(keys::CreatedChannel, 1);
  buttonsCall_("CreateChannel");
}

void ChannelAndCharacter::SelectGender(ViewObject& type) {
  const auto t = parseInt(type.name);
  if (!t) return;
  if (!CharacterIco.empty() && CharacterIco[0] != nullptr && CharacterIco[0]->image) {
    CharacterIco[0]->image->sprite = characterSprite(*t, 0);
  }
  // The look buttons show the looks of the chosen type.
  for (std::size_t i = 0; i < characterLookButtons.size(); ++i) {
    ViewObject* b = characterLookButtons[i];
    // The picture is the second child (index 1), so a button needs at least two children. The
    // button's place in the list, not its name, gives the look number here.
    if (b == nullptr || b->childCount() <= creationlayout::kLookPicture) continue;
    if (ViewObject& picture = b->child(creationlayout::kLookPicture); picture.image) {
      picture.image->sprite = characterSprite(*t, static_cast<int>(i));
    }
  }
  PrefStore& p = context_.store;
  // The type is stored at the moment of picking, and CreateCharacter does not write it again.
  p.setInt(keys::CharacterType, *t);
  p.setInt(keys::clothesOwned(0), 1);
}

void ChannelAndCharacter::SelectIconCharacter(ViewObject& look) {
  const auto n = parseInt(look.name);
  if (!n) return;
  tint(&look, clrs_, 4);
  if (look.childCount() > creationlayout::kLookRing) {
    tint(&look.child(creationlayout::kLookRing), clrs_, 6);
  }
  selectedChar = *n;
  // The look is stored on picking too, so start reads it back even when the form was never
  // finished.
  context_.store.setInt(keys::selectedIcoCharacter, selectedChar);
}

void ChannelAndCharacter::CreateCharacter() {
  // kNone is 100, so a look numbered 100 could not be told from no pick.
  if (selectedChar == kNone) {
    context_.effects.Notification(19);
    return;
  }
  const std::string& name = inputText(NameCharacter);
  if (name.empty()) {
    context_.effects.Notification(20);
    return;
  }
  PrefStore& p = context_.store;
  p.setString(keys::CharacterName, name);
  p.setInt(keys::selectedIcoCharacter, selectedChar);
  p.setInt(keys::CreatedCharacter, 1);
  buttonsCall_("CreateCharacter");
}

void ChannelAndCharacter::ResumeGame() {
  buttonsCall_("ResumeGame");
}

std::string ChannelAndCharacter::characterSprite(int type, int look) const {
  // The check is made on signed numbers before the cast, since -1 cast to size_t would become a
  // huge index.
  if (type < 0 || type >= static_cast<int>(characterIcons.size())) return {};
  const auto& looks = characterIcons[static_cast<std::size_t>(type)].characterIco_;
  if (look < 0 || look >= static_cast<int>(looks.size())) return {};
  return looks[static_cast<std::size_t>(look)];
}

std::string ChannelAndCharacter::channelSprite(int icon) const {
  if (icon < 0 || icon >= static_cast<int>(channelIcons.size())) return {};
  return channelIcons[static_cast<std::size_t>(icon)];
}

}  // namespace kv
