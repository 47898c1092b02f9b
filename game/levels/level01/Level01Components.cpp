/*
 * Registers the level and its wave; the qualified name keeps this Wave1 apart from the one in
 * Level 2.
 */
#include "game/levels/level01/Level01Components.h"

#include "engine/content/Factory.h"
#include "game/levels/level01/Level1.h"
#include "game/levels/level01/Wave1.h"

void RegisterLevel01Components(eng::Factory& factory) {
  factory.Register<Map2::Level1::Level1>("Map2::Level1::Level1");
  factory.Register<Map2::Level1::Wave1>("Map2::Level1::Wave1");
}
