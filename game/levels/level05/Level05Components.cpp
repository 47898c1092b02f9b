/*
 * Lets the factory create the level and its wave by name; the strings must match the content's.
 */
#include "game/levels/level05/Level05Components.h"

#include "engine/content/Factory.h"
#include "game/levels/level05/Level5.h"
#include "game/levels/level05/Wave1.h"

void RegisterLevel05Components(eng::Factory& factory) {
  factory.Register<Map2::Level5::Level5>("Map2::Level5::Level5");
  factory.Register<Map2::Level5::Wave1>("Map2::Level5::Wave1");
}
