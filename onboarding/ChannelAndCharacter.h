// SPDX-License-Identifier: MIT
// ChannelAndCharacter: the creation of the channel (an icon and a name) and of the
// character (a type, a look and a name) before the game proper begins, and the
// choice at every start between the creation menu and the computer's desktop.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/FeatureContext.h"
#include "platform/Scene.h"
#include "platform/Types.h"

namespace kv {

class ChannelAndCharacter final : public Behaviour {
 public:
  static constexpr int kNone = 100;  // no icon or look picked

  // `clrs` is the scene's colour table; `buttonsCall` the screen navigator, which
  // closes a finished form and opens the desktop.
  ChannelAndCharacter(ViewObject& object, const FeatureContext& context,
                      const std::vector<Color>& clrs,
                      std::function<void(const std::string&)> buttonsCall)
      : Behaviour(object), context_(context), clrs_(clrs), buttonsCall_(std::move(buttonsCall)) {}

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
  ViewObject* MonitorPanel = nullptr;  // the desktop, shown when both exist at the start

 private:
  FeatureContext context_;
  const std::vector<Color>& clrs_;
  std::function<void(const std::string&)> buttonsCall_;
};

}  // namespace kv
