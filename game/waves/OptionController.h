#pragma once
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "game/const/Common.h"
#include "game/core/Singleton.h"

class Option;

// Holds the current wave's answer cards for the rest of the game scene.
class OptionController : public Singleton<OptionController> {
 public:
  // Destroys the previous cards, takes `option` and hides it at once when the current wave data
  // says hideOptionOnLoad.
  void Init(eng::Object& option);
  // Destroys the current cards, if any.
  void Destroy();
  // Shows or hides the current cards; nothing when there are none.
  void SetActive(bool state);
  // These three need live cards (std::logic_error otherwise).
  void ShowOverlay();
  void ShowImg();
  // PASS until the first tap.
  Const::Common::WAVE_STATE GetState();

  eng::Object* CurrentOption() const { return currentOption.get(); }

 private:
  Option& Cards() const;

  eng::Ref<eng::Object> currentOption;
};
