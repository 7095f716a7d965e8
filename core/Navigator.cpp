// The screen navigator: every change of screen goes through ButtonsCall.
#include "core/Controller.h"

namespace kv {

void Controller::ButtonsCall(const std::string& name) {
  rt_.start(Wait(name, 0.5F));
  if (Zastavka != nullptr) Zastavka->setActive(true);
}

TimedTask Controller::Wait(const std::string& name, float delay) {
  return TimedTask{delay, [this, name] {
                     if (name == "MonitorPanel") {
                       MonitorPanel->setActive(true);
                       MainRoom->setActive(false);
                     } else if (name == "ExitMonitorPanel") {
                       MainRoom->setActive(true);
                       MonitorPanel->setActive(false);
                     }
                     rt_.start(TimedTask{0.5F, [this] { OffBackground(); }, "OffBackground"});
                   },
                   "Wait " + name};
}

void Controller::OffBackground() {
  if (Zastavka != nullptr) Zastavka->setActive(false);
}

}  // namespace kv
