#pragma once
#include "engine/core/Component.h"

// The loading scene's only behaviour: it opens the "Menu" scene.
class Loading : public eng::Component {
 protected:
  void Awake() override;
};
