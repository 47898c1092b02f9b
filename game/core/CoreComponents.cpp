#include "engine/content/Factory.h"
#include "game/GameComponents.h"

void RegisterCoreComponents(eng::Factory& factory) {
  (void)factory;
}
