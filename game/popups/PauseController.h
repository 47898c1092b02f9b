#pragma once
#include <cstdint>
#include <string>

#include "engine/content/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "game/core/Singleton.h"
#include "game/popups/HeldSounds.h"

// The pause of a level: its control, the back key and losing the window's focus show `panel` and
// hold the game clock (sequences, moves, countdowns) and every sound at the point they reached;
// resume lets them all go on from there. The panel offers resume, the two sound switches and the
// way back to the menu. Trace event "pause" {op: pause | resume, reason}.
class PauseController : public Singleton<PauseController> {
 public:
  PauseController();

  static void Fields(eng::FieldList<PauseController>& f) { f.Require("panel", &PauseController::panel); }

  // `reason` names what asked (control, back, focus) in the trace. Nothing happens when paused
  // or while a full-screen advert is up.
  void Pause(const std::string& reason);
  void Resume();
  // Resumes and opens the "Menu" scene.
  void BackToMenu();
  // The back key: pauses, or resumes when paused.
  void Back();
  bool IsPaused() const { return isPaused; }

 protected:
  // Pauses when the window loses focus, while this controller lives.
  void Awake() override;
  // A pause never outlives its level scene.
  void OnDestroy() override;

 private:
  eng::Ref<eng::Object> panel;
  bool isPaused = false;
  HeldSounds heldSounds;
  uint64_t focusHandler = 0;
};
