#pragma once
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/content/Content.h"
#include "engine/core/World.h"
#include "engine/services/AdsService.h"
#include "engine/services/AnalyticsService.h"
#include "engine/store/StoreSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/const/Common.h"
#include "game/core/Data.h"
#include "game/core/Gamemanager.h"
#include "game/waves/LevelMap.h"
#include "game/waves/Option.h"
#include "game/waves/OptionController.h"
#include "game/waves/WaveMap.h"
#include "tests/game/PlayWorld.h"

namespace game_test {

using Json = nlohmann::json;

// A wave script for tests: it writes "wave" {name, answer} when it receives the answer and then,
// when `react` is set, plays the usual endings: ShowItem, then NextWave on a pass when
// `nextOnPass` is set, else ShowResult. The protected operations are opened up for direct use.
class TestWave : public WaveMap {
 public:
  static void Fields(eng::FieldList<TestWave>& f) {
    f.Add("nextOnPass", &TestWave::nextOnPass);
    f.Add("react", &TestWave::react);
  }

  void OnPass() override {
    Record("pass");
    if (!react) return;
    ShowItem();
    if (nextOnPass)
      NextWave();
    else
      ShowResult();
  }
  void OnFail() override {
    Record("fail");
    if (!react) return;
    ShowItem();
    ShowResult();
  }

  using WaveMap::ChangeAmount;
  using WaveMap::HideItem;
  using WaveMap::HideOption;
  using WaveMap::HideProgressBar;
  using WaveMap::Move;
  using WaveMap::ShakeCamera;
  using WaveMap::ShowItem;
  using WaveMap::ShowOption;
  using WaveMap::ShowProgressBar;
  using WaveMap::ShowResult;
  using WaveMap::ShowSmoke;
  using WaveMap::StopShakeCamera;

 private:
  void Record(const char* answer) {
    world().trace().Write("wave", {{"name", object().Name()}, {"answer", answer}});
  }

  bool nextOnPass = false;
  bool react = true;
};

// A level class as the level scripts write them: a LevelMap with nothing of its own.
class TestLevel : public LevelMap {};

// The clip names of the audio controller's list, in AUDIOS order.
inline std::vector<std::string> ClipNames() {
  std::vector<std::string> names = Const::Common::audios();
  names.insert(names.begin() + static_cast<int>(Const::Common::AUDIOS::WIND), "Wind");
  return names;
}

// The configuration asset for a map whose level i has wavesPerLevel[i] waves; every level has a
// bar ("bar/<waves>") and every wave the cards "cards".
inline Json GameJson(bool useKeyValueStore, const std::vector<int>& wavesPerLevel) {
  Json levels = Json::array();
  for (size_t i = 0; i < wavesPerLevel.size(); ++i) {
    Json waves = Json::array();
    for (int w = 0; w < wavesPerLevel[i]; ++w) waves.push_back({{"option", "cards"}});
    levels.push_back({{"level", "level/" + std::to_string(i)},
                      {"progressBar", "bar/" + std::to_string(wavesPerLevel[i])},
                      {"listWave", waves}});
  }
  return {{"useKeyValueStore", useKeyValueStore},
          {"listMap", {{{"listLevel", levels}}}},
          {"listPopup",
           {{{"type", "COMPLETE"}, {"popup", "popup/complete"}},
            {{"type", "GAME_OVER"}, {"popup", "popup/gameover"}},
            {{"type", "CONTINUE"}, {"popup", "popup/continue"}}}},
          {"smoke", "smoke"}};
}

// The game test world with the systems and controllers of the game scene, over a content folder
// of its own: the test writes or rewrites content first (Write), then Boot() builds Data, the
// sound player, the ads controller and the scene controllers; StartGame() adds the game manager.
class GameFixture : public game_test::PlayWorld {
 public:
  explicit GameFixture(const Json& game = GameJson(true, std::vector<int>(20, 1)), uint32_t seed = 1)
      : PlayWorld({.content = {},
                   .config = eng::WorldConfig{seed},
                   .scene = std::nullopt,
                   .systems =
                       [](eng::World& w) {
                         w.AddSystem<eng::UiSystem>();
                         w.AddSystem<eng::AdsService>(w, eng::AdsSettings{"banner", "interstitial", "rewarded"}, 7u);
                         const auto& folder = w.GetSystem<eng::StoreSystem>().store().File().parent_path();
                         w.AddSystem<eng::AnalyticsService>(w, folder / "data");
                       },
                   .registrar =
                       [](eng::Factory& factory) {
                         factory.Register<TestWave>("TestWave");
                         factory.Register<TestLevel>("TestLevel");
                       }}),
        store(&PlayWorld::store()) {
    world.SetSceneLoader(nullptr);  // a scene load only clears the scene: the tests build their own
    Write("assets/game.json", game);
    WriteDefaults(game);
  }

  void Write(const std::string& relative, const Json& json) const {
    dir.Write(relative, json.dump(1));
  }

  // The level template for `index` with `waves` TestWave children, every wave but the last
  // advancing on a pass; `levelMap` adds fields to its LevelMap (or names a subclass as "type")
  // and `wave` to every TestWave.
  void WriteLevel(int index, int waves, Json levelMap = Json::object(),
                  const Json& wave = Json::object()) const {
    Json children = Json::array();
    Json list = Json::array();
    for (int w = 0; w < waves; ++w) {
      std::string name = "Wave" + std::to_string(w + 1);
      Json script = {{"type", "TestWave"}, {"nextOnPass", w + 1 < waves}};
      script.update(wave);
      children.push_back({{"name", name}, {"components", Json::array({script})}});
      list.push_back(name);
    }
    if (!levelMap.contains("type")) levelMap["type"] = "LevelMap";
    levelMap["listWave"] = list;
    Write("templates/level/" + std::to_string(index) + ".json", {{"name", "Level" + std::to_string(index)},
                                                                 {"components", Json::array({levelMap})},
                                                                 {"children", children}});
  }

