/*
 * Fills the home panel from the stored progress and starts the game from it.
 */
#include "game/menu/HomeController.h"

#include <string>

#include "engine/core/World.h"
#include "engine/math/Saturating.h"
#include "engine/ui/UiText.h"
#include "game/core/Data.h"

HomeController::HomeController() { Expose("TapToStart", [this] { TapToStart(); }); }

void HomeController::Awake() {
  Data& data = Data::Require();
  score->SetText(std::to_string(data.Coin()));
  // The stored index counts from 0, so index 0 reads "Level 1".
  level->SetText("Level " + std::to_string(eng::SaturatingAdd(data.IndexLevel(), 1)));
}

void HomeController::TapToStart() {
  Data::Require().SetIndexWave(0);
  world().LoadScene("Game");
}
