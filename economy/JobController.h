// JobController: the clicker jobs. For now it only holds the job table whose
// names the language pass fills; the jobs' behaviour comes with the job feature.
#pragma once

#include <string>
#include <vector>

#include "platform/Scene.h"

namespace kv {

class JobController final : public Behaviour {
 public:
  struct JobsVariants {
    std::string nameJob;  // jobs 0 to 2 take the texts of their job keys
  };

  explicit JobController(ViewObject& object) : Behaviour(object) {}

  std::vector<JobsVariants> jobsVariants;  // index = job number
};

}  // namespace kv