  // The answer cards: "Left" is the pass card, "Right" the fail card; `option` adds Option fields.
  void WriteCards(Json option = Json::object()) const {
    option["type"] = "Option";
    option["PassOverlay"] = "Left/PassOverlay";
    option["PassResult"] = "Left/PassResult";
    option["FailOverlay"] = "Right/FailOverlay";
    option["FailResult"] = "Right/FailResult";
    option["optionLeft"] = "Left";
    option["optionRight"] = "Right";
    auto card = [](const char* name, float x, bool pass) {
      const std::string side = pass ? "Pass" : "Fail";
      return Json{{"name", name},
                  {"position", {x, 300}},
                  {"components",
                   {{{"type", "UiRect"}, {"size", {300, 300}}, {"raycastTarget", true}},
                    {{"type", "Button"},
                     {"onClick", {{{"target", "."}, {"method", "OnClickOption"}, {"arg", pass}}}}}}},
                  {"children",
                   {{{"name", side + "Overlay"}, {"active", false}},
                    {{"name", side + "Result"}, {"active", false}}}}};
    };
    Write("templates/cards.json", {{"name", "Cards"},
                                   {"components", {{{"type", "Canvas"}}, option}},
                                   {"children", {card("Left", 300, true), card("Right", 780, false)}}});
  }

  void Boot() {
    Spawn("persistent");
    Spawn("scene");
  }

  // Boot, enter the level and wave, add the game manager, and run the frame in which it builds
  // the run and the one in which the run starts up.
  void StartGame(int level = 0, int wave = 0) {
    Boot();
    Data::Require().SetIndexLevel(level);
    Data::Require().SetIndexWave(wave);
    world.CreateObject("Gamemanager").AddComponent<Gamemanager>();
    Step(2);
  }

  eng::Object& Spawn(const std::string& templateName, eng::Object* parent = nullptr) {
    return content->Instantiate(world, content->GetTemplate(templateName), parent);
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Step(kFrame);
  }
  void Play(double seconds) { Step(static_cast<int>(seconds / kFrame + 0.5)); }

  Option& Cards() const {
    eng::Object* cards = OptionController::Require().CurrentOption();
    if (!cards) throw std::logic_error("no cards loaded");
    return *cards->GetComponent<Option>();
  }
  // A player's tap on the centre of the pass or fail card, delivered in the next frame.
  void Tap(bool pass) {
    eng::Object* card = Cards().Card(pass);
    if (!card) throw std::logic_error("no card holds that answer's overlay");
    ui->Click({card->Position().x, card->Position().y});
    Step();
  }

  // The audio calls as "op CLIP", in order.
  std::vector<std::string> Audio() const {
    std::vector<std::string> out;
    for (const auto& e : Events("audio"))
      out.push_back(e["op"].get<std::string>() + " " + e["clip"].get<std::string>());
    return out;
  }
  void ClearEvents() { lines.clear(); }

 private:
  void WriteDefaults(const Json& game) const {
    Json audio = {{"type", "AudioController"}, {"audioClips", ClipNames()}};
    Write("templates/persistent.json",
          {{"name", "Persistent"},
           {"components", {{{"type", "Data"}, {"gameData", "game"}}, audio, {{"type", "AdsController"}}}}});
    Write("templates/scene.json", {{"name", "Scene"},
                                   {"children",
                                    {{{"name", "Controllers"},
                                      {"components",
                                       {{{"type", "OptionController"}},
                                        {{"type", "ProgressBarController"}},
                                        {{"type", "PopupController"}, {"gameData", "game"}}}}},
                                     {{"name", "MainCamera"},
                                      {"position", {0, 0, -10}},
                                      {"components", {{{"type", "Camera"}}, {{"type", "CameraShake"}}}}}}}});
    const Json& levels = game["listMap"][0]["listLevel"];
    for (size_t i = 0; i < levels.size(); ++i) {
      const int waves = static_cast<int>(levels[i]["listWave"].size());
      WriteLevel(static_cast<int>(i), waves);
      // One bar file per wave count, so that a test can tell which level's bar was loaded; each
      // builds its marks for the level's waves.
      Write("templates/bar/" + std::to_string(waves) + ".json",
            {{"name", "Bar"},
             {"components",
              {{{"type", "Canvas"}},
               {{"type", "Progress"},
                {"mark", "bar/mark"},
                {"Normal", {{"shape", "rect"}}},
                {"Pass", {{"shape", "ellipse"}}},
                {"Fail", {{"shape", "polygon"}}},
                {"From", "From"},
                {"To", "To"}}}},
             {"children",
              {{{"name", "From"}, {"components", {{{"type", "UiText"}}}}},
               {{"name", "To"}, {"components", {{{"type", "UiText"}}}}},
               {{"name", "Marks"}}}}});
    }
    Write("templates/bar/mark.json", {{"name", "Mark"}, {"components", {{{"type", "UiImage"}}}}});
    WriteCards();
    for (const char* popup : {"complete", "continue"})
      Write(std::string("templates/popup/") + popup + ".json", {{"name", popup}});
    Write("templates/popup/gameover.json", {{"name", "gameover"}, {"components", {{{"type", "GameOver"}}}}});
    Write("templates/smoke.json", {{"name", "Smoke"}});
  }

 public:
  eng::KeyValueStore* store;
};

}  // namespace game_test
