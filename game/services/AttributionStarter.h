#pragma once
#include "engine/core/Component.h"

// Starts the attribution service once, with the app token from the run's settings, in the
// production environment.
class AttributionStarter : public eng::Component {
 protected:
  // Survives scene loads; a token the service rejects leaves attribution off, with an error log.
  void Awake() override;
};
