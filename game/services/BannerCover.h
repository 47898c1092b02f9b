#pragma once
#include "engine/core/Component.h"

// On a dimmer or panel that spreads over the banner's strip: while it is up the banner is under
// it, so a tap there reaches the panel and never the advert.
class BannerCover : public eng::Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;
};
