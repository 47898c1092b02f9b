#pragma once
#include <functional>
#include <string>

#include "engine/core/Handle.h"
#include "engine/services/AdFormat.h"

namespace eng {

class Object;
class World;

// The adverts' placeholders as user-interface objects, drawn over everything the game shows: a
// strip at the bottom of the screen for the banner, and a full-screen panel for an interstitial
// or rewarded advert with a close control in its top right corner that appears when the advert
// may be closed. The objects survive scene loads, as an SDK's overlay does.
class AdsOverlay {
 public:
  static constexpr float kBannerHeight = 150;  // pixels of the design screen
  static constexpr float kCloseSize = 140;
  static constexpr float kCloseMargin = 40;  // from the top and right edges of the screen

  void SetBannerVisible(World& world, bool visible);
  // Replaces any full-screen panel; `onClose` runs when the close control is tapped.
  void ShowFullScreen(World& world, AdFormat format, std::function<void()> onClose);
  void SetClosable(bool closable);
  void HideFullScreen(World& world);

  // The placeholder objects, nullptr while absent (for drawing and for tests).
  Object* Banner() const { return banner_.get(); }
  Object* FullScreen() const { return fullScreen_.get(); }
  Object* CloseControl() const { return close_.get(); }

 private:
  Object& Root(World& world);

  Ref<Object> root_;
  Ref<Object> banner_;
  Ref<Object> fullScreen_;
  Ref<Object> close_;
};

}  // namespace eng
