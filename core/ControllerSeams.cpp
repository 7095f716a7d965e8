// Calls from start-up and the clocks into subsystems that have no behaviour yet.
// Each one moves to its subsystem's folder when that subsystem is built.
#include "core/Controller.h"

namespace kv {}  // namespace kv
