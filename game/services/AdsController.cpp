/*
 * Keeps one current advert per format and passes show and hide requests to the ads service. Awake
 * initialises the service before requesting the three loads. Both full-screen formats go through
 * ShowFullScreen, which on success arranges for the matching request method to replace the closed
 * advert; the banner is requested in Awake alone and afterwards just shown, hidden or covered.
 */
#include "game/services/AdsController.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/services/AdsService.h"
#include "engine/services/Advert.h"

void AdsController::Awake() {
  world().DontDestroyOnLoad(object());
  Ads().Initialize([] {});
  RequestBanner();
  RequestInterstitial();
  RequestRewardedAd();
}

eng::AdsService& AdsController::Ads() const { return world().GetSystem<eng::AdsService>(); }

void AdsController::RequestBanner() {
  bannerView = std::make_shared<eng::Advert>(eng::AdFormat::Banner, Ads().settings().bannerUnitId);
  Ads().Load(bannerView);
}

void AdsController::ShowBanner() {
  if (bannerView) Ads().Show(bannerView);
}

void AdsController::HideBanner() {
  if (bannerView) Ads().Hide(bannerView);
}

void AdsController::RequestInterstitial() {
  interstitial = std::make_shared<eng::Advert>(eng::AdFormat::Interstitial, Ads().settings().interstitialUnitId);
  Ads().Load(interstitial);
}

bool AdsController::ShowInterstitial() { return ShowFullScreen(interstitial, &AdsController::RequestInterstitial); }

void AdsController::RequestRewardedAd() {
  rewardedAd = std::make_shared<eng::Advert>(eng::AdFormat::Rewarded, Ads().settings().rewardedUnitId);
  Ads().Load(rewardedAd);
}

bool AdsController::ShowRewardedAd() { return ShowFullScreen(rewardedAd, &AdsController::RequestRewardedAd); }

void AdsController::CoverBanner(bool covered) {
  // Covers are counted, so two overlapping panels need two releases: 2, then 1 and still covered,
  // then 0. The floor of 0 keeps a surplus release from cancelling the next cover.
  bannerCovers = std::max(0, bannerCovers + (covered ? 1 : -1));
  Ads().SetBannerCovered(bannerCovers > 0);
}

bool AdsController::AdvertOnScreen() const { return Ads().Showing() != nullptr; }

bool AdsController::ShowFullScreen(const std::shared_ptr<eng::Advert>& advert, void (AdsController::*reload)()) {
  // On false no close handler is attached, so the current advert stays in place for a later try.
  if (!advert || !advert->IsLoaded() || !Ads().Show(advert)) return false;
  // Through a handle: the advert may close after this controller is gone.
  advert->OnClosed([self = eng::Ref<AdsController>(this), reload] {
    if (AdsController* controller = self.get()) (controller->*reload)();
  });
  return true;
}
