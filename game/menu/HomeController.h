#pragma once
#include "engine/content/Fields.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/UiText.h"

// The home panel: the stored coin balance, the stored level's label and the start control.
class HomeController : public eng::Component {
 public:
  HomeController();

  static void Fields(eng::FieldList<HomeController>& f) {
    f.Add("score", &HomeController::score);
    f.Add("level", &HomeController::level);
  }

  // Opens the "Game" scene at the stored level's first wave.
  void TapToStart();

 protected:
  // Writes the two texts once; they are not refreshed while the menu stays open.
  void Awake() override;

 private:
  eng::Ref<eng::UiText> score;
  eng::Ref<eng::UiText> level;
};
