/*
 * Registers the controller under its content name and leaves the settings components to
 * RegisterSettings.
 */
#include "engine/content/Factory.h"
#include "game/GameComponents.h"
#include "game/audio/AudioController.h"
#include "game/audio/SettingsComponents.h"

void RegisterAudioComponents(eng::Factory& factory) {
  factory.Register<AudioController>("AudioController");
  RegisterSettings(factory);
}
