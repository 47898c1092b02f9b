#pragma once
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/audio/synth/ClipSynth.h"
#include "engine/content/Content.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/services/AdsService.h"
#include "engine/services/AnalyticsService.h"
#include "engine/store/StoreSystem.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/audio/AudioController.h"
#include "game/core/Data.h"
#include "game/core/Gamemanager.h"
#include "game/popups/PopupController.h"
#include "game/services/AdsController.h"
#include "game/waves/OptionController.h"
#include "game/waves/ProgressBarController.h"
#include "tests/game/PlayWorld.h"

namespace content_test {

using Json = nlohmann::json;

// The configuration asset for one map of `levels` levels of `waves` waves each, with the real
// popup templates. Levels carry no scene content: the game manager skips it with a warning.
inline Json GameData(int levels, int waves = 2, bool isBeta = false) {
  Json waveList = Json::array();
  for (int w = 0; w < waves; ++w) waveList.push_back(Json::object());
  Json levelList = Json::array();
  for (int i = 0; i < levels; ++i) levelList.push_back({{"type", "BOY2"}, {"listWave", waveList}});
  return {{"useKeyValueStore", true},
          {"isBeta", isBeta},
          {"listMap", {{{"listLevel", levelList}}}},
          {"listPopup",
           {{{"type", "COMPLETE"}, {"popup", "popups/complete"}},
            {{"type", "GAME_OVER"}, {"popup", "popups/gameover"}},
            {{"type", "CONTINUE"}, {"popup", "popups/continue"}}}}};
}

// The game test world over the real content folder with the systems the popups and the menu lean
// on: pointer input, tweens, the ads stand-in with `ads` and the analytics stand-in. Scene loads of
// "Menu" and "Loading" build the real scenes; any other scene is only recorded (world.SceneName()).
class ContentWorld : public game_test::PlayWorld {
 public:
  explicit ContentWorld(Json gameData = GameData(20), eng::AdsSettings ads = {"banner", "interstitial", "rewarded"})
      : PlayWorld({.scene = std::nullopt,
                   .systems =
                       [ads](eng::World& w) {
                         w.AddSystem<eng::UiSystem>();
                         w.AddSystem<eng::TweenSystem>();
                         w.AddSystem<eng::AdsService>(w, ads, 7u);
                         const auto& folder = w.GetSystem<eng::StoreSystem>().store().File().parent_path();
                         w.AddSystem<eng::AnalyticsService>(w, folder);
                       }}),
        store(&PlayWorld::store()),
        gameData_(std::move(gameData)) {
    world.SetSceneLoader([this](eng::World& w, const std::string& name) {
      if (name == "Menu" || name == "Loading") content->BuildScene(w, name);
    });
  }

  // Data, the sound player and the ads controller on one object that survives scene loads.
  void AddServices() {
    std::vector<std::string> clips;
    for (const auto& e : eng::ClipSynth::Entries()) clips.emplace_back(e.name);
    world.BeginBuild();
    eng::Object& o = world.CreateObject("Services");
    data = &Bind<Data>(o, {{"gameData", gameData_}});
    audio = &Bind<AudioController>(o, {{"audioClips", clips}});
    Bind<AdsController>(o, {});
    world.EndBuild(o);
  }

  // The game scene's controllers, a main camera at x = cameraX and the game manager, which
  // builds its first run in the next frame.
  void AddGameScene(float cameraX = 0) {
    world.BeginBuild();
    eng::Object& scene = world.CreateObject("GameScene");
    eng::Object& camera = world.CreateObject("Main Camera", &scene);
    camera.SetLocalPosition({cameraX, 0, -10});
    Bind<eng::Camera>(camera, {{"orthographicSize", 5}});
    Bind<OptionController>(scene, {});
    Bind<ProgressBarController>(scene, {});
    Bind<PopupController>(scene, {{"gameData", gameData_}});
    Bind<Gamemanager>(scene, {});
    world.EndBuild(scene);
    Step();
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Step(kFrame);
  }
  void Play(double seconds) { Step(static_cast<int>(seconds / kFrame + 0.5)); }

  eng::Object& Find(const std::string& path) const {
    eng::Object* o = world.Find(path);
    if (!o) throw std::logic_error("no object '" + path + "'");
    return *o;
  }
  // A player's tap on the centre of the object at `path`, delivered in the next frame.
  void Tap(const std::string& path) {
    eng::Vec3 p = Find(path).Position();
    ui->Click({p.x, p.y});
    Step();
  }

  // Trace lines of `ev`, or only those whose `key` field equals `value`.
  int Count(const std::string& ev, const std::string& key = "", const Json& value = nullptr) const {
    int n = 0;
    for (const auto& line : lines)
      n += line.value("ev", "") == ev && (key.empty() || (line.contains(key) && line[key] == value));
    return n;
  }

  eng::KeyValueStore* store;
  Data* data = nullptr;
  AudioController* audio = nullptr;

 private:
  template <class C>
  C& Bind(eng::Object& o, const Json& fields) {
    C* c = o.AddComponent<C>();
    if constexpr (eng::HasFields<C>) {
      eng::BindContext ctx(content, "fixture");
      eng::BindFields(fields, *c, ctx);
      ctx.RunDeferred();
    }
    return *c;
  }

  Json gameData_;
};

}  // namespace content_test
