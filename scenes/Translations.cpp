// Static labels registered for translation. Until texts are applied they keep
// the caption the builder gave them.
#include "scenes/MainScene.h"

namespace kv {

void registerTranslations(MainSceneBuild& /*b*/) {}

}  // namespace kv
