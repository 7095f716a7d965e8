// SPDX-License-Identifier: MIT
// The choice of what the next video (or stream) is about: the video type
// dropdown of the setup panel and the stream type chooser of the stream panel.
#pragma once

#include <string>
#include <vector>

#include "platform/Scene.h"

namespace kv {

class LanguagesManager;
class VideoProduction;

class SelectTypeVideo final : public Behaviour {
 public:
  // The stream's choice of type and game belongs to the stream; this only sets it.
  struct StreamChoice {
    int& selectedGameToStream;
    int& index2;
  };
  SelectTypeVideo(ViewObject& object, VideoProduction& production, StreamChoice stream)
      : Behaviour(object), production(&production), stream_(stream) {}

  void start() override;  // names the stream types in the current language
  // Names the stream chooser's options in `lang`: at the start and on every language change.
  void NameStreamTypes(const LanguagesManager& lang);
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
  VideoProduction* production;  // holds the choices of the next video and stream
  int indexSelectedTypeStream = 0;

 private:
  StreamChoice stream_;
};

}  // namespace kv
