/*
 * Registers three service components with the content factory, each under a string equal to its
 * class name; renaming a class does not change its string.
 */
#include "engine/content/Factory.h"
#include "game/GameComponents.h"
#include "game/services/AdsController.h"
#include "game/services/AttributionStarter.h"
#include "game/services/BannerCover.h"

void RegisterServiceComponents(eng::Factory& factory) {
  factory.Register<AdsController>("AdsController");
  factory.Register<AttributionStarter>("AttributionStarter");
  factory.Register<BannerCover>("BannerCover");
}
