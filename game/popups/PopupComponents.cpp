/*
 * Binds component names to their classes so that the factory can create them by name;
 * RegisterResultPopups adds the remaining popups.
 */
#include "engine/content/Factory.h"
#include "game/GameComponents.h"
#include "game/popups/GameOver.h"
#include "game/popups/PauseController.h"
#include "game/popups/PopupController.h"
#include "game/popups/ResultPopups.h"

void RegisterPopupComponents(eng::Factory& factory) {
  factory.Register<PopupController>("PopupController");
  factory.Register<GameOver>("GameOver");
  factory.Register<PauseController>("PauseController");
  RegisterResultPopups(factory);
}
