#include "engine/content/Factory.h"
#include "game/GameComponents.h"

void RegisterWaveComponents(eng::Factory& factory) {
  (void)factory;
}
