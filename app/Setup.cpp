#include "app/Setup.h"

#include <spdlog/spdlog.h>

#include <chrono>
#include <string>

#include "app/AboutLine.h"
#include "app/Autoplay.h"
#include "app/FlagError.h"
#include "app/Options.h"
#include "engine/EngineComponents.h"
#ifndef __EMSCRIPTEN__
#include "engine/backend/OffscreenFrame.h"
#endif
#include "engine/content/Content.h"
#include "engine/core/World.h"
#include "engine/demo/DemoComponents.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/AppEvents.h"
#include "engine/render/SortingLayers.h"
#include "engine/services/AdsService.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/AttributionService.h"
#include "engine/services/ServiceSettings.h"
#include "engine/store/StoreSystem.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/GameComponents.h"
#include "game/audio/AudioController.h"
#include "game/const/Common.h"
#include "game/core/Data.h"
#include "game/core/Gamemanager.h"
#include "game/menu/MenuController.h"
#include "game/popups/PauseController.h"
#include "game/popups/PopupController.h"
#include "game/services/AdsController.h"
#include "game/services/AdvertHold.h"
#include "game/waves/OptionController.h"
#include "game/waves/ProgressBarController.h"

namespace app {

namespace {

std::shared_ptr<eng::ServiceSettings> LoadSettings(eng::Content& content) {
  return content.Asset<eng::ServiceSettings>("assets", "settings", [](const eng::Json& j, eng::BindContext& ctx) {
    auto s = std::make_shared<eng::ServiceSettings>();
    eng::BindFields(j, *s, ctx);
    return s;
  });
}

#ifdef __EMSCRIPTEN__
Autoplay::Screenshot ScreenshotWriter() { return nullptr; }  // the command line refuses --screenshot
#else
Autoplay::Screenshot ScreenshotWriter() {
  return [](eng::World& w, const std::string& file) {
    using Clock = std::chrono::steady_clock;
    auto ms = [](Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); };
    const Clock::time_point start = Clock::now();
    eng::OffscreenFrame frame;
    frame.Render(w);
    const Clock::time_point drawn = Clock::now();
    frame.SavePng(file);
    spdlog::info("screenshot {} at {:.3f} s: drawn in {:.1f} ms, written in {:.1f} ms", file, w.Time(), ms(start, drawn),
                 ms(drawn, Clock::now()));
  };
}
#endif

void AddGameSystems(eng::World& world, const Options& o) {
  DeclareContentRules(world.GetSystem<eng::Content>());
  world.AddSystem<eng::SortingLayers>(Const::Common::listLayer());
  world.AddSystem<eng::UiSystem>();
  world.AddSystem<eng::AppEvents>();
  world.AddSystem<eng::PhysicsSystem>();
  world.AddSystem<eng::TweenSystem>();
  auto settings = LoadSettings(world.GetSystem<eng::Content>());
  eng::AdsSettings ads = settings->ads;
  // With no one to close a full-screen advert, it closes itself once it may, unless asked not to.
  ads.autoClose = o.adsSelfClose.value_or(ads.autoClose || o.headless);
  world.AddSystem<eng::AdsService>(world, ads, world.config().seed);
  world.AddSystem<AdvertHold>();
  world.AddSystem<eng::AnalyticsService>(world, world.GetSystem<eng::StoreSystem>().store().File().parent_path());
  world.AddSystem<eng::AttributionService>(world, settings->attribution);
  world.AddSystem<Autoplay>(o.autoplay, ScreenshotWriter());
}

std::string Counted(size_t n, const char* noun) {
  return std::to_string(n) + " " + noun + (n == 1 ? "" : "s");
}

// --level and --wave inside the current map, whose size only the loaded game data knows: Data
// would quietly take a number outside it as the first level or wave.
void CheckLevelAndWave(const Data& data, const AutoplayOptions& a) {
  const MapData* map = data.CurrentMapData();
  const size_t levels = map ? map->listLevel.size() : 0;
  const int level = *a.level;
  if (static_cast<size_t>(level) > levels)
    throw FlagError("--level " + std::to_string(level) + ": the map has " + Counted(levels, "level"));
  const size_t waves = map->listLevel[level - 1].listWave.size();
  if (a.wave && static_cast<size_t>(*a.wave) > waves)
    throw FlagError("--wave " + std::to_string(*a.wave) + ": level " + std::to_string(level) + " has " +
                    Counted(waves, "wave"));
}

// The run-long objects first; then either the level asked for, as its level cell would open it
// (or as a paid continue reopens it at a later wave), or the first scene.
void Start(eng::World& world, const Options& o) {
  world.LoadSceneNow("Boot");
  if (!o.autoplay.level) {
    world.LoadSceneNow(o.scene);
    return;
  }
  Data& data = Data::Require();
  CheckLevelAndWave(data, o.autoplay);
  data.SetIndexLevel(*o.autoplay.level - 1);
  data.SetIndexWave(o.autoplay.wave.value_or(1) - 1);
  world.LoadSceneNow("Game");
}

// Escape closes a full-screen advert once it may be closed (and does nothing else while one is
// up); in a level it pauses or resumes; in the menu it closes the open panel or asks before
// quitting.
bool Back(eng::World& world) {
  if (auto* ads = world.FindSystem<eng::AdsService>(); ads && ads->Showing()) {
    ads->CloseShowing();
    return true;
  }
  if (auto* pause = PauseController::Instance()) {
    pause->Back();
    return true;
  }
  auto* menu = MenuController::Instance();
  return menu && menu->Back();
}

}  // namespace

void DeclareContentRules(eng::Content& content) {
  content.DeclareNames(std::string(eng::kSortingLayerNames), Const::Common::listLayer());
  content.RequireInScene<Data, AudioController, AdsController>("Boot");
  content.RequireInScene<Gamemanager, OptionController, PopupController, ProgressBarController>("Game");
}

Setup DefaultSetup() {
  Setup s;
  s.firstScene = "Loading";
  s.registrars = {eng::RegisterEngineComponents, eng::RegisterDemoComponents, RegisterGameComponents};
  s.systems = {AddGameSystems};
  s.start = Start;
  s.back = Back;
  s.sceneBuilt = ShowVersionInSettings;
  return s;
}

}  // namespace app
