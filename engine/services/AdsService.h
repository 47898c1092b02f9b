#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/System.h"
#include "engine/math/Random.h"
#include "engine/services/AdsOverlay.h"
#include "engine/services/AdsSettings.h"
#include "engine/services/Advert.h"

namespace eng {

class World;

// Stand-in for a mobile ads SDK. Loads take `loadSeconds` of game time and fill with the share
// `fillRate` (drawn from a random source of its own, so adverts never shift the game's random
// sequence). Shown adverts appear as placeholders (AdsOverlay). Trace event "ads" with
// op request | loaded | failed | show | closed | tap (the banner's) and the format.
class AdsService : public System {
 public:
  // std::invalid_argument for a fill rate outside 0..1 or a negative time.
  AdsService(World& world, AdsSettings settings, uint32_t seed);

  const AdsSettings& settings() const { return settings_; }

  // Must come before the first load; `onComplete` runs in the next frame.
  void Initialize(std::function<void()> onComplete);

  // Starts loading a new advert (std::logic_error before Initialize or for an advert that was
  // loaded before). An advert with an empty unit id fails to load, with a warning.
  void Load(const std::shared_ptr<Advert>& advert);

  // A banner is shown now or as soon as it has loaded. A full-screen advert shows only when it
  // has loaded and no other one is on screen; false (and nothing happens) otherwise.
  bool Show(const std::shared_ptr<Advert>& advert);
  // Takes a banner off the screen; std::invalid_argument for another format.
  void Hide(const std::shared_ptr<Advert>& advert);
  // While covered (by a panel of the game's) a shown banner is off the screen, and back after.
  void SetBannerCovered(bool covered);

  // The player's close of the full-screen advert on screen; refused (false) until it is closable.
  bool CloseShowing();
  // The full-screen advert on screen, or nullptr.
  const Advert* Showing() const { return showing_.get(); }
  const AdsOverlay& overlay() const { return overlay_; }

  // Completes due loads.
  void LateTick(World& world, float dt) override;
  // Offers the close control, and closes by itself when auto-closing; every frame, paused or not.
  void EndFrame(World& world) override;

 private:
  void CompleteLoad(Advert& advert);
  void RefreshBanner();
  void Trace(std::string_view op, AdFormat format) const;

  World& world_;
  AdsSettings settings_;
  Random random_;
  bool initialized_ = false;
  std::function<void()> pendingInitCallback_;
  std::vector<std::weak_ptr<Advert>> loading_;
  std::weak_ptr<Advert> banner_;
  bool bannerCovered_ = false;
  std::shared_ptr<Advert> showing_;
  AdsOverlay overlay_;
};

}  // namespace eng
