// ChannelAndCharacter: the creation of the channel (an icon and a name) and of the
// character (a type, a look and a name) before the game proper begins, and the
// choice at every start between the creation menu and the computer's desktop.
#pragma once

#include <string>
#include <vector>

#include "platform/Scene.h"

namespace kv {

class Controller;

class ChannelAndCharacter final : public Behaviour {
 public:
  static constexpr int kNone = 100;  // no icon or look picked

  ChannelAndCharacter(ViewObject& object, Controller& controller)
      : Behaviour(object), controller(&controller) {}

  void start() override;
  void SelectIconChannel(ViewObject& icon);
  void CreateChannel();
  void SelectGender(ViewObject& type);
  void SelectIconCharacter(ViewObject& look);
  void CreateCharacter();
  void ResumeGame();

  // The sprite of a character look, or empty when the type or look is not in the tables.
  std::string characterSprite(int type, int look) const;
  std::string channelSprite(int icon) const;

  ViewObject* ChannelAndCharacterMenuCreating = nullptr;
  std::vector<ViewObject*>
      ChannelAndCharacterMenuCreatingOBJ;  // 0, 1 character; 2, 3 channel; 4 continue
  ViewObject* ChannelCreating = nullptr;
  ViewObject* CharacterCreating = nullptr;
  ViewObject* NameChannel = nullptr;
  ViewObject* NameCharacter = nullptr;
  std::vector<ViewObject*> CharacterIco;          // 0 the preview
  std::vector<ViewObject*> characterLookButtons;  // the look buttons, by look number
  std::vector<std::string> channelIcons;          // sprites by icon number
  struct CharacterIcons {
    std::vector<std::string> characterIco_;  // sprites by look number
  };
  std::vector<CharacterIcons> characterIcons;  // by character type
  int selectedIco = kNone;
  int selectedChar = kNone;
  ViewObject* previousIcon = nullptr;
  Controller* controller;
};

}  // namespace kv
