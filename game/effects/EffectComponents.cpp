/*
 * Registers the fading and flickering components by name, then passes the same factory on to the
 * scene effects' registration.
 */
#include "engine/content/Factory.h"
#include "game/GameComponents.h"
#include "game/effects/Dark.h"
#include "game/effects/Flickering.h"
#include "game/effects/SceneEffects.h"

void RegisterEffectComponents(eng::Factory& factory) {
  factory.Register<Dark>("Dark");
  factory.Register<Flickering>("Flickering");
  RegisterSceneEffects(factory);
}
