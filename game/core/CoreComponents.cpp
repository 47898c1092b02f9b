/*
 * Registers the two core components under text names that are independent of the C++ class names.
 */
#include "engine/content/Factory.h"
#include "game/GameComponents.h"
#include "game/core/Data.h"
#include "game/core/Gamemanager.h"

void RegisterCoreComponents(eng::Factory& factory) {
  factory.Register<Data>("Data");
  factory.Register<Gamemanager>("Gamemanager");
}
