/*
 * Hands the factory one type under a string equal to its class name.
 */
#include "game/audio/SettingsComponents.h"

#include "engine/content/Factory.h"
#include "game/audio/SettingsController.h"

void RegisterSettings(eng::Factory& factory) { factory.Register<SettingsController>("SettingsController"); }
