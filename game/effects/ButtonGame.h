#pragma once
#include "engine/core/Component.h"

// Gives the control on its object the click sound. The control's own action is bound separately.
class ButtonGame : public eng::Component {
 protected:
  void OnPointerClick() override;
};
