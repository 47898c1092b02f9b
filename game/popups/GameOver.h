#pragma once
#include "engine/content/Fields.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

// The game-over popup's root: it plays its sound, reports the failure and, so that a retry is not
// a blind guess, shows the picture (with its name) of the card that would have saved the boy. The
// game manager restarts the level, and destroys the popup with it, 3 seconds after showing it.
class GameOver : public eng::Component {
 public:
  static void Fields(eng::FieldList<GameOver>& f) {
    f.Add("hint", &GameOver::hint);
    f.Add("hintPicture", &GameOver::hintPicture);
  }

 protected:
  // On creation: the game-over sound (when there is a sound player), "fail_the_level" and the hint.
  void Awake() override;

 private:
  // A copy of the pass card's picture under hintPicture, and the hint shown; the hint stays hidden
  // when there are no cards to take it from.
  void ShowHint();

  eng::Ref<eng::Object> hint;         // optional: the group that shows the hint
  eng::Ref<eng::Object> hintPicture;  // where the picture's copy goes
};
