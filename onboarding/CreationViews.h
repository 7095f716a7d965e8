// The looks of the creation screens that the creation steps themselves leave
// alone: the menu shows a finished entry as done instead of dropping it, and the
// character form marks the picked type and look, its preview following the look.
#pragma once

#include <vector>

#include "platform/Scene.h"
#include "platform/Types.h"

namespace kv {

class Controller;
class ChannelAndCharacter;

class CreationMenuView final : public Behaviour {
 public:
  CreationMenuView(ViewObject& menu, Controller& controller)
      : Behaviour(menu), controller_(controller) {}
  void update(float dt) override;

  ViewObject* channelDone = nullptr;     // shown once the channel exists
  ViewObject* channelPicture = nullptr;  // on it: the channel's icon and name
  ViewObject* channelName = nullptr;
  ViewObject* characterDone = nullptr;     // shown once the character exists
  ViewObject* characterPicture = nullptr;  // on it: the character's look and name
  ViewObject* characterName = nullptr;

 private:
  Controller& controller_;
};

class CharacterFormView final : public Behaviour {
 public:
  CharacterFormView(ViewObject& form, Controller& controller, ChannelAndCharacter& creation)
      : Behaviour(form), controller_(controller), creation_(creation) {}
  void update(float dt) override;

  std::vector<ViewObject*> typeButtons;  // by character type
  ViewObject* preview = nullptr;
  Color ring;        // the ring of a look not picked
  Color pickedRing;  // the ring of the picked look
  Color face;        // a look button's own colour

 private:
  Controller& controller_;
  ChannelAndCharacter& creation_;
};

}  // namespace kv
