#include "engine/content/Factory.h"
#include "game/GameComponents.h"
#include "game/levels/level01/Level01Components.h"

void RegisterLevelComponents(eng::Factory& factory) { RegisterLevel01Components(factory); }
