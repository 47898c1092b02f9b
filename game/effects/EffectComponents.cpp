#include "engine/content/Factory.h"
#include "game/GameComponents.h"

void RegisterEffectComponents(eng::Factory& factory) {
  (void)factory;
}
