/*
 * Ties the level and its wave to the factory; each string must match the name content uses.
 */
#include "game/levels/level03/Level03Components.h"

#include "engine/content/Factory.h"
#include "game/levels/level03/Level3.h"
#include "game/levels/level03/Wave1.h"

void RegisterLevel03Components(eng::Factory& factory) {
  factory.Register<Map2::Level3::Level3>("Map2::Level3::Level3");
  factory.Register<Map2::Level3::Wave1>("Map2::Level3::Wave1");
}
