// SPDX-License-Identifier: MIT
// The looks of the creation screens that the creation steps themselves leave
// alone: the menu shows a finished entry as done instead of dropping it, and the
// character form marks the picked type and look, its preview following the look.
#pragma once

#include <vector>

#include "platform/PrefStore.h"
#include "platform/Scene.h"
#include "platform/Types.h"

namespace kv {

class ChannelAndCharacter;

class CreationMenuView final : public Behaviour {
 public:
  // `creation` is where the scene keeps its creation component, which is made
  // after the menu; until then a finished entry shows the default pictures.
  CreationMenuView(ViewObject& menu, PrefStore& store, ChannelAndCharacter* const& creation)
      : Behaviour(menu), store_(store), creation_(creation) {}
  void update(float dt) override;

  ViewObject* channelDone = nullptr;     // shown once the channel exists
  ViewObject* channelPicture = nullptr;  // on it: the channel's icon and name
  ViewObject* channelName = nullptr;
  ViewObject* characterDone = nullptr;     // shown once the character exists
  ViewObject* characterPicture = nullptr;  // on it: the character's look and name
  ViewObject* characterName = nullptr;

 private:
  PrefStore& store_;
  ChannelAndCharacter* const& creation_;
};

// The channel form marks the picked icon with a ring and a check, not only the
// picked colour, which is close to the others'.
class ChannelFormView final : public Behaviour {
 public:
  ChannelFormView(ViewObject& form, ChannelAndCharacter& creation)
      : Behaviour(form), creation_(creation) {}
  void update(float dt) override;

  // By icon, shown while that icon is picked: the ring under its picture, the check over it.
  std::vector<ViewObject*> pickedMarks;
  std::vector<ViewObject*> pickedChecks;

 private:
  ChannelAndCharacter& creation_;
};

class CharacterFormView final : public Behaviour {
 public:
  CharacterFormView(ViewObject& form, PrefStore& store, ChannelAndCharacter& creation)
      : Behaviour(form), store_(store), creation_(creation) {}
  void update(float dt) override;

  std::vector<ViewObject*> typeButtons;  // by character type
  std::vector<Color> typeColors;         // each type button's colour when picked
  Color typeIdle;                        // a type button not picked
  Color typeIdleInk;                     // its caption
  Color typePickedInk;                   // the picked one's caption
  ViewObject* preview = nullptr;
  Color ring;        // the ring of a look not picked
  Color pickedRing;  // the ring of the picked look
  Color face;        // a look button's own colour

 private:
  PrefStore& store_;
  ChannelAndCharacter& creation_;
};

}  // namespace kv
