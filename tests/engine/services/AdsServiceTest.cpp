/*
 * Drives AdsService on simulated time: an advert is loaded, shown and closed while the world is
 * stepped, and the tests check its state, the overlay objects and the traced operations. Fixture
 * holds the world, the UI and the service, and collects the trace lines in ops. Initialize must be
 * called before Load, but need not have completed. Waits are chosen to fall just before or after
 * the 0.5 s load time and the 2 s close time in Settings.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/services/AdsService.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"

namespace eng {
namespace {

// The valid base that tests copy and alter. The short, round times let a test cross them in a few
// 0.05 s steps.
AdsSettings Settings() {
  AdsSettings s;
  s.bannerUnitId = "unit-banner";
  s.interstitialUnitId = "unit-interstitial";
  s.rewardedUnitId = "unit-rewarded";
  s.loadSeconds = 0.5f;
  s.closableAfterSeconds = 2;
  return s;
}

// Members are built in the order they are declared, whatever the initializer list looks like: the
// UI system is added to the world before the ads service.
struct Fixture {
  explicit Fixture(AdsSettings s = Settings()) : ads(world.AddSystem<AdsService>(world, s, 1)) {
    world.trace().AddSink([this](const Trace::Fields& line) {
      // The line is const, and reading a missing key of a const JSON object is undefined, so an
      // "ads" line must carry both op and format.
      if (line["ev"] == "ads") ops.push_back(line["op"].get<std::string>() + " " + line["format"].get<std::string>());
    });
    ads.Initialize([] {});
  }
  void Run(double seconds) {
    // The small margin stops rounding in the summed t from adding a step: Run(0.6) is 12 steps of
    // 0.05.
    for (double t = 0; t < seconds - 1e-9; t += 0.05) world.Step(0.05);
  }
  // Only waits past the 0.5 s load time. The advert may come back Failed, which the no-fill test
  // relies on.
  std::shared_ptr<Advert> Loaded(AdFormat format, std::string unit) {
    auto advert = std::make_shared<Advert>(format, std::move(unit));
    ads.Load(advert);
    Run(0.6);
    return advert;
  }
  std::vector<std::string> ops;  // before the world, whose teardown may still write
  World world;
  UiSystem& ui = world.AddSystem<UiSystem>();
  AdsService& ads;
};

TEST(AdsService, SettingsOutOfRangeAreRejected) {
  struct Case {
    const char* name;
    void (*spoil)(AdsSettings&);
  };
  const Case cases[] = {{"fill above 1", [](AdsSettings& s) { s.fillRate = 1.5f; }},
                        {"negative fill", [](AdsSettings& s) { s.fillRate = -0.1f; }},
                        {"negative load time", [](AdsSettings& s) { s.loadSeconds = -1; }},
                        {"negative close time", [](AdsSettings& s) { s.closableAfterSeconds = -1; }}};
  // Each case spoils one field of otherwise valid settings, so the throw can only come from that
  // field.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world;
    AdsSettings s = Settings();
    c.spoil(s);
    EXPECT_THROW(AdsService(world, s, 1), std::invalid_argument);
  }
}

TEST(AdsService, LoadTakesItsLatencyAndHappensOncePerAdvert) {
  Fixture f;
  auto advert = std::make_shared<Advert>(AdFormat::Rewarded, "unit-rewarded");
  f.ads.Load(advert);
  EXPECT_EQ(advert->GetState(), Advert::State::Loading);
  f.Run(0.4);
  EXPECT_FALSE(advert->IsLoaded());
  f.Run(0.2);
  EXPECT_TRUE(advert->IsLoaded());
  // A second Load of the same advert throws, and the list below shows it traced no second request.
  EXPECT_THROW(f.ads.Load(advert), std::logic_error);
  EXPECT_EQ(f.ops, (std::vector<std::string>{"request rewarded", "loaded rewarded"}));

  World other;
  AdsService uninitialised(other, Settings(), 1);
  EXPECT_THROW(uninitialised.Load(std::make_shared<Advert>(AdFormat::Banner, "unit-banner")), std::logic_error);
}

TEST(AdsService, NoFillOrNoUnitIdFailsAndAFailedAdvertDoesNotShow) {
  struct Case {
    const char* name;
    float fill;
    const char* unit;
  };
  const Case cases[] = {{"no fill", 0, "unit-interstitial"}, {"no unit id", 1, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AdsSettings s = Settings();
    s.fillRate = c.fill;
    Fixture f(s);
    auto advert = f.Loaded(AdFormat::Interstitial, c.unit);
    EXPECT_EQ(advert->GetState(), Advert::State::Failed);
    EXPECT_FALSE(f.ads.Show(advert));
    EXPECT_EQ(f.ads.Showing(), nullptr);
    EXPECT_EQ(f.ops, (std::vector<std::string>{"request interstitial", "failed interstitial"}));
  }
}

TEST(AdsService, PartialFillIsReplayedBySeed) {
  auto fills = [](uint32_t seed) {
    World world;
    AdsSettings s = Settings();
    s.fillRate = 0.5f;
    // With no latency, one short step settles each advert before the next is requested.
    s.loadSeconds = 0;
    AdsService& ads = world.AddSystem<AdsService>(world, s, seed);
    ads.Initialize([] {});
    std::vector<bool> out;
    for (int i = 0; i < 40; ++i) {
      auto advert = std::make_shared<Advert>(AdFormat::Rewarded, "unit-rewarded");
      ads.Load(advert);
      world.Step(0.01);
      out.push_back(advert->IsLoaded());
    }
    return out;
  };
  auto first = fills(3);
  EXPECT_EQ(first, fills(3));
  int filled = static_cast<int>(std::count(first.begin(), first.end(), true));
  // About 20 of 40 are expected. The wide bounds only rule out a rate that fills nearly none or
  // nearly all, and the fixed seed keeps the result the same on each run.
  EXPECT_GT(filled, 5);
  EXPECT_LT(filled, 35);
}

// Each full-screen format, closed by a tap at its close control's point on the screen.
TEST(AdsService, FullScreenAdvertBlocksTheGameAndClosesByItsControlAfterTheWait) {
  for (AdFormat format : {AdFormat::Rewarded, AdFormat::Interstitial}) {
    const std::string name(AdFormatName(format));
    SCOPED_TRACE(name);
    Fixture f;
    auto advert = f.Loaded(format, "unit-" + name);
    int closedCalls = 0;
    ASSERT_TRUE(f.ads.Show(advert));
    advert->OnClosed([&] { ++closedCalls; });
    // Loading the second advert uses 0.6 s of the first one's wait. With the 1.5 s below that
    // makes 2.1 s, just past the 2 s limit.
    EXPECT_FALSE(f.ads.Show(f.Loaded(format, "unit-" + name))) << "one at a time";

    const AdsOverlay& overlay = f.ads.overlay();
    ASSERT_NE(overlay.FullScreen(), nullptr);
    EXPECT_EQ(f.ui.HitTest(f.world, {100, 100}), overlay.FullScreen()) << "the panel takes taps meant for the game";
    EXPECT_FALSE(overlay.CloseControl()->ActiveSelf());
    EXPECT_FALSE(f.ads.CloseShowing()) << "not closable yet";

    f.Run(1.5);  // 2 s after showing
    ASSERT_TRUE(overlay.CloseControl()->ActiveSelf());
    const ScreenRect r = overlay.CloseControl()->GetComponent<UiRect>()->Rect();
    EXPECT_TRUE(r.left >= 0 && r.bottom >= 0 && r.right <= kScreenWidth && r.top <= kScreenHeight) << "on the screen";
    // The control must lie above the panel that covers the screen, or the tap would hit the panel
    // and close nothing.
    EXPECT_EQ(f.ui.HitTest(f.world, r.Center()), overlay.CloseControl());
    f.ui.Click(r.Center());
    f.world.Step(0.05);
    EXPECT_EQ(closedCalls, 1);
    EXPECT_EQ(advert->GetState(), Advert::State::Closed);
    EXPECT_EQ(f.ads.Showing(), nullptr);
    EXPECT_EQ(overlay.FullScreen(), nullptr);
    EXPECT_EQ(f.world.Find("AdsOverlay/Advert"), nullptr);
    EXPECT_FALSE(f.ads.Show(advert)) << "an advert shows once";
    EXPECT_EQ(f.ops.back(), "closed " + name);
  }
}

TEST(AdsService, HeadlessAdvertClosesItselfOnceClosable) {
  AdsSettings s = Settings();
  s.autoClose = true;
  Fixture f(s);
  auto advert = f.Loaded(AdFormat::Interstitial, "unit-interstitial");
  f.ads.Show(advert);
  // 1.9 s is short of the 2 s limit; the next 0.2 s passes it, and the advert closes without a
  // tap.
  f.Run(1.9);
  EXPECT_EQ(advert->GetState(), Advert::State::Showing);
  f.Run(0.2);
  EXPECT_EQ(advert->GetState(), Advert::State::Closed);
}

TEST(AdsService, BannerIsAStripAtTheBottomOnceLoadedAndShown) {
  Fixture f;
  auto banner = std::make_shared<Advert>(AdFormat::Banner, "unit-banner");
  f.ads.Load(banner);
  f.ads.Show(banner);
  // Show came before the load finished, so it is remembered and the strip appears once the advert
  // has loaded.
  EXPECT_EQ(f.ads.overlay().Banner(), nullptr);
  f.Run(0.6);
  Object* strip = f.ads.overlay().Banner();
  ASSERT_NE(strip, nullptr);
  EXPECT_TRUE(strip->ActiveInHierarchy());
  // The position is the strip's centre, so half its height puts its lower edge on the screen's
  // bottom.
  EXPECT_FLOAT_EQ(strip->Position().y, AdsOverlay::kBannerHeight / 2);
  EXPECT_FLOAT_EQ(strip->Position().x, kScreenWidth / 2);
  f.world.LoadSceneNow("Next");
  EXPECT_TRUE(f.ads.overlay().Banner()) << "the overlay survives scene loads";
  f.ads.Hide(banner);
  // Hiding switches the strip off but keeps the object, which is read here through the pointer
  // taken before the scene load.
  EXPECT_FALSE(strip->ActiveSelf());
  EXPECT_THROW(f.ads.Hide(std::make_shared<Advert>(AdFormat::Rewarded, "unit-rewarded")), std::invalid_argument);
}

TEST(AdsService, InitializeCompletesInTheNextFrame) {
  World world;
  AdsService& ads = world.AddSystem<AdsService>(world, Settings(), 1);
  bool done = false;
  ads.Initialize([&] { done = true; });
  // The callback must not run inside Initialize itself, only in a later step.
  EXPECT_FALSE(done);
  world.Step(0.05);
  EXPECT_TRUE(done);
}

}  // namespace
}  // namespace eng
