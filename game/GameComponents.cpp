#include "game/GameComponents.h"

#include "engine/content/Factory.h"

void RegisterGameComponents(eng::Factory& factory) {
  RegisterCoreComponents(factory);
  RegisterWaveComponents(factory);
  RegisterAudioComponents(factory);
  RegisterEffectComponents(factory);
  RegisterPopupComponents(factory);
  RegisterMenuComponents(factory);
  RegisterServiceComponents(factory);
  // The level scripts, each registered beside its own code.
  factory.RegisterListed();
}
