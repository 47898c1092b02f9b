/*
 * Keeps a handle to one progress bar object and replaces, shows, hides or marks it, checking at
 * each use that the handle still resolves.
 */
#include "game/waves/ProgressBarController.h"

#include "engine/core/World.h"
#include "game/waves/Progress.h"

void ProgressBarController::Init(eng::Object& progressBar) {
  Destroy();
  currentProgressBar = eng::Ref<eng::Object>(&progressBar);
}

void ProgressBarController::Destroy() {
  if (eng::Object* bar = currentProgressBar.get()) world().Destroy(*bar);
}

void ProgressBarController::SetActive(bool state) {
  eng::Object* bar = currentProgressBar.get();
  if (!bar) return;
  bar->SetActive(state);
  world().trace().Write("bar", {{"op", state ? "show" : "hide"}});
}

void ProgressBarController::SetState() {
  // The component is looked up on the held bar, not through the Progress singleton, so the mark
  // lands on this bar; a bar without one is left alone.
  eng::Object* bar = currentProgressBar.get();
  if (Progress* progress = bar ? bar->GetComponent<Progress>() : nullptr) progress->SetState();
}
