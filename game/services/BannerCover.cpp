/*
 * Reports the cover to the ads controller in matching pairs, on enable and on disable, and does
 * nothing when no controller exists.
 */
#include "game/services/BannerCover.h"

#include "game/services/AdsController.h"

void BannerCover::OnEnable() {
  if (AdsController* ads = AdsController::Instance()) ads->CoverBanner(true);
}

void BannerCover::OnDisable() {
  if (AdsController* ads = AdsController::Instance()) ads->CoverBanner(false);
}
