/*
 * Binds component types to the strings they are created by, on the factory it is given.
 * RegisterEffectComponents calls it last, after its own two types. The strings are independent of
 * the C++ names, so renaming a class does not rename it here.
 */
#include "game/effects/SceneEffects.h"

#include "engine/content/Factory.h"
#include "game/effects/BackgroundInfinite.h"
#include "game/effects/BulletFall.h"
#include "game/effects/ButtonGame.h"
#include "game/effects/Coop.h"
#include "game/effects/Countdown.h"
#include "game/effects/MainCamera.h"
#include "game/effects/ScaleLoop.h"
#include "game/effects/Shaking.h"

void RegisterSceneEffects(eng::Factory& factory) {
  factory.Register<ScaleLoop>("ScaleLoop");
  factory.Register<Shaking>("Shaking");
  factory.Register<BackgroundInfinite>("BackgroundInfinite");
  factory.Register<Countdown>("Countdown");
  factory.Register<Coop>("Coop");
  factory.Register<BulletFall>("BulletFall");
  factory.Register<MainCamera>("MainCamera");
  factory.Register<ButtonGame>("ButtonGame");
}
