/*
 * Registers the six wave-scene component classes with the factory, each under its class name as a
 * string.
 */
#include "engine/content/Factory.h"
#include "game/GameComponents.h"
#include "game/waves/CameraShake.h"
#include "game/waves/LevelMap.h"
#include "game/waves/Option.h"
#include "game/waves/OptionController.h"
#include "game/waves/Progress.h"
#include "game/waves/ProgressBarController.h"

void RegisterWaveComponents(eng::Factory& factory) {
  // The string is independent of the type, so renaming a class leaves its registered name
  // unchanged until the literal is edited too.
  factory.Register<LevelMap>("LevelMap");
  factory.Register<CameraShake>("CameraShake");
  factory.Register<Option>("Option");
  factory.Register<OptionController>("OptionController");
  factory.Register<Progress>("Progress");
  factory.Register<ProgressBarController>("ProgressBarController");
}
