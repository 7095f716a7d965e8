// SPDX-License-Identifier: MIT
#include "onboarding/CreationViews.h"

#include "core/StoreKeys.h"
#include "onboarding/ChannelAndCharacter.h"
#include "onboarding/CreationLayout.h"

namespace kv {

namespace {

// Repaints the creation screens on each update from the store and from the picks held by
// ChannelAndCharacter, so the creation steps need not tell the views about a change. Data goes one
// way: the views read flags, names, picks and sprite lookups, and write only to view objects.
// Showing and hiding goes through a helper that calls setActive just when the state differs, as
// the updates repeat.
void setShown(ViewObject* o, bool shown) {
  if (o != nullptr && o->activeSelf() != shown) o->setActive(shown);
}

void setText(ViewObject* o, const std::string& text) {
  if (o != nullptr && o->text) o->text->text = text;
}

void setSprite(ViewObject* o, const std::string& sprite) {
  if (o != nullptr && o->image) o->image->sprite = sprite;
}

}  // namespace

void CreationMenuView::update(float /*dt*/) {
  PrefStore& p = store_;
  const bool channel = p.getInt(keys::CreatedChannel) == 1;
  const bool character = p.getInt(keys::CreatedCharacter) == 1;
  setShown(channelDone, channel);
  setShown(characterDone, character);
  // creation_ refers to the scene's own pointer, so reading it anew on each update picks up the
  // component once it has been made.
  const ChannelAndCharacter* creation = creation_;
  if (channel) {
    setText(channelName, p.getString(keys::NameChannel));
    const std::string icon =
        creation != nullptr ? creation->channelSprite(p.getInt(keys::selectedIcoChannel)) : "";
    // An empty sprite name means there is no component yet or the number is outside the table;
    // both end in the default picture.
    setSprite(channelPicture, icon.empty() ? "icon_channel" : icon);
  }
  if (character) {
    setText(characterName, p.getString(keys::CharacterName));
    const std::string look = creation != nullptr
                                 ? creation->characterSprite(p.getInt(keys::CharacterType),
                                                             p.getInt(keys::selectedIcoCharacter))
                                 : "";
    setSprite(characterPicture, look.empty() ? "icon_character" : look);
  }
}

void ChannelFormView::update(float /*dt*/) {
  for (std::size_t i = 0; i < pickedMarks.size(); ++i) {
    // With kNone (100) no index matches as long as there are at most 100 marks, so all of them are
    // hidden.
    const bool picked = static_cast<int>(i) == creation_.selectedIco;
    setShown(pickedMarks[i], picked);
    if (i < pickedChecks.size()) setShown(pickedChecks[i], picked);
  }
}

void CharacterFormView::update(float /*dt*/) {
  const int type = store_.getInt(keys::CharacterType);
  // The picked type in its own colour; the other plain, with dark text that reads on it.
  for (std::size_t t = 0; t < typeButtons.size(); ++t) {
    ViewObject* b = typeButtons[t];
    if (b == nullptr || !b->image) continue;
    const bool picked = static_cast<int>(t) == type;
    // A button without an entry in typeColors keeps its fill, but its caption is still recoloured
    // below.
    if (t < typeColors.size()) b->image->color = picked ? typeColors[t] : typeIdle;
    if (b->childCount() > 0 && b->child(0).text)
      b->child(0).text->color = picked ? typePickedInk : typeIdleInk;
  }
  const int picked = creation_.selectedChar;
  for (std::size_t i = 0; i < creation_.characterLookButtons.size(); ++i) {
    ViewObject* look = creation_.characterLookButtons[i];
    // The ring is child 0, so a button without children is skipped before child() is called.
    if (look == nullptr || look->childCount() == 0) continue;
    const bool chosen = static_cast<int>(i) == picked;
    // This replaces the colours SelectIconCharacter sets on a pick, so a lasting change to the
    // look buttons' colours has to be made here.
    if (look->image) look->image->color = chosen ? pickedRing : face;
    ViewObject& lookRing = look->child(creationlayout::kLookRing);
    if (lookRing.image) lookRing.image->color = chosen ? pickedRing : ring;
  }
  if (preview != nullptr && preview->image) {
    // With no look picked the preview shows look 0 of the type; passing 100 on would give an empty
    // sprite for a table of up to 100 looks.
    preview->image->sprite =
        creation_.characterSprite(type, picked == ChannelAndCharacter::kNone ? 0 : picked);
  }
}

}  // namespace kv
