#include "engine/content/Factory.h"
#include "game/GameComponents.h"

void RegisterAudioComponents(eng::Factory& factory) {
  (void)factory;
}
