/*
 * Registers the second level and its wave, whose Level2 qualifier avoids a clash with Level 1's
 * Wave1.
 */
#include "game/levels/level02/Level02Components.h"

#include "engine/content/Factory.h"
#include "game/levels/level02/Level2.h"
#include "game/levels/level02/Wave1.h"

void RegisterLevel02Components(eng::Factory& factory) {
  factory.Register<Map2::Level2::Level2>("Map2::Level2::Level2");
  factory.Register<Map2::Level2::Wave1>("Map2::Level2::Wave1");
}
