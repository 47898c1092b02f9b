#include "engine/content/Factory.h"
#include "game/GameComponents.h"

void RegisterServiceComponents(eng::Factory& factory) {
  (void)factory;
}
