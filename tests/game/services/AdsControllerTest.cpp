/*
 * Checks the game's advert controller on top of the ads service, with load and close times short
 * enough to step through. Creating the controller requests one advert of each format, and each
 * request ends as loaded or failed after the load time. Closing a shown full-screen advert makes
 * the controller request the next one. The tests follow this cycle through the order of the ads
 * trace lines, so the service has to be in the world before the controller is built.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/AdsService.h"
#include "game/services/AdsController.h"
#include "tests/game/PlayWorld.h"

namespace {

using game_test::OwnFolder;
using game_test::PlayWorld;

// Seconds from a request to its result; the tests run 0.1 s longer so that the result has surely
// arrived.
constexpr float kLoad = 1;
// Seconds an advert must have been on screen before the tests close it.
constexpr float kClosable = 3;

struct AdsWorld : PlayWorld {
  // A fill of 1 makes every request load, 0 makes every request fail.
  explicit AdsWorld(float fill = 1) : PlayWorld(OwnFolder()) {
    eng::AdsSettings s;
    s.bannerUnitId = "test-banner";
    s.interstitialUnitId = "test-interstitial";
    s.rewardedUnitId = "test-rewarded";
    s.fillRate = fill;
    s.loadSeconds = kLoad;
    s.closableAfterSeconds = kClosable;
    ads = &world.AddSystem<eng::AdsService>(world, s, 1);
    controller = &Build<AdsController>("Ads");
  }
  // "op format" of every ads event so far.
  std::vector<std::string> Ops() const {
    std::vector<std::string> out;
    for (const auto& e : EventFields("ads")) out.push_back(e["op"].get<std::string>() + " " + e["format"].get<std::string>());
    return out;
  }
  // The formats load side by side and their lines mix, so a test of one advert's cycle reads that
  // format alone.
  std::vector<std::string> OpsOf(const std::string& format) const {
    std::vector<std::string> out;
    for (const auto& e : EventFields("ads"))
      if (e["format"] == format) out.push_back(e["op"].get<std::string>());
    return out;
  }
  eng::AdsService* ads;
  AdsController* controller;
};

TEST(AdsController, LoadsOneAdvertOfEachFormatOnCreation) {
  AdsWorld g;
  EXPECT_TRUE(g.world.IsPersistent(g.controller->object()));
  EXPECT_EQ(g.Ops(), (std::vector<std::string>{"request banner", "request interstitial", "request rewarded"}));
  g.Run(kLoad + 0.1);
  // Three requests and three results.
  EXPECT_EQ(g.Ops().size(), 6u);
  EXPECT_EQ(g.OpsOf("rewarded"), (std::vector<std::string>{"request", "loaded"}));
}

TEST(AdsController, AShownAdvertIsReplacedByAFreshOneOnceClosed) {
  struct Case {
    const char* format;
    // A pointer to the member function lets both full-screen formats go through the same steps.
    bool (AdsController::*show)();
  };
  const Case cases[] = {{"rewarded", &AdsController::ShowRewardedAd},
                        {"interstitial", &AdsController::ShowInterstitial}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    AdsWorld g;
    EXPECT_FALSE((g.controller->*c.show)()) << "still loading: nothing shows, the caller goes on";
    EXPECT_EQ(g.ads->Showing(), nullptr);
    g.Run(kLoad + 0.1);
    EXPECT_TRUE((g.controller->*c.show)());
    ASSERT_NE(g.ads->Showing(), nullptr);
    EXPECT_TRUE(g.controller->AdvertOnScreen());
    EXPECT_FALSE((g.controller->*c.show)()) << "the same advert is on screen already";
    g.Run(kClosable + 0.1);
    // Stands in for the player closing the advert, which also starts the request for the next one.
    ASSERT_TRUE(g.ads->CloseShowing());
    EXPECT_FALSE(g.controller->AdvertOnScreen());
    EXPECT_FALSE((g.controller->*c.show)()) << "the fresh one has not loaded yet";
    g.Run(kLoad + 0.1);
    (g.controller->*c.show)();
    EXPECT_NE(g.ads->Showing(), nullptr);
    // Only two shows are listed: the three refused calls, while loading, while on screen and while
    // reloading, left no line.
    EXPECT_EQ(g.OpsOf(c.format),
              (std::vector<std::string>{"request", "loaded", "show", "closed", "request", "loaded", "show"}));
  }
}

TEST(AdsController, AnUnfilledAdvertIsNeitherShownNorRequestedAgain) {
  AdsWorld g(0);
  g.Run(kLoad + 0.1);
  g.controller->ShowRewardedAd();
  g.controller->ShowInterstitial();
  // Five times the load time, long enough for a repeated request to appear in the trace.
  g.Run(5);
  EXPECT_EQ(g.ads->Showing(), nullptr);
  EXPECT_EQ(g.OpsOf("rewarded"), (std::vector<std::string>{"request", "failed"}));
  EXPECT_EQ(g.OpsOf("interstitial"), (std::vector<std::string>{"request", "failed"}));
}

TEST(AdsController, TheBannerShowsOnceLoadedAndHides) {
  AdsWorld g;
  g.controller->ShowBanner();
  EXPECT_EQ(g.ads->overlay().Banner(), nullptr) << "not loaded yet";
  g.Run(kLoad + 0.1);
  ASSERT_NE(g.ads->overlay().Banner(), nullptr);
  EXPECT_TRUE(g.ads->overlay().Banner()->ActiveSelf());
  g.controller->HideBanner();
  EXPECT_FALSE(g.ads->overlay().Banner()->ActiveSelf());
  g.controller->ShowBanner();
  EXPECT_TRUE(g.ads->overlay().Banner()->ActiveSelf());
  // The first show stands before loaded because the controller passes it on at once and the banner
  // appears when it arrives. Hiding adds no line.
  EXPECT_EQ(g.OpsOf("banner"), (std::vector<std::string>{"request", "show", "loaded", "show"}));
}

}  // namespace
