#include "engine/content/Factory.h"
#include "game/GameComponents.h"

void RegisterLevelComponents(eng::Factory& factory) {
  (void)factory;
}
