#include "engine/content/Factory.h"
#include "game/GameComponents.h"

void RegisterPopupComponents(eng::Factory& factory) {
  (void)factory;
}
