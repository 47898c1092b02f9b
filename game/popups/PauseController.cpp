/*
 * Stops and restarts a level by changing four things together: the flag, the panel, the held
 * sounds and the world's pause. Pause and Resume both return early when there is nothing to
 * change, so a repeated request from the control, the back key or focus loss has no effect.
 */
#include "game/popups/PauseController.h"

#include "engine/core/World.h"
#include "engine/platform/AppEvents.h"
#include "game/services/AdsController.h"

PauseController::PauseController() {
  Expose("Pause", [this] { Pause("control"); });
  Expose("Resume", [this] { Resume(); });
  Expose("BackToMenu", [this] { BackToMenu(); });
}

void PauseController::Awake() {
  panel->SetActive(false);
  // The callback goes through a handle, and its id is kept so that OnDestroy can remove it.
  if (auto* app = world().FindSystem<eng::AppEvents>())
    focusHandler = app->AddFocusLostHandler([self = eng::Ref<PauseController>(this)] {
      if (PauseController* pause = self.get()) pause->Pause("focus");
    });
}

void PauseController::OnDestroy() {
  if (auto* app = world().FindSystem<eng::AppEvents>()) app->RemoveFocusLostHandler(focusHandler);
  if (isPaused) world().SetPaused(false);
}

void PauseController::Pause(const std::string& reason) {
  // A full-screen advert already holds the game, and its close control needs the clock running.
  AdsController* ads = AdsController::Instance();
  if (isPaused || (ads && ads->AdvertOnScreen())) return;
  isPaused = true;
  panel->SetActive(true);
  heldSounds.Hold(world());
  world().SetPaused(true);
  world().trace().Write("pause", {{"op", "pause"}, {"reason", reason}});
}

void PauseController::Resume() {
  if (!isPaused) return;
  isPaused = false;
  panel->SetActive(false);
  heldSounds.Release();
  world().SetPaused(false);
  world().trace().Write("pause", {{"op", "resume"}, {"reason", "resume"}});
}

void PauseController::BackToMenu() {
  // Resume does nothing when not paused, so the menu opens from either state.
  Resume();
  world().LoadScene("Menu");
}

void PauseController::Back() {
  if (isPaused)
    Resume();
  else
    Pause("back");
}
