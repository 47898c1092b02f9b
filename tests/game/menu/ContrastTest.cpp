#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/backend/OffscreenFrame.h"
#include "engine/ui/UiText.h"
#include "game/const/Common.h"
#include "game/menu/MenuController.h"
#include "game/popups/PauseController.h"
#include "game/popups/PopupController.h"
#include "game/services/AdsController.h"
#include "tests/game/menu/ContentWorld.h"

namespace {

using content_test::ContentWorld;
using POPUP = Const::Common::POPUP;

// WCAG 2.1 relative luminance of an sRGB pixel.
double Luminance(const uint8_t* p) {
  auto channel = [](uint8_t v) {
    const double c = v / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(p[0]) + 0.7152 * channel(p[1]) + 0.0722 * channel(p[2]);
}

double Ratio(const uint8_t* a, const uint8_t* b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Large text, for which 3:1 is enough: 14 pt bold or 18 pt, at three design pixels to a CSS
// pixel (a phone 360 CSS pixels wide shows the 1080 design pixels).
bool Large(const eng::UiText& t) { return t.FontSize() >= (t.Bold() ? 56 : 72); }

struct Measured {
  std::string text;
  double ratio;
  double needed;
};

// Every visible text under `root`, measured on rendered frames: the frame as shown, and the frame
// with only that text blanked, which is its background. The glyphs' cores (the pixels farthest
// from the background) are compared with the background under them; the text is as legible as
// its worst 5% of those pixels. Texts drawn nowhere (covered) are not seen, so not measured.
std::vector<Measured> MeasureTexts(eng::World& world, eng::Object& root, const std::string& shot) {
  std::vector<eng::UiText*> texts;
  world.ForEach<eng::UiText>([&](eng::UiText& t) {
    if (!t.IsActiveAndEnabled() || t.Text().empty() || t.color().a <= 0) return;
    for (eng::Object* o = &t.object(); o; o = o->Parent())
      if (o == &root) return texts.push_back(&t);
  });
  eng::OffscreenFrame frame;
  frame.Render(world);
  if (!shot.empty()) frame.SavePng(shot);
  const std::vector<uint8_t> shown = frame.Pixels();
  std::vector<Measured> out;
  for (eng::UiText* t : texts) {
    const std::string text = t->Text();
    t->SetText("");
    frame.Render(world);
    t->SetText(text);
    const std::vector<uint8_t> bare = frame.Pixels();
    std::vector<std::pair<int, size_t>> changed;  // distance from the background, pixel offset
    int farthest = 0;
    for (size_t i = 0; i < shown.size(); i += 4) {
      const int d = std::abs(shown[i] - bare[i]) + std::abs(shown[i + 1] - bare[i + 1]) + std::abs(shown[i + 2] - bare[i + 2]);
      if (d == 0) continue;
      changed.emplace_back(d, i);
      farthest = std::max(farthest, d);
    }
    if (changed.empty()) continue;
    std::vector<double> ratios;
    for (auto [d, i] : changed)
      if (d * 10 >= farthest * 9) ratios.push_back(Ratio(&shown[i], &bare[i]));
    std::sort(ratios.begin(), ratios.end());
    out.push_back({text, ratios[ratios.size() / 20], Large(*t) ? 3.0 : 4.5});
  }
  return out;
}

// With BA_SCREENSHOTS=DIR each screen's frame is also saved there as NAME.png (names with dashes).
std::string ShotFile(const char* screen) {
  const char* dir = std::getenv("BA_SCREENSHOTS");
  if (!dir || !*dir) return "";
  std::string name = screen;
  std::replace(name.begin(), name.end(), ' ', '-');
  return std::string(dir) + "/" + name + ".png";
}

struct Screen {
  const char* name;
  // Opens the screen and names the root of what it shows on top.
  std::function<std::string(ContentWorld&)> open;
};

std::string Menu(ContentWorld& w, const std::string& tap, const std::string& root, int level = 4) {
  w.store->SetInt("INDEX_PASSED", level);
  w.store->SetInt("INDEX_LEVEL", level);
  w.store->SetInt("COIN", 1234);
  w.AddServices();
  w.world.LoadSceneNow("Menu");
  w.Play(0.5);
  if (!tap.empty()) w.Tap(tap);
  w.Step(3);
  return root;
}

std::string Popup(ContentWorld& w, POPUP type, const std::string& root) {
  w.store->SetInt("COIN", 250);
  w.AddServices();
  w.AddGameScene();
  PopupController::Require().Init(type);
  w.Play(2.5);  // every control is shown
  return root;
}

TEST(Contrast, EveryTextOnEveryScreenStandsOutFromItsBackground) {
  const Screen screens[] = {
      {"home", [](ContentWorld& w) { return Menu(w, "", "MenuCanvas/Home"); }},
      {"settings", [](ContentWorld& w) { return Menu(w, "MenuCanvas/Home/SettingsButton", "MenuCanvas/Settings"); }},
      {"level grid", [](ContentWorld& w) { return Menu(w, "MenuCanvas/Home/LevelsButton", "MenuCanvas/Level"); }},
      {"level grid scrolled",
       [](ContentWorld& w) { return Menu(w, "MenuCanvas/Home/LevelsButton", "MenuCanvas/Level", 13); }},
      {"quit question",
       [](ContentWorld& w) {
         Menu(w, "", "");
         MenuController::Require().AskQuit();
         return std::string("MenuCanvas/QuitPanel");
       }},
      {"level complete", [](ContentWorld& w) { return Popup(w, POPUP::COMPLETE, "CompletePopup"); }},
      {"continue", [](ContentWorld& w) { return Popup(w, POPUP::CONTINUE, "ContinuePopup"); }},
      {"game over", [](ContentWorld& w) { return Popup(w, POPUP::GAME_OVER, "GameOverPopup"); }},
      {"pause",
       [](ContentWorld& w) {
         w.AddServices();
         w.content->BuildScene(w.world, "Game");
         w.Step(2);
         PauseController::Require().Pause("control");
         w.Step();
         return std::string("Pause/Panel");
       }},
      {"pause control",
       [](ContentWorld& w) {
         w.AddServices();
         w.content->BuildScene(w.world, "Game");
         w.Step(2);
         return std::string("Pause");
       }},
      {"rewarded advert",
       [](ContentWorld& w) {
         Menu(w, "", "");
         w.Play(1.5);
         AdsController::Require().ShowRewardedAd();
         w.Play(w.world.GetSystem<eng::AdsService>().settings().closableAfterSeconds + 0.1);
         return std::string("AdsOverlay/Advert");
       }},
      {"interstitial advert",
       [](ContentWorld& w) {
         Menu(w, "", "");
         w.Play(1.5);
         AdsController::Require().ShowInterstitial();
         w.Play(w.world.GetSystem<eng::AdsService>().settings().closableAfterSeconds + 0.1);
         return std::string("AdsOverlay/Advert");
       }},
      {"banner",
       [](ContentWorld& w) {
         Menu(w, "", "");
         AdsController::Require().ShowBanner();
         w.Play(1.5);
         return std::string("AdsOverlay/Banner");
       }},
  };
  for (const Screen& screen : screens) {
    SCOPED_TRACE(screen.name);
    ContentWorld w;
    const std::string root = screen.open(w);
    const std::vector<Measured> texts = MeasureTexts(w.world, w.Find(root), ShotFile(screen.name));
    EXPECT_GE(texts.size(), 1u) << "no text measured";
    for (const Measured& m : texts)
      EXPECT_GE(m.ratio, m.needed) << "'" << m.text << "' is " << m.ratio << ":1 on its background";
  }
}

}  // namespace
