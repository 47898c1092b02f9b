#pragma once
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "game/core/Singleton.h"

// Holds the current level's progress bar for the rest of the game scene.
class ProgressBarController : public Singleton<ProgressBarController> {
 public:
  // Destroys the previous bar and takes `progressBar`.
  void Init(eng::Object& progressBar);
  // Destroys the current bar, if any.
  void Destroy();
  // Shows or hides the current bar; nothing when there is none.
  void SetActive(bool state);
  // Marks the current wave on the current bar; nothing when there is none.
  void SetState();

  eng::Object* CurrentProgressBar() const { return currentProgressBar.get(); }

 private:
  eng::Ref<eng::Object> currentProgressBar;
};
