// The nine point counters of the video being made and the store keys that
// freeze them while it is recorded and rendered: recording writes them, start-up
// reads them back, from this one table.
#pragma once

#include "controller/Controller.h"

namespace kv {

struct ProductionPointKey {
  const char* key;
  int Controller::*field;
};

inline constexpr ProductionPointKey kProductionPoints[] = {
    {"HumorPoints", &Controller::HumorPoints},
    {"CreativityPoints", &Controller::CreativityPoints},
    {"LampPoints", &Controller::LampPoints},
    {"CameraPoints", &Controller::cameraPoints},
    {"MontagePoints", &Controller::montagePoints},
    {"VoicePoints", &Controller::voicePoints},
    {"QualityPoints", &Controller::qualityPoints},
    {"BackgroundPoints", &Controller::BackgroundPoints},
    {"MusicPoints", &Controller::MusicPoints},
};

}  // namespace kv
