/*
 * Leaves the component types to each folder's own function, so only a new folder needs another
 * call here.
 */
#include "game/GameComponents.h"

void RegisterGameComponents(eng::Factory& factory) {
  RegisterCoreComponents(factory);
  RegisterWaveComponents(factory);
  RegisterAudioComponents(factory);
  RegisterEffectComponents(factory);
  RegisterPopupComponents(factory);
  RegisterMenuComponents(factory);
  RegisterServiceComponents(factory);
  RegisterLevelComponents(factory);
}
