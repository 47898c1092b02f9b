/*
 * Makes the level and its wave known to the factory; a changed string breaks the content naming
 * it.
 */
#include "game/levels/level04/Level04Components.h"

#include "engine/content/Factory.h"
#include "game/levels/level04/Level4.h"
#include "game/levels/level04/Wave1.h"

void RegisterLevel04Components(eng::Factory& factory) {
  factory.Register<Map2::Level4::Level4>("Map2::Level4::Level4");
  factory.Register<Map2::Level4::Wave1>("Map2::Level4::Wave1");
}
