#pragma once
#include <memory>

#include "game/core/Singleton.h"

namespace eng {
class Advert;
class AdsService;
}  // namespace eng

// The game's only contact with the ads service, for the whole run. It loads one advert of each
// format when it is created and shows them on request; a shown interstitial or rewarded advert
// is replaced by a fresh load once the player closes it. An advert that has not loaded is simply
// not shown: callers go on either way, and no reward ever waits for or depends on an advert.
class AdsController : public Singleton<AdsController> {
 public:
  // Shown now or as soon as it has loaded.
  void ShowBanner();
  void HideBanner();
  void RequestInterstitial();
  // The two full-screen shows answer whether the advert went on screen.
  bool ShowInterstitial();
  void RequestRewardedAd();
  bool ShowRewardedAd();
  // A full-screen advert covers the game until the player closes it.
  bool AdvertOnScreen() const;
  // A dimmer or panel of the game over the banner's strip: the banner stays under it, off the
  // screen, until the last one has gone.
  void CoverBanner(bool covered);

 protected:
  // Survives scene loads; initialises the service and loads the three adverts.
  void Awake() override;

 private:
  void RequestBanner();
  // Shows a loaded full-screen advert; once closed, `reload` loads the next one of its format.
  bool ShowFullScreen(const std::shared_ptr<eng::Advert>& advert, void (AdsController::*reload)());
  eng::AdsService& Ads() const;

  std::shared_ptr<eng::Advert> bannerView;
  std::shared_ptr<eng::Advert> interstitial;
  std::shared_ptr<eng::Advert> rewardedAd;
  int bannerCovers = 0;
};
