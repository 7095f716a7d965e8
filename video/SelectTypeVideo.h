// The choice of what the next video (or stream) is about: the video type
// dropdown of the setup panel and the stream type chooser of the stream panel.
#pragma once

#include <string>
#include <vector>

#include "platform/Scene.h"

namespace kv {

class LanguagesManager;

class Controller;

class SelectTypeVideo final : public Behaviour {
 public:
  SelectTypeVideo(ViewObject& object, Controller& controller)
      : Behaviour(object), controller(&controller) {}

  void start() override;  // names the stream types in the current language
  // The name of stream type v (1 to 9) in the current language.
  static std::string StreamTypeText(const LanguagesManager& lang, int v);

  void Dropdown_indexChanged(int index);
  void DropDown_StreamIndexChanged(int v);
  void Do(const std::string& type);

  std::vector<ViewObject*> BGs;       // overlays of the setup panel; 0 covers the game chooser
  ViewObject* CreateVideo = nullptr;  // the create button
  ViewObject* SelectGame = nullptr;   // the stream's game chooser button; child 0 its picture
  ViewObject* SelectType = nullptr;   // the stream type chooser
  ViewObject* Galka = nullptr;        // the stream has what it needs
  ViewObject* SelectedTypeOrGameOfStream = nullptr;
  ViewObject* StreamTypeDropdown = nullptr;
  Controller* controller;
  int indexSelectedTypeStream = 0;
};

}  // namespace kv
